// VideoCdListBuilder: the video window's videoCdListTimer. One second after startup or the play key found
// a video CD it replaces the play list with the disc's tracks 1 to 20 (first file matching "*N*.dat" in
// the disc's mpegav folder, in order), shows the video window and starts track 1. Its last probe leaves
// vcdProbe equal to vcdFolder on a disc with fewer than 20 tracks, which the digit keys take as "the list
// exists".
#pragma once

#include <QObject>
#include <QTimer>

namespace velto {

class ControlState;
class Drives;
class PlayerEngine;
class PlayerWindows;
class PlayList;

class VideoCdListBuilder : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 1000;
    static constexpr int kLastTrack = 20;

    VideoCdListBuilder(ControlState& state, PlayerEngine& engine, const Drives& drives, PlayList& playList,
                       PlayerWindows& windows, QObject* parent = nullptr);

    // Starts the timer; a timer already running keeps its count (a second play click within that second
    // leaves it as it is).
    void start();
    void stop() { timer_.stop(); }
    bool isActive() const { return timer_.isActive(); }
    QTimer& timer() { return timer_; }

    // The timer's handler; public so tests drive it without waiting.
    void tick();

private:
    ControlState& state_;
    PlayerEngine& engine_;
    const Drives& drives_;
    PlayList& playList_;
    PlayerWindows& windows_;
    QTimer timer_;
};

} // namespace velto
