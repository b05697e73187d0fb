#include "core/windows/notice_window.h"

#include "core/skin/region_builder.h"
#include "core/skin/skin_paths.h"
#include "core/text/twips.h"
#include "core/windows/topmost.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QScreen>

namespace velto {

namespace {

// Used when a notice's pictures are missing and no size is known.
constexpr QSize kFallbackSize(83, 46);

QImage readPicture(const QString& path) {
    if (path.isEmpty())
        return {};
    QImageReader reader(skinFile(path));
    return reader.read();
}

// The command's name in `color` on black, as large as fits: stands in for a missing picture or mask.
QImage drawnText(const QString& text, const QSize& size, const QColor& color) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(qMax(8, size.height() * 2 / 3));
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

} // namespace

QSize NoticeSpec::designSize() const {
    if (designSizeTwips.isValid() && !designSizeTwips.isEmpty())
        return designSizeTwips;
    const QSize pixels = maskSize.isValid() && !maskSize.isEmpty() ? maskSize : kFallbackSize;
    return pixels * kTwipsPerPixel;
}

QPoint noticePlacementTwips(const NoticeSpec& spec, const QSize& screenTwips) {
    const QSize design = spec.designSize();
    return QPoint(design.width() - spec.marginTwips, screenTwips.height() - design.height() - spec.bottomGapTwips);
}

NoticeWindow::NoticeWindow(const NoticeSpec& spec, QWidget* parent)
    : ShapedWindow(parent, Qt::Tool | Qt::WindowDoesNotAcceptFocus), spec_(spec) {
    setObjectName(spec_.designName);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(spec_.text);

    // 1. Pictures. A missing display picture falls back to the drawn name; a missing mask to the display
    //    picture itself (its black is the key colour too) or to the drawn name in white.
    const QImage shown = readPicture(spec_.picturePath);
    QImage mask = readPicture(spec_.maskPath);
    QSize size = !mask.isNull() ? mask.size()
                 : !shown.isNull() ? shown.size()
                 : (spec_.maskSize.isValid() && !spec_.maskSize.isEmpty() ? spec_.maskSize : kFallbackSize);
    picture_ = QPixmap::fromImage(shown.isNull() ? drawnText(spec_.text, size, QColor(0, 255, 0)) : shown);
    if (mask.isNull())
        mask = shown.isNull() ? drawnText(spec_.text, size, Qt::white) : shown;

    // 2. Placement from the design size, before the window takes the mask's size.
    QSize screenTwips(800 * kTwipsPerPixel, 600 * kTwipsPerPixel);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        screenTwips = screen->geometry().size() * kTwipsPerPixel;
    // Without a design size the window is designed as large as its mask picture.
    NoticeSpec placed = spec_;
    if (!placed.designSizeTwips.isValid() || placed.designSizeTwips.isEmpty())
        placed.designSizeTwips = size * kTwipsPerPixel;
    const QPoint place = noticePlacementTwips(placed, screenTwips);
    // A screen lower than the notice would put it above the top edge; keep it on the screen.
    move(twipsToPixels(place.x()), qMax(0, twipsToPixels(place.y())));

    // 3. Size and outline; no opaque pixel leaves the window rectangular.
    setFixedSize(size);
    shapeFromPicture(mask, Method::Pixels);

    // 4. Topmost (skinplayer's notices) or an ordinary window (dvdplayer's).
    setTopmost(this, spec_.topmost);

    timer_.setInterval(spec_.intervalMs);
    connect(&timer_, &QTimer::timeout, this, &NoticeWindow::onTimeout);
}

void NoticeWindow::flash() {
    show();
    raise();
    // Showing again while the notice is up does not extend it; only a stopped timer starts from 0.
    if (!timer_.isActive())
        timer_.start();
}

void NoticeWindow::onTimeout() {
    if (timer_.interval() != spec_.intervalMs)
        return;
    timer_.stop();
    hide();
    if (spec_.hideOnTimeout)
        emit hiddenAfterTimeout(this);
    else
        emit unloaded(this);
}

void NoticeWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.drawPixmap(0, 0, picture_);
}

NoticeBoard::NoticeBoard(const QList<NoticeSpec>& specs, QObject* parent) : QObject(parent) {
    for (const NoticeSpec& spec : specs)
        specs_.insert(spec.designName, spec);
}

NoticeBoard::~NoticeBoard() {
    for (const QPointer<NoticeWindow>& window : std::as_const(loaded_))
        delete window.data();
}

NoticeWindow* NoticeBoard::show(const QString& designName) {
    const auto spec = specs_.constFind(designName);
    if (spec == specs_.cend())
        return nullptr;
    NoticeWindow* window = notice(designName);
    if (!window) {
        window = new NoticeWindow(*spec);
        loaded_.insert(designName, window);
        connect(window, &NoticeWindow::unloaded, this, [this, designName](NoticeWindow* ended) {
            // The map may already hold a newer window of the same name; only forget this one.
            if (loaded_.value(designName) == ended)
                loaded_.remove(designName);
            const QString mark = ended->mark();
            ended->deleteLater();
            emit unloaded(designName, mark);
        });
    }
    window->flash();
    return window;
}

NoticeWindow* NoticeBoard::notice(const QString& designName) const { return loaded_.value(designName).data(); }

void NoticeBoard::unload(const QString& designName) {
    if (NoticeWindow* window = notice(designName)) {
        loaded_.remove(designName);
        window->timer()->stop();
        window->hide();
        window->deleteLater();
    }
}

} // namespace velto
