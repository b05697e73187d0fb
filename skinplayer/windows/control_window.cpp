/*
 * Builds the main skinned window from the design tables and skin pictures and keeps its widgets in
 * step with ControlState. Each time label, indicator, the title text and the marquee's visibility
 * follow a state signal, so the logic that writes the state never touches a widget. Presses on the
 * skin surface reach ControlDispatch as clicks, volume steps go to the engine and to the video
 * window's slider, and right-button releases on the disc or marquee open the shared context menu.
 * The two state timers drive animationTick, which moves the disc cell and the title through
 * AnimationTicker, and statusTick, which hands StatusTicker the video window's status view.
 */
#include "skinplayer/windows/control_window.h"

#include "core/skin/hot_spot_table.h"
#include "core/skin/skin_paths.h"
#include "core/skin/skin_surface.h"
#include "core/skin/volume_staircase.h"
#include "core/text/twips.h"
#include "core/windows/drag_handle.h"
#include "core/windows/topmost.h"
#include "skinplayer/app/player_windows.h"
#include "skinplayer/engine/player_engine.h"
#include "skinplayer/windows/control_state.h"
#include "skinplayer/windows/extension_panel.h"
#include "skinplayer/windows/outline_shape.h"
#include "skinplayer/windows/seek_bar.h"
#include "skins/tables/control_window_table.h"
#include "skins/tables/skin_layout.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace velto {

namespace {

// Converts each of left, top, width and height from twips to pixels on its own, so rounding
// applies to the size as well as to the position.
QRect pixels(const skins::TwipsRect& r) {
    return QRect(twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width),
                 twipsToPixels(r.height));
}

// Copies a fixed-size table of UTF-8 C strings into a list in table order; N is deduced from the
// array, so every entry is taken.
template <std::size_t N> QStringList listTexts(const std::array<const char*, N>& texts) {
    QStringList out;
    for (const char* t : texts)
        out << QString::fromUtf8(t);
    return out;
}

// The title marquee's area: its background colour with the marquee picture over it.
class MarqueeArea : public QWidget {
public:
    // The picture is loaded once; when the file is missing it stays null and only the colour is
    // painted.
    explicit MarqueeArea(QWidget* parent) : QWidget(parent) {
        picture_.load(skinFile(QStringLiteral("skinplayer/marquee.png")));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The colour fills the whole area first, so any part the picture does not cover, or all of
        // it without a picture, shows the colour.
        painter.fillRect(rect(), colorFromBgr(ControlWindow::kMarqueeColorBgr));
        if (!picture_.isNull())
            painter.drawPixmap(0, 0, picture_);
    }

private:
    QPixmap picture_;
};

// One frame of the disc strip is 57 by 24 pixels; frame n starts at x = n * 57, so cell 5 is taken
// from x 285 to 341.
constexpr int kDiscCellWidth = 57;
constexpr int kDiscCellHeight = 24;

} // namespace

// The dispatch, the status ticker and the animation ticker are built here from the same shared
// objects; the animation ticker is given the marquee width in twips so it knows where the title
// leaves the strip.
ControlWindow::ControlWindow(ControlState& state, PlayerEngine& engine, CdDevice& cd, const Drives& drives,
                             SkinNotices& notices, VideoCdListBuilder& videoCdList, PlayerWindows& windows,
                             QWidget* parent)
    : ShapedWindow(parent), state_(state), engine_(engine), windows_(windows),
      dispatch_(state, engine, cd, drives, notices, videoCdList, windows), status_(state, engine, cd),
      animation_(state, skins::kControlMarqueeArea.width) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Velto Quorin"));
    resize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips));

    // Load 1. The outline from the 8-bit shape picture (byte method); without it the window stays a
    // rectangle.
    shapeFromFile(skinFile(QStringLiteral("skinplayer/control_shape.bmp")), Method::Bytes);
    // Load 2.
    setTopmost(this, true);

    // The skin is built before the display because later child widgets lie above earlier ones,
    // which puts the labels, indicators, seek bar and panel over the skin surface.
    buildSkin();
    buildDisplay();

    // Connected only after both build steps, so no tick can reach a widget that does not exist
    // yet.
    connect(&state_.animationTimer, &QTimer::timeout, this, &ControlWindow::animationTick);
    connect(&state_.statusTimer, &QTimer::timeout, this, &ControlWindow::statusTick);
}

ControlWindow::~ControlWindow() = default;

// Creates the pressable skin surface and the volume area from one hot-spot table and one pair of
// normal and pressed pictures.
void ControlWindow::buildSkin() {
    surface_ = new SkinSurface(this, SkinSurface::Options::controlWindow());
    surface_->setObjectName(QStringLiteral("Picture1"));
    // Load 6. The table from the window's four design lists, with its tooltips.
    HotSpotTable table =
        HotSpotTable::fromLists(skins::kControlWindowEntryCount, listTexts(skins::kControlWindowList1),
                                listTexts(skins::kControlWindowList2), listTexts(skins::kControlWindowList3),
                                listTexts(skins::kControlWindowList4));
    // The tooltips go onto the table before setTable, so the surface receives the table with them.
    table.setToolTips(listTexts(skins::kControlWindowTooltips));
    surface_->setTable(table);
    const QPixmap normal(skinFile(QStringLiteral("skinplayer/control_normal.png")));
    const QPixmap pressed(skinFile(QStringLiteral("skinplayer/control_pressed.png")));
    surface_->setPictures(normal, pressed);
    surface_->setGeometry(pixels(skins::kControlSkinSurface));
    // Checked after setPictures: with no normal picture the surface still gets its table, so every
    // hot spot answers on a plain coloured face.
    if (normal.isNull()) {
        // No skin picture: a plain face keeps the window visible and every key still answers.
        surface_->setAutoFillBackground(true);
        QPalette p = surface_->palette();
        p.setColor(QPalette::Window, QColor(90, 110, 170));
        surface_->setPalette(p);
    }
    // The hand cursor is used only when its picture loads, with the hot point taken from the skin
    // constants.
    const QPixmap hand(skinFile(QStringLiteral("skinplayer/hand_cursor.png")));
    if (!hand.isNull())
        surface_->setButtonCursor(QCursor(hand, skins::kHandCursorHotX, skins::kHandCursorHotY));
    // The value the surface sends is passed to the dispatch unchanged; the dispatch decides what
    // each hot spot does.
    connect(surface_, &SkinSurface::clicked, this, [this](int pressed) { dispatch_.click(pressed); });
    connect(surface_, &SkinSurface::contextMenuRequested, this,
            [this](const QPoint& at) { windows_.popupContextMenu(at); });

    // The volume area gets the same table and pictures as the surface, so its steps are drawn from
    // the same skin.
    volume_ = new VolumeStaircase(VolumeVariant::controlWindow(), table, normal, pressed, this);
    volume_->setObjectName(QStringLiteral("Picture8"));
    volume_->setToolTip(QStringLiteral("音量设置"));
    // A volume step is sent two ways: to the engine as the volume and to the video window's
    // slider.
    connect(volume_, &VolumeStaircase::volumeRequested, this, [this](int v) { engine_.setVolume(v); });
    connect(volume_, &VolumeStaircase::sliderRequested, this,
            [this](int v) { windows_.setVideoVolumeSlider(v); });
}

// Makes an 11-pixel black label at a design position in twips; it lets mouse events through to
// whatever lies beneath, and adjustSize fits it to its first text.
QLabel* ControlWindow::makeTextLabel(const char* name, int xTwips, int yTwips, const QString& text) {
    auto* label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont f = label->font();
    f.setPixelSize(11);
    label->setFont(f);
    label->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    label->move(twipsToPixels(xTwips), twipsToPixels(yTwips));
    label->adjustSize();
    return label;
}

// Builds every widget that shows state, sets each one from the current state value and connects it
// to that value's change signal.
void ControlWindow::buildDisplay() {
    // Disc animation: cells of one strip picture; a permanent move handle.
    disc_ = new QLabel(this);
    disc_->setObjectName(QStringLiteral("Picture4"));
    disc_->setGeometry(pixels(skins::kControlDiscArea));
    discStrip_.load(skinFile(QStringLiteral("skinplayer/disc_strip.png")));
    // Shows the load-time cell at once so the disc is not blank before the first animation tick.
    showDiscCell(AnimationTicker::kCellAtLoad);
    // Filtered so a right-button release on the disc opens the context menu; see eventFilter.
    disc_->installEventFilter(this);
    (new DragHandle(disc_))->install();

    // Title marquee with its title label; a permanent move handle.
    marquee_ = new MarqueeArea(this);
    marquee_->setObjectName(QStringLiteral("Picture6"));
    marquee_->setGeometry(pixels(skins::kControlMarqueeArea));
    marquee_->installEventFilter(this);
    (new DragHandle(marquee_))->install();
    // A child of the marquee, so its position is relative to the marquee and anything outside the
    // marquee is clipped.
    title_ = new QLabel(marquee_);
    title_->setObjectName(QStringLiteral("Label12"));
    title_->setAttribute(Qt::WA_TransparentForMouseEvents); // presses reach the marquee: they move the window
    QFont f = title_->font();
    f.setPixelSize(11);
    title_->setFont(f);
    title_->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    // Starts at the ticker's own x, so the first tick moves on from where the label already is.
    title_->move(twipsToPixels(animation_.marqueeX()), twipsToPixels(AnimationTicker::kTitleTopTwips));
    marquee_->setVisible(state_.titleStripVisible());
    // adjustSize after each new text keeps the label's width true, because animationTick hands
    // that width to the ticker.
    connect(&state_, &ControlState::titleTextChanged, this, [this](const QString& text) {
        title_->setText(text);
        title_->adjustSize();
    });
    // Only x changes; y stays the title's fixed row.
    connect(&state_, &ControlState::titleAtLeftRequested, this, [this] { title_->move(0, title_->y()); });
    connect(&state_, &ControlState::titleStripVisibleChanged, marquee_, &QWidget::setVisible);

    // Time and track labels.
    QLabel* elapsed = makeTextLabel("Label8", skins::kControlElapsedLabel.x, skins::kControlElapsedLabel.y,
                                    state_.elapsedText());
    QLabel* cdElapsed = makeTextLabel("Label2", skins::kControlCdElapsedLabel.x,
                                      skins::kControlCdElapsedLabel.y, state_.cdElapsedText());
    QLabel* trackCount = makeTextLabel("Label13", skins::kControlTrackCountLabel.x,
                                       skins::kControlTrackCountLabel.y, state_.trackCountText());
    QLabel* track = makeTextLabel("Label20", skins::kControlCurrentTrackLabel.x,
                                  skins::kControlCurrentTrackLabel.y, state_.currentCdTrackText());
    // Ties one label to one text signal through a pointer to the signal, so each label is set and
    // resized whenever its text changes.
    auto follow = [this](QLabel* label, void (ControlState::*signal)(const QString&)) {
        connect(&state_, signal, label, [label](const QString& text) {
            label->setText(text);
            label->adjustSize();
        });
    };
    follow(elapsed, &ControlState::elapsedTextChanged);
    follow(cdElapsed, &ControlState::cdElapsedTextChanged);
    follow(trackCount, &ControlState::trackCountTextChanged);
    follow(track, &ControlState::currentCdTrackTextChanged);

    // Seek bar.
    seekBar_ = new SeekBar(state_, engine_, this);
    seekBar_->setGeometry(pixels(skins::kControlSeekBar));

    // Indicators, hidden until the state shows them.
    struct IndicatorDesign {
        Indicator which;
        const char* name;
        const char* picture;
        skins::TwipsRect place;
    };
    // One entry for each of the four Indicator values; each gets an image and its place on the
    // skin.
    const IndicatorDesign designs[] = {
        {Indicator::Playing, "Image1", "skinplayer/indicator_playing.png", skins::kControlPlayingIndicator},
        {Indicator::Paused, "Image2", "skinplayer/indicator_paused.png", skins::kControlPausedIndicator},
        {Indicator::Loop, "Image4", "skinplayer/indicator_loop.png", skins::kControlLoopIndicator},
        {Indicator::Segment, "Image6", "skinplayer/indicator_segment.png", skins::kControlSegmentIndicator},
    };
    for (const IndicatorDesign& d : designs) {
        auto* image = new QLabel(this);
        image->setObjectName(QString::fromLatin1(d.name));
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
        image->setGeometry(pixels(d.place));
        QPixmap picture(skinFile(QString::fromLatin1(d.picture)));
        // Without its picture an indicator is a green block, so it still shows when shown.
        if (!picture.isNull())
            image->setPixmap(picture);
        else
            image->setStyleSheet(QStringLiteral("background: rgb(40, 200, 60);"));
        // Starts from the state's value, so an indicator already set before the window was built
        // appears.
        image->setVisible(state_.indicator(d.which));
        // Keyed by the enum's integer value, the same key the change handler looks up.
        indicators_.insert(int(d.which), image);
    }
    // value() gives nullptr for a key not in the hash, so a change for an indicator without an
    // image does nothing.
    connect(&state_, &ControlState::indicatorChanged, this, [this](Indicator which, bool shown) {
        if (QLabel* image = indicators_.value(int(which)))
            image->setVisible(shown);
    });

    // Extension panel, hidden until the arrow shows it.
    extension_ = new ExtensionPanel(state_, engine_, windows_, this);
    extension_->setGeometry(pixels(skins::kControlExtensionPanel));
    extension_->hide();
}

// The cell is recorded even without a strip picture, so discCell() reports the animation's
// position in every case.
void ControlWindow::showDiscCell(int cell) {
    discCell_ = cell;
    if (discStrip_.isNull())
        return;
    disc_->setPixmap(discStrip_.copy(cell * kDiscCellWidth, 0, kDiscCellWidth, kDiscCellHeight));
}

// Example: on a 1920-pixel-wide screen a 600-pixel-wide window gets left = (1920 - 600) / 2 = 660;
// top puts its bottom kBottomGapTwips above the screen's bottom edge.
void ControlWindow::placeOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the window stays where it is.
    if (!screen)
        return;
    const QRect s = screen->geometry();
    const int top = s.height() - height() - twipsToPixels(kBottomGapTwips);
    const int left = (s.width() - width()) / 2;
    // The screen's own origin is added so the placement also holds for a screen that does not
    // start at 0, 0.
    move(s.x() + left, s.y() + top);
}

bool ControlWindow::toggleExtensionPanel() {
    if (extension_->isHidden()) {
        extension_->show();
        // raise keeps the panel above its siblings while shown.
        extension_->raise();
        return true;
    }
    extension_->hide();
    return false;
}

void ControlWindow::setHeightTwips(int twips) {
    // Only the height changes; the width stays as it is.
    resize(width(), twipsToPixels(twips));
}

void ControlWindow::prepareClose() {
    surface_->removeDrag();
}

void ControlWindow::animationTick() {
    // The title's width goes to the ticker in twips, the unit the ticker works in; its answer
    // gives the next disc cell and, when needed, a new title x.
    const AnimationTicker::Step step = animation_.tick(pixelsToTwips(title_->width()));
    showDiscCell(step.cell);
    // The label is moved only when the ticker reports a move.
    if (step.titleMoved)
        title_->move(twipsToPixels(step.titleX), twipsToPixels(AnimationTicker::kTitleTopTwips));
}

void ControlWindow::statusTick() {
    // The status ticker is handed the video window's status view at each tick.
    status_.tick(windows_.videoStatusView());
}

bool ControlWindow::eventFilter(QObject* watched, QEvent* event) {
    // A right-button release on the disc or the marquee (the title label lets its events through to the
    // marquee) opens the same menu as the skin.
    if ((watched == disc_ || watched == marquee_) && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            // Returning true consumes the release, so it goes no further; every other event goes
            // on to ShapedWindow.
            windows_.popupContextMenu(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return ShapedWindow::eventFilter(watched, event);
}

} // namespace velto
