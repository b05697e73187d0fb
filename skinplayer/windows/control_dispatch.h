// ControlDispatch: what a click on the control window's skin does with the command number the press left
// behind: the transport keys on the player engine and the CD device, the function and window keys, and the
// digit keys that choose an audio-CD track (by stepping "next"/"prev") or a video-CD track file.
//
// Order of one click:
//  1. c = the current CD track as shown.
//  2. The key's own action (some end the click here).
//  3. Audio-CD track keys while the CD plays or is paused.
//  4. Any pending video-CD start is cancelled.
//  5./6. Stop while a CD plays or is paused, or while no video-CD list exists.
//  7. Video-CD track keys.
#pragma once

#include <QString>

namespace velto {

class CdDevice;
class ControlState;
class Drives;
class PlayerEngine;
class PlayerWindows;
class SkinNotices;
class VideoCdListBuilder;

class ControlDispatch {
public:
    // Command numbers of the control window's hot-spot table.
    enum Key : int {
        None = -1,
        Rewind = 0,
        Previous = 1,
        Play = 2,
        Next = 3,
        FastForward = 4,
        Pause = 5,
        Stop = 6,
        Eject = 7,
        FullScreen = 8,
        Settings = 9,
        FileWindow = 10,
        Digit1 = 11,
        Digit0 = 20, // track 10
        PlusTen = 21,
        Minimise = 22,
        Close = 23,
        ExtensionPanel = 37,
        HideSeekBar = 39,
        ShowSeekBar = 40,
    };
    static constexpr int kHeightWithoutSeekBarTwips = 1200;
    static constexpr int kHeightWithSeekBarTwips = 1425;
    static constexpr double kSkipSeconds = 20;
    static constexpr int kCdSkipMs = 5000;

    ControlDispatch(ControlState& state, PlayerEngine& engine, CdDevice& cd, const Drives& drives,
                    SkinNotices& notices, VideoCdListBuilder& videoCdList, PlayerWindows& windows)
        : state_(state), engine_(engine), cd_(cd), drives_(drives), notices_(notices),
          videoCdList_(videoCdList), windows_(windows) {}

    void click(int pressedButton);
    // Only the key's own action (step 2 of a click), for the menu commands that do exactly what the key does
    // and must not cancel a pending video-CD start as a click does.
    void runKeyAction(int key) { runAction(key); }

private:
    // Returns true when the click ends with this action.
    bool runAction(int key);
    void play();
    void stopAll();
    void eject();
    // Returns true when the click ends after the rule.
    bool audioCdTrackKey(int key, int currentTrack);
    void videoCdTrackKey(int key);

    ControlState& state_;
    PlayerEngine& engine_;
    CdDevice& cd_;
    const Drives& drives_;
    SkinNotices& notices_;
    VideoCdListBuilder& videoCdList_;
    PlayerWindows& windows_;
};

} // namespace velto
