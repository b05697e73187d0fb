#include "core/skin/volume_staircase.h"

#include "core/text/twips.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace velto {

namespace {

constexpr int kLowestLevelTwips = 645;
constexpr int kLevelStepTwips = 45;

QRect toPixels(const QRect& twips) {
    return QRect(twipsToPixels(twips.x()), twipsToPixels(twips.y()), twipsToPixels(twips.width()),
                 twipsToPixels(twips.height()));
}

} // namespace

int volumeForHeight(const VolumeVariant& variant, int yTwips) {
    switch (variant.formula) {
    case VolumeVariant::Formula::DvdScale:
        return static_cast<int>(std::floor(-3.5 * yTwips));
    case VolumeVariant::Formula::NegatedHeight:
        break;
    }
    return -yTwips;
}

int volumeLevelAt(int yTwips) {
    const int above = kLowestLevelTwips - yTwips;
    if (above < 0 || above % kLevelStepTwips != 0)
        return -1;
    const int k = above / kLevelStepTwips;
    return k < kVolumeBarCount ? k : -1;
}

VolumeStaircase::VolumeStaircase(const VolumeVariant& variant, const HotSpotTable& table, const QPixmap& normal,
                                 const QPixmap& pressed, QWidget* parent)
    : QWidget(parent), variant_(variant), table_(table), normal_(normal), pressed_(pressed) {
    setObjectName(QStringLiteral("Picture8"));
    setToolTip(QStringLiteral("音量设置"));
    const QRect area = toPixels(variant_.areaTwips);
    setGeometry(area);
    // At start the area shows the skin's own drawing of itself.
    if (!normal_.isNull()) {
        canvas_ = normal_.copy(area);
    } else {
        canvas_ = QPixmap(area.size());
        canvas_.fill(Qt::black);
    }
}

void VolumeStaircase::drawBar(int index, const QPixmap& from) {
    if (index < 0 || index >= table_.size() || from.isNull() || canvas_.isNull())
        return;
    const HotSpot& bar = table_.at(index);
    const QRect source = bar.pixelRect();
    const QPoint target(twipsToPixels(variant_.drawXTwips), twipsToPixels(bar.top - variant_.offsetTwips));
    QPainter painter(&canvas_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(target, from, source);
}

void VolumeStaircase::dragOver(int yTwips) {
    // 1-2. Slider and volume follow every notice, level or not.
    if (variant_.linksSlider)
        emit sliderRequested(720 - yTwips);
    emit volumeRequested(volumeForHeight(variant_, yTwips));

    // 3. Only the 13 level heights redraw: bars from the level up unlit ...
    const int k = volumeLevelAt(yTwips);
    if (k < 0)
        return;
    const int first = variant_.firstBar;
    const int last = first + kVolumeBarCount - 1;
    for (int i = first + k; i <= last; ++i)
        drawBar(i, normal_);
    litTop_ = first + k;
    // 4. ... then the staircase from the bottom bar to the level lit.
    for (int i = first; i <= litTop_; ++i)
        drawBar(i, pressed_);
    update();
}

void VolumeStaircase::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, canvas_);
}

void VolumeStaircase::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // The area drags itself: the press starts the drag and the first notice arrives on the area at once.
    dragging_ = true;
    pointerInside_ = true;
    setCursor(Qt::SizeVerCursor);
    dragOver(static_cast<int>(std::floor(event->position().y())) * kTwipsPerPixel);
}

void VolumeStaircase::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_)
        return;
    // Notices come while the pointer is over the area, plus one "leave" notice (with the pointer's place,
    // possibly outside the area) when it goes off; moves elsewhere are not the area's.
    const bool inside = rect().contains(event->position().toPoint());
    if (!inside && !pointerInside_)
        return;
    pointerInside_ = inside;
    dragOver(static_cast<int>(std::floor(event->position().y())) * kTwipsPerPixel);
}

void VolumeStaircase::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !dragging_)
        return;
    dragging_ = false;
    pointerInside_ = false;
    unsetCursor();
}

} // namespace velto
