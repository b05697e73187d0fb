/*
 * Carries out the main pop-up menu's items. Open file, play, fast forward, fast back, previous,
 * next, eject and full screen run the control window's key actions through the embedded
 * ControlDispatch, which is built from the same collaborators. Stop, pause, repeat, mute, normal
 * display, volume, tools and about act directly on the engine, the CD device, the shared
 * ControlState or the windows. Repeat and mute take the menu's check mark from before the command
 * and return the mark after it.
 */
#include "skinplayer/windows/menu_commands.h"

#include "skinplayer/app/player_windows.h"
#include "skinplayer/engine/cd_device.h"
#include "skinplayer/engine/player_engine.h"
#include "skinplayer/windows/control_state.h"
#include "skinplayer/windows/skin_notices.h"

namespace velto {

// launch_ starts as launchFirstAvailable and only setLauncher replaces it; openAbout_ stays empty,
// so about() does nothing until setAboutOpener gives it an opener.
MenuCommands::MenuCommands(ControlState& state, PlayerEngine& engine, CdDevice& cd, const Drives& drives,
                           SkinNotices& notices, VideoCdListBuilder& videoCdList, PlayerWindows& windows)
    : state_(state), engine_(engine), cd_(cd), notices_(notices), windows_(windows),
      keys_(state, engine, cd, drives, notices, videoCdList, windows), launch_(launchFirstAvailable) {}

void MenuCommands::openFile() {
    keys_.runKeyAction(ControlDispatch::FileWindow);
}

void MenuCommands::play() {
    keys_.runKeyAction(ControlDispatch::Play);
}

// The CD is stopped and closed before the engine is stopped and rewound to 0, and both the Paused
// and Playing indicators are cleared.
void MenuCommands::stop() {
    notices_.show(Notice::Stop);
    cd_.command(QStringLiteral("stop"));
    cd_.command(QStringLiteral("close"));
    engine_.stop();
    engine_.setPosition(0);
    state_.animationTimer.stop();
    state_.setIndicator(Indicator::Paused, false);
    state_.setIndicator(Indicator::Playing, false);
}

void MenuCommands::pause() {
    notices_.show(Notice::Pause);
    state_.animationTimer.stop();
    engine_.pause();
}

void MenuCommands::fastForward() {
    keys_.runKeyAction(ControlDispatch::FastForward);
}

void MenuCommands::fastBack() {
    keys_.runKeyAction(ControlDispatch::Rewind);
}

void MenuCommands::previous() {
    keys_.runKeyAction(ControlDispatch::Previous);
}

void MenuCommands::next() {
    keys_.runKeyAction(ControlDispatch::Next);
}

// With no source file, loopMode is left alone and the caller's mark comes back unchanged.
bool MenuCommands::repeat(bool marked) {
    if (engine_.sourceFile().isEmpty())
        return marked;
    // loopMode "1" becomes "2" with the Loop indicator on and a checked mark; "2" goes back the
    // other way. Any other loopMode value changes nothing and keeps the mark as given.
    if (state_.loopMode == QLatin1String("1")) {
        state_.loopMode = QStringLiteral("2");
        state_.setIndicator(Indicator::Loop, true);
        return true;
    }
    if (state_.loopMode == QLatin1String("2")) {
        state_.loopMode = QStringLiteral("1");
        state_.setIndicator(Indicator::Loop, false);
        return false;
    }
    return marked;
}

void MenuCommands::eject() {
    keys_.runKeyAction(ControlDispatch::Eject);
}

void MenuCommands::fullScreen() {
    keys_.runKeyAction(ControlDispatch::FullScreen);
}

void MenuCommands::normalDisplay() {
    engine_.setDisplaySize(PlayerEngine::DisplayFit);
}

void MenuCommands::volumeControl() {
    // A desktop without any known mixer simply gets none.
    if (launch_)
        launch_(volumeMixerCandidates());
}

bool MenuCommands::mute(bool marked) {
    // The new state is the opposite of the old mark: a mark of false gives on = true, which
    // silences both the engine and the CD and returns a checked mark.
    const bool on = !marked;
    engine_.setMute(on);
    cd_.setSilent(on);
    return on;
}

void MenuCommands::tools() {
    windows_.openSettingsPanel(false);
}

void MenuCommands::about() {
    if (openAbout_)
        openAbout_();
}

} // namespace velto
