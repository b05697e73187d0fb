/*
 * Switches the DVD main window between its skin, free-window and full-screen layouts, and owns the
 * parts those layouts add: two button strips built from the strip key tables, a size grip, the
 * full-screen bar host, and a hidden label whose text records whether free-window resizing is on.
 * Each mode method hides the lists, changes the window state and region, sizes the engine's
 * display rectangle and the skin surface, and then shows or hides the strips, grip and bar in a
 * fixed order. A filter on the window calls windowResized on every resize, but windowResized only
 * lays things out while that label reads kFreeWindowOn. The switcher also serves as the lists'
 * anchor, reporting where a strip or bar button lies in window coordinates.
 */
#include "dvdplayer/windows/dvd_mode_switcher.h"

#include "core/skin/skin_paths.h"
#include "core/skin/skin_surface.h"
#include "core/skin/volume_staircase.h"
#include "core/text/twips.h"
#include "core/windows/drag_handle.h"
#include "dvdplayer/engine/dvd_engine.h"
#include "dvdplayer/windows/dvd_button_strip.h"
#include "dvdplayer/windows/dvd_commands.h"
#include "dvdplayer/windows/dvd_full_screen_bar.h"
#include "dvdplayer/windows/dvd_full_screen_bar_host.h"
#include "dvdplayer/windows/dvd_main_window.h"
#include "dvdplayer/windows/dvd_strip_keys.h"
#include "skins/tables/skin_layout.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace velto {

namespace {

// Converts each twips field to pixels separately.
QRect pixels(const skins::TwipsRect& r) {
    return QRect(twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width),
                 twipsToPixels(r.height));
}

QLabel* makePicture(QWidget* parent, const QString& name, const QString& file, const QRect& place) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    // Scaled contents stretch the picture to the given place; if the picture cannot be read, the
    // label stays empty but is still placed.
    label->setScaledContents(true);
    const QPixmap picture(skinFile(file));
    if (!picture.isNull())
        label->setPixmap(picture);
    return label;
}

QScreen* screenOf(const QWidget& widget) {
    // Falls back to the primary screen before the widget has one. The result may still be nullptr,
    // so callers check it.
    QScreen* screen = widget.screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

DvdModeSwitcher::DvdModeSwitcher(DvdEngine& engine, DvdMainWindow& window, DvdCommands& commands,
                                 DvdSelectionLists* lists, QObject* parent)
    : QObject(parent), engine_(engine), window_(window), windowGuard_(&window), lists_(lists) {
    // The host calls this lambda each time it makes a bar. It returns the whole geometry of the
    // window's current screen, or an empty rectangle when there is no screen.
    bar_ = new DvdFullScreenBarHost(
        commands,
        [this] {
            const QScreen* screen = screenOf(window_);
            return screen ? screen->geometry() : QRect();
        },
        this);
    connect(&window_, &DvdMainWindow::elapsedTextWritten, bar_, &DvdFullScreenBarHost::writeElapsedText);

    // Both strips are children of the window and are hidden when built. The settings strip is
    // built second, so it stacks above the main strip.
    buildMainStrip(commands);
    buildSettingsStrip(commands);

    // The size grip: free-window mode only, always in the bottom-right corner.
    grip_ = makePicture(&window_, QStringLiteral("Picture9"), QStringLiteral("dvdplayer/size_grip.png"),
                        pixels(skins::kDvdSizeGrip));
    grip_->setCursor(Qt::SizeFDiagCursor);
    grip_->hide();
    // The grip's handle is created here, but it is installed only in free-window mode and removed
    // on going back to the skin.
    gripDrag_ = new DragHandle(grip_, DragHandle::Mode::ResizeBottomRight);

    // flag_ is never shown; its text is the free-window switch that windowResized reads.
    flag_ = new QLabel(&window_);
    flag_->setObjectName(QStringLiteral("Label40"));
    flag_->hide();

    // Sends the window's resize events to eventFilter below.
    window_.installEventFilter(this);
    // lists_ may be null; every use in this class checks it.
    if (lists_)
        lists_->setAnchors(this);
}

DvdModeSwitcher::~DvdModeSwitcher() {
    // The anchor is cleared first, so the lists never ask a destroyed switcher where a button
    // lies.
    if (lists_)
        lists_->setAnchors(nullptr);
    // The strips and handles are the window's children: gone with it when it went first.
    if (windowGuard_) {
        // The filter and handles are released only while windowGuard_ still holds the window; if
        // the window was destroyed first, they went with it.
        window_.removeEventFilter(this);
        releaseHandles();
    }
}

void DvdModeSwitcher::buildMainStrip(DvdCommands& commands) {
    mainStrip_ =
        new DvdButtonStrip(QStringLiteral("Picture3"), QStringLiteral("dvdplayer/main_strip.png"), &window_);
    mainStrip_->setGeometry(pixels(skins::kDvdMainStrip));
    for (const skins::StripKey& key : skins::kDvdMainStripKeys) {
        const QString name = QString::fromLatin1(key.name);
        // One label button per table key, named and placed as the table gives it.
        QWidget* button = mainStrip_->addLabelButton(name, QString::fromUtf8(key.tooltip), pixels(key.rect));
        DvdButtonFrame* frame = nullptr;
        // A key with no matching outline entry is added with a null frame.
        for (const DvdKeyOutline& outline : kDvdMainKeyOutlines) {
            if (name == QLatin1String(outline.key))
                frame =
                    mainStrip_->addFrame(QString::fromLatin1(outline.frame), dvdMainKeyOutlinePixels(name));
        }
        // Each key sends the command its name maps to, marked as coming from the strip.
        mainStrip_->addButton(button, frame, dvdKeyCommand(commands, name, DvdSource::Strip));
    }

    // The move handle: a four-arrow pointer and a frame on hover; a left press on it moves the window once
    // the start-up has hooked it.
    moveHandle_ = mainStrip_->addLabelButton(QStringLiteral("Picture6"), QStringLiteral("移动"),
                                             pixels(skins::kDvdStripMoveHandle));
    moveHandle_->setCursor(Qt::SizeAllCursor);
    mainStrip_->addHoverOnly(
        moveHandle_, mainStrip_->addFrame(QStringLiteral("Shape14"), pixels(skins::kDvdStripMoveHandle)));
    // The handle is not installed yet, so dragging works only after hookMoveHandle.
    moveDrag_ = new DragHandle(moveHandle_, DragHandle::Mode::Move);

    // The return picture lies over "菜单", the full-screen picture over "自由窗口"; each shares that key's
    // frame.
    stripReturn_ = makePicture(mainStrip_, QStringLiteral("Picture7"),
                               QStringLiteral("dvdplayer/return_strip.png"), pixels(skins::kDvdStripReturn));
    stripReturn_->setToolTip(QStringLiteral("菜单"));
    stripReturn_->hide();
    // findChild searches all of the strip's descendants by name; if the frame is absent, the
    // picture is added with a null frame.
    mainStrip_->addButton(stripReturn_, mainStrip_->findChild<DvdButtonFrame*>(QStringLiteral("Shape9")),
                          dvdKeyCommand(commands, QStringLiteral("Picture7"), DvdSource::Strip));
    fullScreenWords_ =
        makePicture(mainStrip_, QStringLiteral("Picture10"), QStringLiteral("dvdplayer/fullscreen_words.png"),
                    pixels(skins::kDvdStripFullScreenWords));
    fullScreenWords_->hide();
    mainStrip_->addButton(fullScreenWords_, mainStrip_->findChild<DvdButtonFrame*>(QStringLiteral("Shape12")),
                          dvdKeyCommand(commands, QStringLiteral("Picture10"), DvdSource::Strip));
    // The main strip stays hidden until freeWindow shows it.
    mainStrip_->hide();
}

void DvdModeSwitcher::buildSettingsStrip(DvdCommands& commands) {
    settingsStrip_ = new DvdButtonStrip(QStringLiteral("Picture5"),
                                        QStringLiteral("dvdplayer/settings_strip.png"), &window_);
    settingsStrip_->setGeometry(pixels(skins::kDvdSettingsStrip));
    for (const skins::StripKey& key : skins::kDvdSettingsStripKeys) {
        const QString name = QString::fromLatin1(key.name);
        QWidget* button =
            settingsStrip_->addLabelButton(name, QString::fromUtf8(key.tooltip), pixels(key.rect));
        DvdButtonFrame* frame = nullptr;
        for (const auto& [keyName, frameName] : kDvdSettingsKeyFrames) {
            if (name == QLatin1String(keyName)) {
                // The outline takes the key's left and width but the shared top and height, so
                // every settings outline lies on the same row.
                const QRect place(twipsToPixels(key.rect.left), twipsToPixels(kDvdOutlineTopTwips),
                                  twipsToPixels(key.rect.width), twipsToPixels(kDvdOutlineHeightTwips));
                frame = settingsStrip_->addFrame(QString::fromLatin1(frameName), place);
            }
        }
        settingsStrip_->addButton(button, frame, dvdKeyCommand(commands, name, DvdSource::Strip));
    }
    settingsStrip_->hide();
}

// --- Handles
// ------------------------------------------------------------------------------------------------

void DvdModeSwitcher::hookMoveHandle() {
    // Only the move handle is hooked here; the grip's handle follows free-window mode.
    moveDrag_->install();
}

void DvdModeSwitcher::releaseHandles() {
    moveDrag_->remove();
    gripDrag_->remove();
}

// --- Helpers
// --------------------------------------------------------------------------------------------------

void DvdModeSwitcher::hideLists() {
    if (lists_)
        lists_->hideAll();
}

void DvdModeSwitcher::removeRegion() {
    // An empty region takes the skin outline off the window.
    window_.applyRegion(QRegion());
    window_.update();
}

void DvdModeSwitcher::maximise() {
    const QRect before = window_.geometry();
    // Clears minimised and sets maximised, keeping the other state flags.
    window_.setWindowState((window_.windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    // Without a window manager nobody carries out the maximise: fill the screen's work area ourselves and
    // remember where the window stood, for going back to a normal window.
    const QScreen* screen = screenOf(window_);
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // If the state change has already put the window on the work area, nothing more is done;
    // otherwise the window is placed by hand.
    if (window_.geometry() != area) {
        // Only the first hand maximise records the old geometry, so later calls never overwrite
        // the saved normal place with a maximised one.
        if (!maximisedByHand_)
            normalGeometry_ = before;
        maximisedByHand_ = true;
        window_.setGeometry(area);
    }
}

void DvdModeSwitcher::restoreNormal() {
    // Clears maximised, minimised and full screen together, keeping the other flags.
    window_.setWindowState(window_.windowState() &
                           ~(Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    // The saved geometry is put back only when maximise placed the window by hand; otherwise the
    // window keeps whatever geometry the state change gives it.
    if (maximisedByHand_) {
        maximisedByHand_ = false;
        window_.setGeometry(normalGeometry_);
    }
}

// The picture (and the skin picture under it) covers the window and a margin past its right and bottom edges.
void DvdModeSwitcher::fillWindowWithPicture() {
    // Both sizes are worked out in twips with kDisplayMarginTwips added, and the surface gets the
    // same twips size in pixels, so the picture and the surface reach equally far past the right
    // and bottom edges.
    const int widthTwips = pixelsToTwips(window_.width()) + kDisplayMarginTwips;
    const int heightTwips = pixelsToTwips(window_.height()) + kDisplayMarginTwips;
    engine_.setDisplayRect(QRect(0, 0, widthTwips, heightTwips));
    window_.surface()->resize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
}

void DvdModeSwitcher::placeGrip() {
    // A 640 by 480 window and a 16 by 16 grip put the grip at (624, 464). This is called again
    // after each free-window resize.
    grip_->move(window_.width() - grip_->width(), window_.height() - grip_->height());
}

// The picture covers the information panel in the strip modes; the strips and the grip lie over it.
void DvdModeSwitcher::raiseOverPicture() {
    // Raise order becomes stacking order: the engine's picture first, then the strips, and the
    // grip last and topmost.
    if (QWidget* display = window_.display())
        display->raise();
    mainStrip_->raise();
    settingsStrip_->raise();
    grip_->raise();
}

// --- Modes
// ----------------------------------------------------------------------------------------------------

void DvdModeSwitcher::freeWindow(DvdSource source) {
    // Only a skin click lowers the curtain and hides the skin's return picture; from the strip or
    // the bar those stay as they are.
    const bool fromSkin = source == DvdSource::Skin;
    if (fromSkin)
        window_.setCurtainVisible(false);
    hideLists();
    // The window is restored before the picture is sized, so fillWindowWithPicture uses the normal
    // window size.
    restoreNormal();
    // From the bar the window comes out of full screen, which has already taken the outline away.
    if (source != DvdSource::Bar)
        removeRegion();
    window_.setSpinningDiscVisible(false);
    window_.volumeKnob()->hide();
    fillWindowWithPicture();
    mainStrip_->move(0, 0);
    mainStrip_->show();
    // The grip's handle is installed before the grip is placed in the bottom-right corner and
    // shown.
    gripDrag_->install();
    placeGrip();
    grip_->show();
    raiseOverPicture();
    fullScreenWords_->show();
    if (fromSkin)
        window_.setSkinReturnPictureVisible(false);
    // From here on, each window resize lays out the picture, strips, grip and surface again.
    flag_->setText(kFreeWindowOn);
    // The bar goes away only when the command came from it; other sources leave any bar as it is.
    if (source == DvdSource::Bar)
        bar_->unload();
}

void DvdModeSwitcher::fullScreen(DvdSource source) {
    // As in freeWindow, only a skin click lowers the curtain.
    if (source == DvdSource::Skin)
        window_.setCurtainVisible(false);
    hideLists();
    removeRegion();
    // The region is taken off first, so the maximised window is not cut to the skin outline.
    maximise();
    window_.setSpinningDiscVisible(false);
    window_.volumeKnob()->hide();
    // Sized after maximise, so the picture covers the whole work area plus the margin.
    fillWindowWithPicture();
    // Both strips take the full window width, although the main strip is hidden just below and the
    // settings strip keeps its current visibility.
    mainStrip_->resize(window_.width(), mainStrip_->height());
    settingsStrip_->resize(window_.width(), settingsStrip_->height());
    window_.setSkinReturnPictureVisible(false);
    // Only a command from the strip hides the grip and the full-screen picture; from the skin or
    // the bar they keep their state.
    if (source == DvdSource::Strip) {
        grip_->hide();
        fullScreenWords_->hide();
    }
    mainStrip_->hide();
    raiseOverPicture();
    // Shown last, after the main strip is hidden; closeSettingsStrip keeps that strip hidden for
    // as long as the bar is showing.
    bar_->show();
}

void DvdModeSwitcher::backToSkin(DvdSource source) {
    // 1. Resizing no longer follows the window.
    flag_->setText(kFreeWindowOff);
    grip_->hide();
    // 2. The skin's return picture stands for the strip's.
    window_.setSkinReturnPictureVisible(isStripReturnPictureVisible());
    // 3. The skin picture at its own size; the window cut to the shape picture again.
    SkinSurface* surface = window_.surface();
    // Without a readable normal picture the surface keeps its current size, and the window later
    // takes that size.
    if (!surface->normalPicture().isNull())
        surface->resize(surface->normalPicture().size());
    // The result is ignored: with no shape picture the window stays rectangular and the switch
    // still goes on.
    window_.applySkinShape();
    // 4. The grip lets go of the window.
    gripDrag_->remove();
    // 5.-6. A normal window with the picture in the skin's screen.
    restoreNormal();
    mainStrip_->hide();
    // Puts the picture back in the skin's screen area, in twips.
    engine_.setDisplayRect(kSkinDisplayTwips);
    // 7. The panel's live parts again; the window as large as the skin.
    window_.volumeKnob()->show();
    window_.setSpinningDiscVisible(true);
    // This resize comes after applySkinShape's, so the surface's size becomes the window's final
    // size.
    window_.resize(surface->size());
    hideLists();
    if (source == DvdSource::Bar)
        bar_->unload();
}

// The source is not used. The main strip is hidden and the title and chapter lists close.
void DvdModeSwitcher::openSettingsStrip(DvdSource) {
    settingsStrip_->move(0, 0);
    settingsStrip_->show();
    settingsStrip_->raise();
    mainStrip_->hide();
    if (lists_) {
        lists_->hide(DvdList::Titles);
        lists_->hide(DvdList::Chapters);
    }
}

void DvdModeSwitcher::closeSettingsStrip() {
    settingsStrip_->hide();
    if (lists_) {
        lists_->hide(DvdList::Subtitles);
        lists_->hide(DvdList::Audio);
        lists_->hide(DvdList::Angles);
    }
    mainStrip_->move(0, 0);
    // The main strip comes back only while no full-screen bar is showing.
    mainStrip_->setVisible(!bar_->isShowing());
    if (!mainStrip_->isHidden())
        mainStrip_->raise();
}

void DvdModeSwitcher::windowResized() {
    // Outside free-window mode, resizes are ignored here.
    if (flag_->text() != kFreeWindowOn)
        return;
    const QRect display = engine_.displayRect();
    // Keeps the display's top-left corner and sets its size to the window's size in twips, without
    // the margin that fillWindowWithPicture adds.
    engine_.setDisplayRect(QRect(display.left(), display.top(), pixelsToTwips(window_.width()),
                                 pixelsToTwips(window_.height())));
    mainStrip_->resize(window_.width(), mainStrip_->height());
    settingsStrip_->resize(window_.width(), settingsStrip_->height());
    placeGrip();
    // The surface matches the window exactly, in pixels.
    window_.surface()->resize(window_.size());
}

bool DvdModeSwitcher::eventFilter(QObject* watched, QEvent* event) {
    // Only the window's resizes are acted on; every event still goes on to QObject's filter.
    if (watched == &window_ && event->type() == QEvent::Resize)
        windowResized();
    return QObject::eventFilter(watched, event);
}

// --- Return pictures and the bar
// ----------------------------------------------------------------------------

void DvdModeSwitcher::setStripReturnPictureVisible(bool visible) {
    stripReturn_->setVisible(visible);
    if (visible)
        stripReturn_->raise();
}

bool DvdModeSwitcher::isStripReturnPictureVisible() const {
    return !stripReturn_->isHidden();
}

void DvdModeSwitcher::setBarReturnPictureVisible(bool visible) {
    bar_->setReturnPictureVisible(visible);
}

void DvdModeSwitcher::unloadFullScreenBar() {
    bar_->unload();
}

// --- Where the lists open
// -------------------------------------------------------------------------------------

QRect DvdModeSwitcher::buttonRect(DvdSource source, const QString& name) const {
    // Bar buttons are known in global coordinates and mapped into the window. An unloaded bar or
    // an unknown name gives an empty rectangle.
    if (source == DvdSource::Bar) {
        const DvdFullScreenBar* bar = bar_->bar();
        const QRect global = bar ? bar->buttonGlobalRect(name) : QRect();
        if (global.isEmpty())
            return {};
        return QRect(window_.mapFromGlobal(global.topLeft()), global.size());
    }
    // Searches the main strip first, then the settings strip. Only direct children match, and the
    // first strip with a button of that name wins.
    for (const DvdButtonStrip* strip : {mainStrip_, settingsStrip_}) {
        if (const QWidget* button = strip->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly))
            return QRect(strip->mapTo(&window_, button->pos()), button->size());
    }
    return {};
}

QRect DvdModeSwitcher::fullScreenBarRect() const {
    // isShowing is true only while the bar is loaded, so bar() below is not null.
    if (!bar_->isShowing())
        return {};
    const QRect global = bar_->bar()->geometry();
    return QRect(window_.mapFromGlobal(global.topLeft()), global.size());
}

bool DvdModeSwitcher::isMainStripHidden() const {
    return mainStrip_->isHidden();
}

} // namespace velto
