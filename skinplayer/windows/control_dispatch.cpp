#include "skinplayer/windows/control_dispatch.h"

#include "core/platform/drives.h"
#include "skinplayer/app/player_windows.h"
#include "skinplayer/engine/cd_device.h"
#include "skinplayer/engine/player_engine.h"
#include "skinplayer/windows/control_state.h"
#include "skinplayer/windows/disc_probes.h"
#include "skinplayer/windows/skin_notices.h"
#include "skinplayer/windows/video_cd_list_builder.h"

namespace velto {

namespace {
bool isCdPlayingOrPaused(int mode) {
    return mode == CdDevice::ModePlaying || mode == CdDevice::ModePaused;
}
bool isTrackKey(int key) {
    return key >= ControlDispatch::Digit1 && key <= ControlDispatch::PlusTen;
}
} // namespace

void ControlDispatch::click(int pressedButton) {
    // 1. The current CD track as shown ("0" before the first CD update; anything unreadable counts as 0).
    const int currentTrack = state_.currentCdTrackText().toInt();

    // 2.
    if (runAction(pressedButton))
        return;

    // 3.
    if (isCdPlayingOrPaused(cd_.mode()) && isTrackKey(pressedButton) &&
        audioCdTrackKey(pressedButton, currentTrack))
        return;

    // 4. Any click cancels a video-CD list that waits to be started.
    state_.videoCdPending = QStringLiteral("2");

    // 5.
    if (isCdPlayingOrPaused(cd_.mode()))
        return;

    // 6. The video-CD digit keys work only once the list was built (its last probe found no "*20*.dat").
    if (state_.vcdProbe != state_.vcdFolder)
        return;

    // 7.
    if (isTrackKey(pressedButton))
        videoCdTrackKey(pressedButton);
}

bool ControlDispatch::runAction(int key) {
    switch (key) {
    case Rewind:
        if (!state_.seekBarEnabled())
            return true;
        engine_.setPosition(engine_.position() - kSkipSeconds);
        cd_.setFrom(cd_.cdPosition() - kCdSkipMs);
        cd_.command(QStringLiteral("play"));
        notices_.show(Notice::Rewind);
        return false;
    case Previous:
        notices_.show(Notice::Previous);
        if (!state_.seekBarEnabled())
            return true;
        if (cd_.mode() == CdDevice::ModePlaying) {
            cd_.command(QStringLiteral("prev"));
            return true;
        }
        // 1.0, not 0: the start of the file without stopping it.
        engine_.setPosition(1.0);
        return false;
    case Play:
        play();
        return false;
    case Next:
        notices_.show(Notice::Next);
        if (!state_.seekBarEnabled())
            return true;
        if (cd_.mode() == CdDevice::ModePlaying) {
            cd_.command(QStringLiteral("next"));
            return true;
        }
        // The file ends at once; the video window's end-of-file handling goes on from there.
        engine_.setPosition(engine_.duration());
        return false;
    case FastForward:
        if (!state_.seekBarEnabled())
            return true;
        engine_.setPosition(engine_.position() + kSkipSeconds);
        cd_.setFrom(cd_.cdPosition() + kCdSkipMs);
        cd_.command(QStringLiteral("play"));
        notices_.show(Notice::FastForward);
        return false;
    case Pause:
        notices_.show(Notice::Pause);
        state_.animationTimer.stop();
        engine_.pause();
        cd_.command(QStringLiteral("pause"));
        if (state_.indicator(Indicator::Playing)) {
            state_.setIndicator(Indicator::Paused, true);
            state_.setIndicator(Indicator::Playing, false);
        }
        return false;
    case Stop:
        stopAll();
        return false;
    case Eject:
        eject();
        return false;
    case FullScreen:
        if (windows_.isVideoWindowVisible())
            engine_.setDisplaySize(PlayerEngine::DisplayFullScreen);
        return false;
    case Settings:
        windows_.openSettingsPanel(true);
        return false;
    case FileWindow:
        windows_.openFileWindow();
        return false;
    case Minimise:
        windows_.minimiseControlWindow();
        return false;
    case Close:
        cd_.command(QStringLiteral("stop"));
        engine_.stop();
        windows_.closeProgram();
        return true;
    case ExtensionPanel:
        // Showing the panel ends the click; hiding it goes on (and so cancels a pending video-CD start).
        return windows_.toggleExtensionPanel();
    case HideSeekBar:
        windows_.setControlWindowHeightTwips(kHeightWithoutSeekBarTwips);
        return false;
    case ShowSeekBar:
        windows_.setControlWindowHeightTwips(kHeightWithSeekBarTwips);
        return false;
    default:
        // -1 (background, right button), digits (steps 3 and 7), volume bars, badge: nothing here.
        return false;
    }
}

void ControlDispatch::play() {
    // 1.
    notices_.show(Notice::Play);

    // 2. An audio CD in the drive starts.
    if (probeAudioCd(state_, drives_)) {
        cd_.command(QStringLiteral("open"));
        state_.cdProbe = QStringLiteral("null");
        cd_.command(QStringLiteral("play"));
        state_.statusTimer.start();
        state_.animationTimer.start();
        state_.showPlaying();
    }

    // 3. A built video-CD list that waits starts with its track 1.
    if (state_.videoCdPending == QLatin1String("1")) {
        engine_.setSourceFile(state_.vcdFolder +
                              drives_.firstMatch(state_.vcdFolder, QStringLiteral("*1*.dat")));
        state_.animationTimer.start();
        state_.statusTimer.start();
        state_.showPlaying();
        state_.videoCdPending = QStringLiteral("2");
        engine_.play();
    }

    // 4. A loaded file plays on.
    if (!engine_.sourceFile().isEmpty()) {
        engine_.play();
        state_.showPlaying();
        state_.animationTimer.start();
        state_.statusTimer.start();
    }

    // 5. Nothing loaded: look for a video CD and build its list a second later.
    if (engine_.sourceFile().isEmpty() && probeVideoCd(state_, drives_))
        videoCdList_.start();
}

void ControlDispatch::stopAll() {
    notices_.show(Notice::Stop);
    cd_.command(QStringLiteral("stop"));
    cd_.command(QStringLiteral("close"));
    engine_.stop();
    engine_.setPosition(0);
    cd_.command(QStringLiteral("stop"));
    cd_.command(QStringLiteral("stop"));
    state_.animationTimer.stop();
    state_.setIndicator(Indicator::Paused, false);
    state_.setIndicator(Indicator::Playing, false);
}

void ControlDispatch::eject() {
    engine_.stop();
    engine_.setSourceFile(QString());
    for (const char* command : {"stop", "open", "eject", "close"})
        cd_.command(QString::fromLatin1(command));
    for (Indicator which : {Indicator::Loop, Indicator::Segment, Indicator::Paused, Indicator::Playing})
        state_.setIndicator(which, false);
    state_.animationTimer.stop();
    state_.statusTimer.stop();
    state_.vcdProbe.clear();
    // Its end also closes the settings panel, the file window and the video window.
    notices_.show(Notice::Eject);
}

bool ControlDispatch::audioCdTrackKey(int key, int currentTrack) {
    if (key == PlusTen) {
        state_.trackPlusTen = QStringLiteral("1");
        return false;
    }
    int target = 10;
    bool endsClick = false;
    if (key != Digit0) {
        const int digit = key - 10;
        if (state_.trackPlusTen == QLatin1String("1")) {
            state_.trackPlusTen.clear();
            target = digit + 10;
            endsClick = true;
        } else {
            target = digit;
        }
    }
    // The first "prev" only returns to the start of the current track, hence one more.
    if (currentTrack < target)
        for (int i = 0; i < target - currentTrack; ++i)
            cd_.command(QStringLiteral("next"));
    else if (currentTrack > target)
        for (int i = 0; i < currentTrack - target + 1; ++i)
            cd_.command(QStringLiteral("prev"));
    return endsClick;
}

void ControlDispatch::videoCdTrackKey(int key) {
    if (key == PlusTen) {
        state_.vcdPlusTen = QStringLiteral("10");
        return;
    }
    state_.setIndicator(Indicator::Paused, false);
    const int n = key - 10; // the "0" key is track 10
    const int track = (state_.vcdPlusTen == QLatin1String("10") && n <= 9) ? n + 10 : n;
    state_.vcdTrackFile =
        state_.vcdFolder + drives_.firstMatch(state_.vcdFolder, QStringLiteral("*%1*.dat").arg(track));
    if (state_.vcdTrackFile == state_.vcdFolder)
        return;
    engine_.setSourceFile(state_.vcdTrackFile);
    state_.setIndicator(Indicator::Playing, true);
    state_.vcdPlusTen.clear();
}

} // namespace velto
