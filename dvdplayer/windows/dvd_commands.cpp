#include "dvdplayer/windows/dvd_commands.h"

#include "dvdplayer/engine/dvd_engine.h"
#include "dvdplayer/windows/dvd_bookmark_menu.h"
#include "dvdplayer/windows/dvd_lists_controller.h"
#include "dvdplayer/windows/dvd_main_window.h"
#include "dvdplayer/windows/dvd_notices.h"
#include "dvdplayer/windows/dvd_window_modes.h"

#include <QCursor>

namespace velto {

DvdCommands::DvdCommands(DvdEngine& engine, DvdMainWindow& window, DvdNotices& notices, ProgramEnd end,
                         QObject* parent)
    : QObject(parent), engine_(engine), window_(window), notices_(notices), end_(std::move(end)) {}

bool DvdCommands::isIdle() const { return window_.isIdle(); }

void DvdCommands::dispatchSkin(int index) {
    constexpr DvdSource skin = DvdSource::Skin;
    switch (index) {
    case 0: expand(); break;
    case 1: collapse(); break;
    case 2: minimise(); break;
    case 3: fullScreen(skin); break;
    case 4: close(skin); break;
    case 5: discMenu(skin); break;
    case 6: chapterList(skin); break;
    case 7: titleList(skin); break;
    case 8: fastRewind(); break;
    case 9: previousChapter(); break;
    case 10: play(skin); break;
    case 11: nextChapter(); break;
    case 12: fastForward(); break;
    case 13: pause(); break;
    case 14: stop(); break;
    case 15: eject(skin); break;
    case 16: restart(); break;
    case 17: bookmarkMenu(skin); break;
    case 18: angleList(skin); break;
    case 19: audioList(skin); break;
    case 20: subtitleList(skin); break;
    case 21: snapshot(); break;
    case 22: menuLeft(); break;
    case 23: menuUp(); break;
    case 24: menuDown(); break;
    case 25: menuRight(); break;
    case 26: activate(skin); break;
    case 27: menuReturn(); break;
    case 28: fullScreen(skin); break;
    case 29: freeWindow(skin); break;
    case 30: zoomIn(); break;
    case 31: zoomOut(); break;
    case 32: collapse(); break;
    default: break; // -1: the press hit nothing; 33..45 lie under the volume knob and never arrive
    }
}

// --- Window ---------------------------------------------------------------------------------------

void DvdCommands::expand() { window_.setHeightTwips(DvdMainWindow::kExpandedHeightTwips); }
void DvdCommands::collapse() { window_.setHeightTwips(DvdMainWindow::kCollapsedHeightTwips); }
void DvdCommands::minimise() { window_.showMinimized(); }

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

void DvdCommands::close(DvdSource source) {
    // 1. Nothing plays on after the window is gone; 2. the handles get their own handling back.
    engine_.stopDisc();
    if (modes_)
        modes_->releaseHandles();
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
    notices_.show(DvdNotice::Rewind);
    engine_.scanBackward(kScanSpeed);
}

void DvdCommands::previousChapter() {
    notices_.show(DvdNotice::Previous);
    engine_.previousChapter();
}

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

void DvdCommands::pause() {
    notices_.show(DvdNotice::Pause);
    engine_.pauseDisc();
    window_.refreshTimer().stop();
    window_.showPauseMark(true);
    window_.showPlayMark(false);
}

void DvdCommands::stop() {
    notices_.show(DvdNotice::Stop);
    window_.refreshTimer().stop();
    engine_.stopDisc();
    window_.showPlayMark(false);
    window_.showPauseMark(false);
}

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

void DvdCommands::restart() {
    if (!isIdle())
        engine_.playChapter(1);
}

// --- Disc menu --------------------------------------------------------------------------------------

void DvdCommands::discMenu(DvdSource source) {
    engine_.showDiscMenu(DvdEngine::RootMenu);
    // In a disc menu before any title played there is nothing to go back to.
    if (isIdle())
        return;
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

void DvdCommands::hideReturnPictures() {
    window_.setSkinReturnPictureVisible(false);
    if (modes_)
        modes_->setStripReturnPictureVisible(false);
}

void DvdCommands::menuLeft() { engine_.menuLeft(); }
void DvdCommands::menuUp() { engine_.menuUp(); }
void DvdCommands::menuDown() { engine_.menuDown(); }
void DvdCommands::menuRight() { engine_.menuRight(); }
void DvdCommands::menuReturn() { engine_.menuReturn(); }

void DvdCommands::activate(DvdSource source) {
    engine_.menuActivate();
    if (source == DvdSource::Skin)
        window_.setSkinReturnPictureVisible(false);
}

// --- Lists and bookmarks ----------------------------------------------------------------------------

void DvdCommands::titleList(DvdSource source) {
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

void DvdCommands::bookmarkMenu(DvdSource) {
    if (bookmarks_)
        bookmarks_->popup(QCursor::pos());
}

// --- Picture and sound ------------------------------------------------------------------------------

void DvdCommands::snapshot() { engine_.takeSnapshot(); }

void DvdCommands::zoomIn() { engine_.setPointerMode(1); }

void DvdCommands::zoomOut() {
    // Zooming out from the normal size stays normal.
    engine_.setPointerMode(engine_.pointerMode() == 0 ? 0 : 2);
}

void DvdCommands::volumeUp() {
    const int volume = engine_.dvdVolume();
    if (volume > 0)
        return;
    engine_.setDvdVolume(volume + kVolumeStep);
}

void DvdCommands::volumeDown() {
    const int volume = engine_.dvdVolume();
    if (volume < kVolumeDownFloor)
        return;
    engine_.setDvdVolume(volume - kVolumeStep);
}

} // namespace velto
