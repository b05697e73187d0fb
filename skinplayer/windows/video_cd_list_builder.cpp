#include "skinplayer/windows/video_cd_list_builder.h"

#include "core/platform/drives.h"
#include "skinplayer/app/player_windows.h"
#include "skinplayer/engine/player_engine.h"
#include "skinplayer/model/play_list.h"
#include "skinplayer/windows/control_state.h"

namespace velto {

VideoCdListBuilder::VideoCdListBuilder(ControlState& state, PlayerEngine& engine, const Drives& drives,
                                       PlayList& playList, PlayerWindows& windows, QObject* parent)
    : QObject(parent), state_(state), engine_(engine), drives_(drives), playList_(playList),
      windows_(windows) {
    timer_.setInterval(kIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &VideoCdListBuilder::tick);
}

void VideoCdListBuilder::start() {
    if (!timer_.isActive())
        timer_.start();
}

void VideoCdListBuilder::tick() {
    // A loaded file keeps playing and keeps the play list it came from: the timer stops without touching
    // either (otherwise it would empty the list once a second while that file plays).
    if (!engine_.sourceFile().isEmpty()) {
        timer_.stop();
        return;
    }

    // 1. The play list is emptied; the file window, if open, is put away.
    playList_.clear();
    windows_.hideFileWindow();

    // 3. No video CD (any more).
    if (state_.vcdProbe == state_.vcdFolder || state_.vcdProbe.isEmpty()) {
        timer_.stop();
        return;
    }

    // 4.
    windows_.showVideoWindow();
    state_.videoCdPending = QStringLiteral("1");

    // 5. Tracks 1..20, first match of each; vcdProbe keeps the last probe.
    QStringList tracks;
    for (int n = 1; n <= kLastTrack; ++n) {
        state_.vcdProbe =
            state_.vcdFolder + drives_.firstMatch(state_.vcdFolder, QStringLiteral("*%1*.dat").arg(n));
        if (state_.vcdProbe != state_.vcdFolder)
            tracks << state_.vcdProbe;
    }
    playList_.append(tracks);

    // 6. Start track 1.
    if (state_.videoCdPending == QLatin1String("1")) {
        engine_.setSourceFile(state_.vcdFolder +
                              drives_.firstMatch(state_.vcdFolder, QStringLiteral("*1*.dat")));
        state_.setTitleText(QStringLiteral("Ready"));
        state_.animationTimer.start();
        state_.showPlaying();
        state_.videoCdPending = QStringLiteral("2");
        engine_.play();
    }

    // 7.
    timer_.stop();
}

} // namespace velto
