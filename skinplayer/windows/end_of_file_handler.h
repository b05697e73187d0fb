// EndOfFileHandler: what the video window does when the playing file ends. The file starts again; with
// loopMode "1" the next play-list entry follows (after the last entry, entry 0); the video window is then
// shown or hidden by the type of the file now loaded. playIndex counts from 0 when the video window is
// created, and the file window's confirm button does not reset it.
#pragma once

namespace velto {

class ControlState;
class PlayerEngine;
class PlayerWindows;
class PlayList;

class EndOfFileHandler {
public:
    EndOfFileHandler(ControlState& state, PlayerEngine& engine, PlayList& playList, PlayerWindows& windows)
        : state_(state), engine_(engine), playList_(playList), windows_(windows) {}

    int playIndex() const { return playIndex_; }
    void setPlayIndex(int index) { playIndex_ = index; }

    // The engine's end-of-stream handler.
    void endOfFile();

private:
    ControlState& state_;
    PlayerEngine& engine_;
    PlayList& playList_;
    PlayerWindows& windows_;
    int playIndex_ = 0;
};

} // namespace velto
