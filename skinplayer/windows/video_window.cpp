/*
 * Builds and runs the video window: a key strip across the top, a video area that hosts the
 * engine's picture widget, and a row of time display, progress bar and sliders above a status bar.
 * layoutFor computes every place in twips, and applyLayout converts them to pixels on each resize.
 * Mouse events from the keys, the move handle, the strip and the video parts all arrive in
 * eventFilter, which hands them to the public hover, press and release methods; a key's release
 * runs its command in runKey. detachFromEngine cuts the engine connections and hands back its
 * picture widget, once only.
 */
#include "skinplayer/windows/video_window.h"

#include "core/skin/skin_paths.h"
#include "core/text/time_text.h"
#include "core/text/twips.h"
#include "core/windows/drag_handle.h"
#include "skinplayer/app/player_windows.h"
#include "skinplayer/engine/player_engine.h"
#include "skinplayer/windows/control_state.h"
#include "skinplayer/windows/outline_shape.h"
#include "skinplayer/windows/skin_notices.h"
#include "skins/tables/skin_layout.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QScreen>
#include <QSlider>
#include <QStatusBar>

#include <algorithm>

namespace velto {

namespace {

// Converts each field separately, so twipsToPixels rounds each edge and size on its own.
QRect pixels(const skins::TwipsRect& r) {
    return QRect(twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width),
                 twipsToPixels(r.height));
}
QRect pixels(const QRect& twips) {
    return QRect(twipsToPixels(twips.x()), twipsToPixels(twips.y()), twipsToPixels(twips.width()),
                 twipsToPixels(twips.height()));
}

// The frame of each strip key.
QString frameNameOf(const QString& key) {
    // Label18 and Label19 map outside the running numbering; any other key reaches the last line,
    // where "Label10".mid(5) gives 10 and so Shape8.
    if (key == QLatin1String("Label18"))
        return QStringLiteral("Shape18");
    if (key == QLatin1String("Label19"))
        return QStringLiteral("Shape17");
    if (key == QLatin1String("Label17"))
        return QStringLiteral("Shape15");
    return QStringLiteral("Shape%1").arg(key.mid(5).toInt() - 2); // Label3 -> Shape1 ... Label15 -> Shape13
}

// The strip's own black face with its key symbols; when the picture is missing the keys carry their
// names as text so the strip still works.
class StripFace : public QWidget {
public:
    // The black Window palette with autoFillBackground fills the strip whether or not the picture
    // loads.
    explicit StripFace(QWidget* parent) : QWidget(parent) {
        picture_.load(skinFile(QStringLiteral("skinplayer/video_strip.png")));
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::black);
        setPalette(p);
    }
    bool hasPicture() const { return !picture_.isNull(); }

protected:
    void paintEvent(QPaintEvent*) override {
        // Without the picture there is nothing to draw; the black fill and the keys' text carry
        // the strip.
        if (picture_.isNull())
            return;
        QPainter(this).drawPixmap(0, 0, picture_);
    }

private:
    QPixmap picture_;
};

constexpr int kKeyFrameTopTwips = 25; // rounded frames, 375 x 325, centred on their 375 x 375 key
constexpr int kKeyFrameHeightTwips = 325;
constexpr int kBackdropWidthTwips = 1500;
constexpr int kBackdropHeightTwips = 1125;

} // namespace

VideoWindow::Layout VideoWindow::layoutFor(const QSize& clientTwips) {
    // 1.-5. of the resize; the row below the picture holds (left to right) the time display, the progress
    // bar, the seek slider and the volume slider.
    const int w = clientTwips.width();
    const int h = clientTwips.height();
    // The picture gets what the 1010 twips of strip and lower row leave, never below zero; e.g. a
    // 6990 x 4425 client gives a 6990 x 3415 video area at top 420.
    const int videoHeight = std::max(0, h - 1010);
    Layout l;
    l.videoArea = QRect(0, 420, w, videoHeight);
    l.timeDisplay = QRect(60, videoHeight + 720, 1380, 240);
    l.progressBar = QRect(1500, videoHeight + 710, 1200, 195);
    // The volume slider is pinned 1500 twips from the right edge and the seek slider fills from
    // 2760 to 60 twips before it; at width 6990 these are x 5490 and width 2670.
    l.volumeSlider = QRect(std::max(0, w - 1500), videoHeight + 700, 1440, 255);
    l.seekSlider = QRect(2760, videoHeight + 700, std::max(0, w - 1500 - 2760 - 60), 255);
    // Centred, then lifted 600 twips; for 6990 x 4425 this gives 2745, 1050, in window
    // coordinates.
    l.backdrop = QRect((w - kBackdropWidthTwips) / 2, (h - kBackdropHeightTwips) / 2 - 600,
                       kBackdropWidthTwips, kBackdropHeightTwips);
    return l;
}

VideoWindow::VideoWindow(PlayerEngine& engine, ControlState& state, PlayList& playList, SkinNotices& notices,
                         PlayerWindows& windows, std::unique_ptr<ScreenSaverInhibitor> inhibitor,
                         QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool), engine_(engine), state_(state),
      windows_(windows), notices_(notices), endOfFile_(state, engine, playList, windows),
      inhibitor_(std::move(inhibitor)) {
    setObjectName(QStringLiteral("form2"));
    setWindowTitle(QStringLiteral("Velto Quorin"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setMouseTracking(true);

    // The strip and lower parts must exist before the engine widget is parented into videoArea_
    // and before applyLayout places them all.
    buildStrip();
    buildLowerParts();
    adoptEngineWidget();

    // Design size, centred on the screen for the first showing.
    resize(twipsToPixels(kDesignWidthTwips), twipsToPixels(kDesignHeightTwips));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    applyLayout();

    connect(&engine_, &PlayerEngine::endOfStream, this, [this] { endOfFile_.endOfFile(); });
    // A mouseUp from the engine with button 2 opens the context menu at the cursor; its other
    // arguments are ignored.
    connect(&engine_, &PlayerEngine::mouseUp, this, [this](int button, int, int) {
        if (button == 2)
            windows_.popupContextMenu(QCursor::pos());
    });
}

VideoWindow::~VideoWindow() {
    // The handle gets its own handling back, the engine its picture widget (it outlives this window).
    if (drag_)
        drag_->remove();
    detachFromEngine();
}

void VideoWindow::detachFromEngine() {
    // Once only: an unloaded window may be deleted later, when the engine is already gone.
    if (detached_)
        return;
    // Setting the flag first keeps a second call, such as the destructor's after an unload, from
    // touching the engine.
    detached_ = true;
    // Drops every engine connection to this window, including the endOfStream and mouseUp lambdas.
    disconnect(&engine_, nullptr, this, nullptr);
    releaseEngineWidget();
}

void VideoWindow::buildStrip() {
    auto* face = new StripFace(this);
    strip_ = face;
    strip_->setObjectName(QStringLiteral("Picture4"));
    strip_->setGeometry(pixels(skins::kVideoStrip));
    strip_->setMouseTracking(true);
    // The filters on the strip, each key, the handle and the video parts route all their mouse
    // events into eventFilter.
    strip_->installEventFilter(this);

    for (const skins::StripKey& k : skins::kVideoStripKeys) {
        const QString name = QString::fromLatin1(k.name);
        // The minimise and maximise keys get plain rectangles on the key's own rect; the rest get
        // rounded frames with the fixed top and height and the key's left and width.
        const bool windowKey = name == QLatin1String("Label18") || name == QLatin1String("Label19");
        auto* frame =
            new OutlineShape(windowKey ? OutlineShape::Kind::Rectangle : OutlineShape::Kind::RoundedRectangle,
                             colorFromBgr(kFrameColorBgr), strip_);
        frame->setObjectName(frameNameOf(name));
        frame->setGeometry(
            windowKey ? pixels(k.rect)
                      : pixels(QRect(k.rect.left, kKeyFrameTopTwips, k.rect.width, kKeyFrameHeightTwips)));
        frame->hide();
        frames_.insert(name, frame);

        auto* key = new QLabel(strip_);
        key->setObjectName(name);
        key->setToolTip(QString::fromUtf8(k.tooltip));
        key->setGeometry(pixels(k.rect));
        key->setMouseTracking(true);
        // Transparent, so the symbol on the strip picture shows through the key area.
        key->setAttribute(Qt::WA_TranslucentBackground);
        if (!face->hasPicture()) {
            // No strip picture: the key shows the first character of its name instead of its symbol.
            key->setText(key->toolTip().left(1));
            key->setAlignment(Qt::AlignCenter);
            key->setStyleSheet(QStringLiteral("color: white;"));
        }
        key->installEventFilter(this);
        // eventFilter recognises a key only through keys_, so every key must be registered here
        // under its design name.
        keys_.insert(name, key);
    }

    handleFrame_ =
        new OutlineShape(OutlineShape::Kind::RoundedRectangle, colorFromBgr(kFrameColorBgr), strip_);
    handleFrame_->setObjectName(QStringLiteral("Shape14"));
    handleFrame_->setGeometry(pixels(skins::kVideoStripMoveHandle));
    handleFrame_->hide();
    moveHandle_ = new QWidget(strip_);
    moveHandle_->setObjectName(QStringLiteral("Picture6"));
    moveHandle_->setGeometry(pixels(skins::kVideoStripMoveHandle));
    moveHandle_->setCursor(Qt::SizeAllCursor);
    moveHandle_->setMouseTracking(true);
    moveHandle_->installEventFilter(this);
    drag_ = new DragHandle(moveHandle_);
}

void VideoWindow::buildLowerParts() {
    videoArea_ = new QWidget(this);
    videoArea_->setObjectName(QStringLiteral("Picture2"));
    videoArea_->setAutoFillBackground(true);
    videoArea_->setMouseTracking(true);
    videoArea_->installEventFilter(this);
    backdrop_ = new QWidget(videoArea_);
    backdrop_->setObjectName(QStringLiteral("Picture1"));
    backdrop_->setMouseTracking(true);
    backdrop_->installEventFilter(this);

    timeDisplay_ = new QWidget(this);
    timeDisplay_->setObjectName(QStringLiteral("Picture3"));
    auto* row = new QHBoxLayout(timeDisplay_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    auto* caption = new QLabel(QStringLiteral("Time:"), timeDisplay_);
    timeValue_ = new QLabel(QStringLiteral("00:00"), timeDisplay_);
    timeValue_->setObjectName(QStringLiteral("Label1"));
    for (QLabel* l : {caption, timeValue_})
        l->setStyleSheet(QStringLiteral("color: white;"));
    row->addWidget(caption);
    row->addWidget(timeValue_);
    row->addStretch();

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("ProgressBar1"));
    progress_->setTextVisible(false);
    // The range ends as 0 to 1 at value 0: an empty bar until showPlaybackStatus sets a maximum in
    // milliseconds.
    progress_->setRange(0, 0);
    progress_->setMaximum(1);
    progress_->setValue(0);

    seekSlider_ = new QSlider(Qt::Horizontal, this);
    seekSlider_->setObjectName(QStringLiteral("Slider1"));
    seekSlider_->setToolTip(QStringLiteral("搜索"));
    // A starting range only; each status tick sets the maximum from the duration.
    seekSlider_->setRange(0, 10);
    // Only the user's own moves seek (the status tick's updates do not come through here).
    connect(seekSlider_, &QSlider::actionTriggered, this,
            [this](int) { engine_.setPosition(seekSlider_->sliderPosition()); });

    volumeSlider_ = new QSlider(Qt::Horizontal, this);
    volumeSlider_->setObjectName(QStringLiteral("Slider2"));
    volumeSlider_->setToolTip(QStringLiteral("音量设置"));
    volumeSlider_->setRange(0, 720);
    volumeSlider_->setValue(720);

    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("StatusBar1"));
    statusBar_->setStyleSheet(QStringLiteral("QStatusBar { background: #d4d0c8; }"));
}

void VideoWindow::adoptEngineWidget() {
    QWidget* w = engine_.videoWidget();
    // An engine without a picture widget leaves the video area empty; engineWidget_ stays null and
    // applyLayout skips it.
    if (!w)
        return;
    engineWidget_ = w;
    w->setParent(videoArea_);
    w->setMouseTracking(true);
    // The filter brings the picture's moves into eventFilter like those of the video area itself.
    w->installEventFilter(this);
    w->show();
}

void VideoWindow::releaseEngineWidget() {
    // Only while it is still ours: full screen or a newer video window may hold it now.
    if (!engineWidget_)
        return;
    engineWidget_->removeEventFilter(this);
    // If it has been reparented elsewhere, only the filter and the pointer are dropped and the
    // widget stays where it is.
    if (engineWidget_->parentWidget() != videoArea_) {
        engineWidget_ = nullptr;
        return;
    }
    engineWidget_->hide();
    // With no parent it is no longer this window's child, so deleting the window does not delete
    // the engine's widget.
    engineWidget_->setParent(nullptr);
    engineWidget_ = nullptr;
}

void VideoWindow::applyLayout() {
    const int statusHeight = statusBar_->sizeHint().height();
    // The old design counted the status bar into the window's height; here it gets its own band at the
    // bottom and the rest is laid out as the design says.
    const QSize clientTwips(pixelsToTwips(width()), pixelsToTwips(std::max(0, height() - statusHeight)));
    const Layout l = layoutFor(clientTwips);
    videoArea_->setGeometry(pixels(l.videoArea));
    // layoutFor gives the backdrop in window coordinates; moving it up by the video area's top
    // puts it in its parent's.
    backdrop_->setGeometry(pixels(l.backdrop).translated(0, -twipsToPixels(l.videoArea.top())));
    timeDisplay_->setGeometry(pixels(l.timeDisplay));
    progress_->setGeometry(pixels(l.progressBar));
    seekSlider_->setGeometry(pixels(l.seekSlider));
    volumeSlider_->setGeometry(pixels(l.volumeSlider));
    statusBar_->setGeometry(0, height() - statusHeight, width(), statusHeight);
    if (engineWidget_)
        engineWidget_->setGeometry(videoArea_->rect());
    engine_.setSize(l.videoArea.width(), l.videoArea.height());
    engine_.setDisplaySize(PlayerEngine::DisplayFit);
}

void VideoWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    applyLayout();
}

void VideoWindow::showPlaybackStatus(const QString& timeText, double duration, double position) {
    timeValue_->setText(timeText);
    // Progress in milliseconds so the bar keeps the fractions of a second.
    progress_->setMaximum(std::max(1, int(std::min(duration, 2.0e6) * 1000)));
    // Clamped into 0 to maximum, so a negative or overlong position stays within the bar.
    progress_->setValue(std::clamp(int(std::min(position, 2.0e6) * 1000), 0, progress_->maximum()));
    // The seek slider counts whole seconds, the unit actionTriggered passes on to setPosition.
    seekSlider_->setMaximum(int(roundHalfEven(duration)));
    // The user's drag wins over the tick.
    if (!seekSlider_->isSliderDown())
        seekSlider_->setValue(int(roundHalfEven(position)));
}

QString VideoWindow::timeText() const {
    return timeValue_->text();
}

void VideoWindow::setVolumeSliderValue(int value) {
    volumeSlider_->setValue(value);
}

void VideoWindow::showOnlyFrame(OutlineShape* frame) {
    for (OutlineShape* f : std::as_const(frames_))
        f->setVisible(f == frame);
    // handleFrame_ is not in frames_, so it is shown or hidden on its own.
    handleFrame_->setVisible(handleFrame_ == frame);
}

void VideoWindow::hoverKey(const QString& name) {
    // An unknown name yields nullptr and so hides every frame.
    showOnlyFrame(frames_.value(name));
}

void VideoWindow::pressKey(const QString& name) {
    // The frame turns orange while the button is down; a name without a frame changes nothing.
    if (OutlineShape* frame = frames_.value(name))
        frame->setBorderColor(colorFromBgr(kPressedColorBgr));
}

void VideoWindow::releaseKey(const QString& name, const QPoint& globalPos) {
    // The command runs before the colour is restored, so a key that minimises the window does so
    // with its frame still orange.
    runKey(name, globalPos);
    if (OutlineShape* frame = frames_.value(name))
        frame->setBorderColor(colorFromBgr(kFrameColorBgr));
}

void VideoWindow::hoverMoveHandle() {
    showOnlyFrame(handleFrame_);
    // Hovering the handle shows its frame and switches dragging on; it stays on until a move over
    // the strip's background.
    drag_->install();
}

void VideoWindow::hoverStripBackground() {
    // Hovering a key leaves dragging as it is; only the bare strip switches it off.
    drag_->remove();
}

void VideoWindow::hoverVideoArea() {
    showOnlyFrame(nullptr);
}

bool VideoWindow::moveHandleInstalled() const {
    return drag_->isInstalled();
}

void VideoWindow::runKey(const QString& name, const QPoint& globalPos) {
    auto stopDisplay = [this] { state_.animationTimer.stop(); };
    // Keys are dispatched by design name; a name with no branch does nothing.
    if (name == QLatin1String("Label18")) {
        showMinimized();
    } else if (name == QLatin1String("Label19")) {
        // Label19 toggles maximised; only growing reapplies the fit display mode.
        if (isMaximized()) {
            showNormal();
        } else {
            showMaximized();
            engine_.setDisplaySize(PlayerEngine::DisplayFit);
        }
    } else if (name == QLatin1String("Label3")) {
        // Label3 and Label6 step 20 either way from the current position; Label4 and Label12 go to
        // 1.0, Label7 to the duration.
        engine_.setPosition(engine_.position() - 20);
        notices_.show(Notice::Rewind);
    } else if (name == QLatin1String("Label4")) {
        notices_.show(Notice::Previous);
        engine_.setPosition(1.0);
    } else if (name == QLatin1String("Label5")) {
        notices_.show(Notice::Play);
        // Every other play command of the program plays; this one does too, so a file paused from the
        // strip can be resumed from it.
        if (!engine_.sourceFile().isEmpty())
            engine_.play();
        // The indicators and the animation change even when no file is loaded and play was not
        // called.
        state_.setIndicator(Indicator::Playing, true);
        state_.animationTimer.start();
        state_.setIndicator(Indicator::Paused, false);
    } else if (name == QLatin1String("Label6")) {
        engine_.setPosition(engine_.position() + 20);
        notices_.show(Notice::FastForward);
    } else if (name == QLatin1String("Label7")) {
        notices_.show(Notice::Next);
        engine_.setPosition(engine_.duration());
    } else if (name == QLatin1String("Label8")) {
        notices_.show(Notice::Pause);
        engine_.pause();
        stopDisplay();
        state_.setIndicator(Indicator::Paused, true);
        state_.setIndicator(Indicator::Playing, false);
    } else if (name == QLatin1String("Label9")) {
        notices_.show(Notice::Stop);
        engine_.stop();
        engine_.setPosition(0);
        stopDisplay();
        state_.setIndicator(Indicator::Paused, false);
        state_.setIndicator(Indicator::Playing, false);
    } else if (name == QLatin1String("Label10")) {
        engine_.setDisplaySize(PlayerEngine::DisplayFullScreen);
    } else if (name == QLatin1String("Label11")) {
        // Loop mode flips between "1" and "2"; any other value is left as it is and the key does
        // nothing.
        if (state_.loopMode == QLatin1String("1")) {
            state_.loopMode = QStringLiteral("2");
            state_.setIndicator(Indicator::Loop, true);
        } else if (state_.loopMode == QLatin1String("2")) {
            state_.loopMode = QStringLiteral("1");
            state_.setIndicator(Indicator::Loop, false);
        }
    } else if (name == QLatin1String("Label12")) {
        engine_.setPosition(1.0);
    } else if (name == QLatin1String("Label13")) {
        windows_.popupBookmarkMenu(globalPos);
    } else if (name == QLatin1String("Label14")) {
        windows_.openFileWindow();
    } else if (name == QLatin1String("Label15")) {
        windows_.openSettingsPanel(true);
    } else if (name == QLatin1String("Label17")) {
        windows_.activateControlWindow();
    }
}

bool VideoWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Only moves, presses and releases are handled; every other event goes to the base filter.
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    auto* label = qobject_cast<QLabel*>(watched);
    // Only labels registered in keys_ count as keys; any other label falls through to the checks
    // below.
    if (label && keys_.value(label->objectName()) == label) {
        // Keys take their own events (a right release on a key must not reach the window's menu).
        const QString name = label->objectName();
        if (type == QEvent::MouseMove)
            hoverKey(name);
        else if (type == QEvent::MouseButtonPress)
            pressKey(name);
        else
            releaseKey(name, mouse->globalPosition().toPoint());
        // Returning true consumes the event, so neither the strip nor the window sees it.
        return true;
    }
    if (watched == moveHandle_) {
        // Hover handling is skipped while isDraggingByHand is true; returning false lets the event
        // go on to the handle.
        if (type == QEvent::MouseMove && !drag_->isDraggingByHand())
            hoverMoveHandle();
        return false;
    }
    if (watched == strip_) {
        if (type == QEvent::MouseMove)
            hoverStripBackground();
        return false;
    }
    if (watched == videoArea_ || watched == backdrop_ || watched == engineWidget_) {
        if (type == QEvent::MouseMove) {
            hoverVideoArea();
        } else if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::RightButton) {
            // The picture reports its own releases (the engine's mouseUp); a release that reached the video
            // area from one of its children was already answered there.
            auto* area = static_cast<QWidget*>(watched);
            // Releases on the engine widget are left to its mouseUp signal, and one over a child
            // of the area or backdrop is skipped, so the menu opens once.
            if (watched != engineWidget_ && !area->childAt(mouse->position().toPoint()))
                windows_.popupContextMenu(mouse->globalPosition().toPoint());
        }
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

void VideoWindow::mouseReleaseEvent(QMouseEvent* event) {
    // Only the window's own surface: releases passed up from its controls are theirs.
    if (event->button() == Qt::RightButton && !childAt(event->position().toPoint()))
        windows_.popupContextMenu(event->globalPosition().toPoint());
    QWidget::mouseReleaseEvent(event);
}

} // namespace velto
