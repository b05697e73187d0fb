/*
 * Turns each main-window command into calls on the engine, the main window, the notices and the
 * optional collaborators. It also maps the skin's hot-spot indexes onto those commands through a
 * fixed table. The engine, window and notices are references bound at construction. Lists,
 * bookmarks and window modes go through pointers that stay null until set, and their commands do
 * nothing until then. Each program-end hook is likewise skipped when empty, so a partly filled
 * ProgramEnd only drops the matching steps of close.
 */
#include "dvdplayer/windows/dvd_commands.h"

#include "dvdplayer/engine/dvd_engine.h"
#include "dvdplayer/windows/dvd_bookmark_menu.h"
#include "dvdplayer/windows/dvd_lists_controller.h"
#include "dvdplayer/windows/dvd_main_window.h"
#include "dvdplayer/windows/dvd_notices.h"
#include "dvdplayer/windows/dvd_window_modes.h"

#include <QCursor>

#include <array>

namespace velto {

DvdCommands::DvdCommands(DvdEngine& engine, DvdMainWindow& window, DvdNotices& notices, ProgramEnd end,
                         QObject* parent)
    : QObject(parent), engine_(engine), window_(window), notices_(notices), end_(std::move(end)) {}

bool DvdCommands::isIdle() const {
    return window_.isIdle();
}

namespace {

// The skin's hot spots 0..32 in table order; 33..45 lie under the volume knob and never arrive here.
using SkinCommand = void (*)(DvdCommands&);
constexpr DvdSource kSkin = DvdSource::Skin;
// Captureless lambdas convert to the plain function pointer SkinCommand, so the table can be a
// constexpr array indexed directly by hot spot. Hot spots 3 and 28 both open full screen, and 1
// and 32 both collapse. The array's size of 33 is dispatchSkin's upper bound.
constexpr std::array<SkinCommand, 33> kSkinCommands = {
    [](DvdCommands& c) { c.expand(); },            // 0 down mark
    [](DvdCommands& c) { c.collapse(); },          // 1 up mark
    [](DvdCommands& c) { c.minimise(); },          // 2
    [](DvdCommands& c) { c.fullScreen(kSkin); },   // 3 window mark
    [](DvdCommands& c) { c.close(kSkin); },        // 4
    [](DvdCommands& c) { c.discMenu(kSkin); },     // 5 MENU
    [](DvdCommands& c) { c.chapterList(kSkin); },  // 6 CHAPTER
    [](DvdCommands& c) { c.titleList(kSkin); },    // 7 TITLE
    [](DvdCommands& c) { c.fastRewind(); },        // 8
    [](DvdCommands& c) { c.previousChapter(); },   // 9
    [](DvdCommands& c) { c.play(kSkin); },         // 10
    [](DvdCommands& c) { c.nextChapter(); },       // 11
    [](DvdCommands& c) { c.fastForward(); },       // 12
    [](DvdCommands& c) { c.pause(); },             // 13
    [](DvdCommands& c) { c.stop(); },              // 14
    [](DvdCommands& c) { c.eject(kSkin); },        // 15
    [](DvdCommands& c) { c.restart(); },           // 16
    [](DvdCommands& c) { c.bookmarkMenu(kSkin); }, // 17
    [](DvdCommands& c) { c.angleList(kSkin); },    // 18
    [](DvdCommands& c) { c.audioList(kSkin); },    // 19
    [](DvdCommands& c) { c.subtitleList(kSkin); }, // 20
    [](DvdCommands& c) { c.snapshot(); },          // 21
    [](DvdCommands& c) { c.menuLeft(); },          // 22
    [](DvdCommands& c) { c.menuUp(); },            // 23
    [](DvdCommands& c) { c.menuDown(); },          // 24
    [](DvdCommands& c) { c.menuRight(); },         // 25
    [](DvdCommands& c) { c.activate(kSkin); },     // 26
    [](DvdCommands& c) { c.menuReturn(); },        // 27
    [](DvdCommands& c) { c.fullScreen(kSkin); },   // 28 FULL SCREEN words
    [](DvdCommands& c) { c.freeWindow(kSkin); },   // 29 FREE words
    [](DvdCommands& c) { c.zoomIn(); },            // 30
    [](DvdCommands& c) { c.zoomOut(); },           // 31
    [](DvdCommands& c) { c.collapse(); },          // 32 cross
};

} // namespace

// Index 33 or higher fails the range check just like -1 and runs nothing. The cast to std::size_t
// happens only after the check, so a negative index is never converted.
void DvdCommands::dispatchSkin(int index) {
    // -1: the press hit nothing.
    if (index >= 0 && index < int(kSkinCommands.size()))
        kSkinCommands[std::size_t(index)](*this);
}

// --- Window ---------------------------------------------------------------------------------------

void DvdCommands::expand() {
    // Expand and collapse only switch the window's height between two fixed twip values.
    window_.setHeightTwips(DvdMainWindow::kExpandedHeightTwips);
}
void DvdCommands::collapse() {
    window_.setHeightTwips(DvdMainWindow::kCollapsedHeightTwips);
}
void DvdCommands::minimise() {
    window_.showMinimized();
}

// The window-mode commands pass their source unchanged to the modes collaborator and do nothing
// while none is set.
void DvdCommands::fullScreen(DvdSource source) {
    if (modes_)
        modes_->fullScreen(source);
}

void DvdCommands::freeWindow(DvdSource source) {
    if (modes_)
        modes_->freeWindow(source);
}

void DvdCommands::backToSkin(DvdSource source) {
    if (modes_)
        modes_->backToSkin(source);
}

void DvdCommands::openSettingsStrip(DvdSource source) {
    if (modes_)
        modes_->openSettingsStrip(source);
}

void DvdCommands::closeSettingsStrip() {
    if (modes_)
        modes_->closeSettingsStrip();
}

// Whatever the source, the disc is stopped first and endProgram runs last. A missing hook or modes
// collaborator only drops its own step.
void DvdCommands::close(DvdSource source) {
    // 1. Nothing plays on after the window is gone; 2. the handles get their own handling back.
    engine_.stopDisc();
    if (modes_)
        modes_->releaseHandles();
    // Only the strip and bar paths send the close signal; the skin path hides the window instead.
    switch (source) {
    case DvdSource::Skin:
        // 3. The skin's close key ends at once, without the unload steps.
        window_.hide();
        break;
    case DvdSource::Strip:
        // 3. A disc launcher waiting for us learns that the player closed; 4. the main window unloads.
        if (end_.closeSignal)
            end_.closeSignal();
        if (end_.unloadMainWindow)
            end_.unloadMainWindow();
        break;
    case DvdSource::Bar:
        if (end_.closeSignal)
            end_.closeSignal();
        if (modes_)
            modes_->unloadFullScreenBar();
        break;
    }
    if (end_.endProgram)
        end_.endProgram();
}

// --- Transport --------------------------------------------------------------------------------------

void DvdCommands::fastRewind() {
    // Rewind and fast forward both pass kScanSpeed (5.0) straight to the engine.
    notices_.show(DvdNotice::Rewind);
    engine_.scanBackward(kScanSpeed);
}

void DvdCommands::previousChapter() {
    notices_.show(DvdNotice::Previous);
    engine_.previousChapter();
}

// Only a skin play lifts the curtain. For every source, the refresh timer starts and the play mark
// replaces the pause mark after playDisc, whatever that call did.
void DvdCommands::play(DvdSource source) {
    notices_.show(DvdNotice::Play);
    if (source == DvdSource::Skin)
        window_.setCurtainVisible(false);
    engine_.playDisc(); // a failure here is not reported: the rest of the command still runs
    window_.refreshTimer().start();
    window_.showPlayMark(true);
    window_.showPauseMark(false);
}

void DvdCommands::nextChapter() {
    notices_.show(DvdNotice::Next);
    engine_.nextChapter();
}

void DvdCommands::fastForward() {
    notices_.show(DvdNotice::FastForward);
    engine_.scanForward(kScanSpeed);
}

// Pause mirrors play: the engine pauses, the refresh timer stops and the pause mark replaces the
// play mark.
void DvdCommands::pause() {
    notices_.show(DvdNotice::Pause);
    engine_.pauseDisc();
    window_.refreshTimer().stop();
    window_.showPauseMark(true);
    window_.showPlayMark(false);
}

// Stop clears both marks, and the refresh timer stops before the engine stops the disc.
void DvdCommands::stop() {
    notices_.show(DvdNotice::Stop);
    window_.refreshTimer().stop();
    engine_.stopDisc();
    window_.showPlayMark(false);
    window_.showPauseMark(false);
}

// The disc is stopped before the eject call. Every source empties and hides all lists. Only the
// skin also clears both marks, resets the title length and shows the curtain again.
void DvdCommands::eject(DvdSource source) {
    notices_.show(DvdNotice::Eject);
    window_.refreshTimer().stop();
    engine_.stopDisc();
    engine_.ejectDisc();
    if (lists_)
        lists_->emptyAndHideAll();
    if (source == DvdSource::Skin) {
        window_.showPlayMark(false);
        window_.showPauseMark(false);
        window_.resetTitleLength();
        window_.setCurtainVisible(true);
    }
}

// Restart jumps to chapter 1 only when not idle; when idle it does nothing, not even a notice.
void DvdCommands::restart() {
    if (!isIdle())
        engine_.playChapter(1);
}

// --- Disc menu --------------------------------------------------------------------------------------

void DvdCommands::discMenu(DvdSource source) {
    // The root menu is requested even when idle; only the return pictures and menu mode depend on
    // a title having played.
    engine_.showDiscMenu(DvdEngine::RootMenu);
    // In a disc menu before any title played there is nothing to go back to.
    if (isIdle())
        return;
    // A skin press shows the return picture on both the skin and the main strip, a strip press
    // only the strip's, and a bar press only the bar's. Menu mode is switched on after the
    // pictures.
    switch (source) {
    case DvdSource::Skin:
        window_.setSkinReturnPictureVisible(true);
        if (modes_)
            modes_->setStripReturnPictureVisible(true);
        break;
    case DvdSource::Strip:
        if (modes_)
            modes_->setStripReturnPictureVisible(true);
        break;
    case DvdSource::Bar:
        if (modes_)
            modes_->setBarReturnPictureVisible(true);
        break;
    }
    engine_.menuModeOn();
}

// Leaving the menu is refused while idle. Otherwise playback resumes and menu mode is switched off
// before the source's pictures are hidden; the skin hides both its own and the strip's.
void DvdCommands::returnFromMenu(DvdSource source) {
    if (isIdle())
        return;
    engine_.resumeFromMenu();
    engine_.menuModeOff();
    switch (source) {
    case DvdSource::Skin:
        hideReturnPictures();
        break;
    case DvdSource::Strip:
        if (modes_)
            modes_->setStripReturnPictureVisible(false);
        break;
    case DvdSource::Bar:
        if (modes_)
            modes_->setBarReturnPictureVisible(false);
        break;
    }
}

// The bar's return picture is not touched here.
void DvdCommands::hideReturnPictures() {
    window_.setSkinReturnPictureVisible(false);
    if (modes_)
        modes_->setStripReturnPictureVisible(false);
}

void DvdCommands::menuLeft() {
    engine_.menuLeft();
}
void DvdCommands::menuUp() {
    engine_.menuUp();
}
void DvdCommands::menuDown() {
    engine_.menuDown();
}
void DvdCommands::menuRight() {
    engine_.menuRight();
}
void DvdCommands::menuReturn() {
    engine_.menuReturn();
}

// Activating a menu item from the skin hides only the skin's return picture; the strip's stays as
// it was.
void DvdCommands::activate(DvdSource source) {
    engine_.menuActivate();
    if (source == DvdSource::Skin)
        window_.setSkinReturnPictureVisible(false);
}

// --- Lists and bookmarks ----------------------------------------------------------------------------

void DvdCommands::titleList(DvdSource source) {
    // Each list command passes its source on to the lists controller; without a controller nothing
    // happens.
    if (lists_)
        lists_->openTitleList(source);
}

void DvdCommands::chapterList(DvdSource source) {
    if (lists_)
        lists_->openChapterList(source);
}

void DvdCommands::subtitleList(DvdSource source) {
    if (lists_)
        lists_->openSubtitleList(source);
}

void DvdCommands::audioList(DvdSource source) {
    if (lists_)
        lists_->openAudioList(source);
}

void DvdCommands::angleList(DvdSource source) {
    if (lists_)
        lists_->openAngleList(source);
}

// The source is ignored: the menu pops up at the pointer's current screen position.
void DvdCommands::bookmarkMenu(DvdSource) {
    if (bookmarks_)
        bookmarks_->popup(QCursor::pos());
}

// --- Picture and sound ------------------------------------------------------------------------------

void DvdCommands::snapshot() {
    engine_.takeSnapshot();
}

// zoomIn always sets pointer mode 1. zoomOut maps mode 0 to 0 and any other mode to 2, so after
// zoomIn, mode 1 becomes 2.
void DvdCommands::zoomIn() {
    engine_.setPointerMode(1);
}

void DvdCommands::zoomOut() {
    // Zooming out from the normal size stays normal.
    engine_.setPointerMode(engine_.pointerMode() == 0 ? 0 : 2);
}

// Steps up by kVolumeStep only while the current volume is 0 or below; for example, -1000 becomes
// -500.
void DvdCommands::volumeUp() {
    const int volume = engine_.dvdVolume();
    if (volume > 0)
        return;
    engine_.setDvdVolume(volume + kVolumeStep);
}

// Steps down by kVolumeStep until the volume falls below kVolumeDownFloor. For example, -9500
// becomes -10000, and from -10000 nothing further happens.
void DvdCommands::volumeDown() {
    const int volume = engine_.dvdVolume();
    if (volume < kVolumeDownFloor)
        return;
    engine_.setDvdVolume(volume - kVolumeStep);
}

} // namespace velto
