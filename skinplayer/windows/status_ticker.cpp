#include "skinplayer/windows/status_ticker.h"

#include "core/text/time_text.h"
#include "skinplayer/engine/cd_device.h"
#include "skinplayer/engine/player_engine.h"
#include "skinplayer/windows/control_state.h"

namespace velto {

void StatusTicker::tick(VideoStatusView* video) {
    const int mode = cd_.mode();
    if (mode == CdDevice::ModePlaying)
        tickAudioCd();
    else if (mode == CdDevice::ModeNotOpen)
        tickFile(video);
    // A CD that is open but stopped or paused keeps everything as it was.
}

void StatusTicker::tickAudioCd() {
    // 1. The title names the track the device reports now (before this tick's track update).
    state_.setTitleText(QStringLiteral("Player CD Audio Track:") + QString::number(cd_.track()));

    // 2./3. Thumb = 4200 / (length / (into + 1)); a division by zero (zero length, or -1 s into the track)
    // leaves the thumb where it is.
    const long long length = wholeSeconds(cd_.trackLength());
    const long long into = wholeSeconds(double(cd_.cdPosition()) - cd_.trackStart());
    if (length != 0 && into + 1 != 0)
        state_.setThumbLeft(kThumbTravelTwips / (double(length) / double(into + 1)));

    // 4. The current track is the low byte of the position in track format.
    cd_.setTimeFormat(CdDevice::TimeFormatTmsf);
    const int track = cd_.cdPosition() & 127;
    cd_.setTrack(track);
    cd_.setTimeFormat(CdDevice::TimeFormatMilliseconds);

    // 5./6. Times and numbers of the (possibly new) current track.
    state_.setCdElapsedText(formatMilliseconds(double(cd_.cdPosition()) - cd_.trackStart()));
    state_.setCurrentCdTrackText(QString::number(cd_.track()));
    state_.setTrackCountText(QString::number(cd_.tracks()));
}

void StatusTicker::tickFile(VideoStatusView* video) {
    // 1./2. Title and times.
    state_.setTitleText(engine_.sourceFile());
    const double position = engine_.position();
    const double duration = engine_.duration();
    state_.setElapsedText(formatSeconds(roundHalfEven(position)));
    state_.setLengthText(formatSeconds(roundHalfEven(duration)));

    // 3. The thumb follows the position unless the user holds the bar.
    const double perSecond = kThumbTravelTwips / (duration + kDurationEpsilon);
    if (state_.seekHeld == QLatin1String("1"))
        state_.setThumbLeft(perSecond * position);

    // 4.
    engine_.setProperty1021(false);

    // 5. The video window's copies.
    if (video)
        video->showPlaybackStatus(state_.elapsedText(), duration, position);
}

} // namespace velto
