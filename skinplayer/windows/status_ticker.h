// StatusTicker: what the control window's 1000 ms statusTimer does on each tick. It polls the CD device
// (audio CD playing) or the player engine (no CD open) and writes the times, the track texts, the title
// and the seek-bar thumb into ControlState, and the video window's time, sliders and progress bar when
// that window exists.
#pragma once

#include <QString>

namespace velto {

class CdDevice;
class ControlState;
class PlayerEngine;

// The video window's displays that follow the playing file once a second.
class VideoStatusView {
public:
    virtual ~VideoStatusView() = default;
    // timeText: the control window's elapsed text; duration and position in seconds.
    virtual void showPlaybackStatus(const QString& timeText, double duration, double position) = 0;
};

class StatusTicker {
public:
    // Twips of thumb travel that stand for the whole length.
    static constexpr double kThumbTravelTwips = 4200;
    // Added to the duration so the file-mode divisions stay defined with nothing loaded.
    static constexpr double kDurationEpsilon = 0.00000001;

    StatusTicker(ControlState& state, PlayerEngine& engine, CdDevice& cd)
        : state_(state), engine_(engine), cd_(cd) {}

    // video: the video window's displays, or nullptr while that window does not exist.
    void tick(VideoStatusView* video);

private:
    void tickAudioCd();
    void tickFile(VideoStatusView* video);

    ControlState& state_;
    PlayerEngine& engine_;
    CdDevice& cd_;
};

} // namespace velto
