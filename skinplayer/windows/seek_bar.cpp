/*
 * Draws the bar picture and places a thumb label at ControlState's thumbLeft, converting twips to
 * pixels for placement and pointer pixels to twips for input. A press on the bar sets seekHeld to
 * "2" and moves the thumb there. The release seeks the engine in proportion to x over
 * kThumbTravelTwips and sets seekHeld back to "1". Mouse events on the thumb go to the event
 * filter instead and only move it. The bar's enabled state follows ControlState's seekBarEnabled.
 */
#include "skinplayer/windows/seek_bar.h"

#include "core/skin/skin_paths.h"
#include "core/text/twips.h"
#include "skinplayer/engine/player_engine.h"
#include "skinplayer/windows/control_state.h"
#include "skinplayer/windows/status_ticker.h"
#include "skins/tables/skin_layout.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace velto {

SeekBar::SeekBar(ControlState& state, PlayerEngine& engine, QWidget* parent)
    : QWidget(parent), state_(state), engine_(engine) {
    setObjectName(QStringLiteral("Picture3"));
    picture_.load(skinFile(QStringLiteral("skinplayer/seek_bar.png")));
    setCursor(Qt::PointingHandCursor);

    thumb_ = new QLabel(this);
    thumb_->setObjectName(QStringLiteral("Image3"));
    QPixmap thumbPicture(skinFile(QStringLiteral("skinplayer/seek_thumb.png")));
    if (thumbPicture.isNull()) {
        // Without its picture the thumb is a plain dark block of its design size.
        thumbPicture = QPixmap(twipsToPixels(skins::kControlSeekThumb.width),
                               twipsToPixels(skins::kControlSeekThumb.height));
        thumbPicture.fill(QColor(40, 40, 80));
    }
    thumb_->setPixmap(thumbPicture);
    thumb_->resize(thumbPicture.size());
    // The filter consumes the thumb's own presses and releases, so a click on the thumb never
    // reaches the bar's press and release handlers and never seeks.
    thumb_->installEventFilter(this);
    // The thumb is placed from the current state before the signal is connected, so it starts in
    // the right place even if no change arrives.
    placeThumb(state_.thumbLeft());

    connect(&state_, &ControlState::thumbLeftChanged, this, &SeekBar::placeThumb);
    connect(&state_, &ControlState::seekBarEnabledChanged, this, &QWidget::setEnabled);
    setEnabled(state_.seekBarEnabled());
}

void SeekBar::placeThumb(double leftTwips) {
    // Only the left edge follows the state; the top stays at kThumbTopTwips.
    thumb_->move(twipsToPixels(leftTwips), twipsToPixels(kThumbTopTwips));
}

void SeekBar::pressAt(double xTwips) {
    state_.seekHeld = QStringLiteral("2");
    state_.setThumbLeft(xTwips);
}

void SeekBar::releaseAt(double xTwips) {
    // For example, with a duration of 120 s, a release at 2100 twips seeks to 2100 × (120 +
    // kDurationEpsilon) / 4200, which is about 60 s.
    engine_.setPosition(xTwips * (engine_.duration() + StatusTicker::kDurationEpsilon) / kThumbTravelTwips);
    state_.seekHeld = QStringLiteral("1");
}

void SeekBar::dragThumbTo(double xTwips) {
    state_.setThumbLeft(xTwips);
}

void SeekBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!picture_.isNull())
        painter.drawPixmap(0, 0, picture_);
    else
        painter.fillRect(rect(), QColor(200, 200, 210));
}

void SeekBar::mousePressEvent(QMouseEvent* event) {
    // The pointer's x in pixels is converted to twips of the bar.
    pressAt(event->position().x() * kTwipsPerPixel);
}

void SeekBar::mouseReleaseEvent(QMouseEvent* event) {
    releaseAt(event->position().x() * kTwipsPerPixel);
}

bool SeekBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched != thumb_)
        return QWidget::eventFilter(watched, event);
    // The thumb is dragged on its own: it follows the pointer and its drop does not seek.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        draggingThumb_ = true;
        return true;
    case QEvent::MouseMove:
        if (draggingThumb_)
            dragThumbTo(mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition()).x() *
                        kTwipsPerPixel);
        return true;
    case QEvent::MouseButtonRelease:
        draggingThumb_ = false;
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

} // namespace velto
