// MenuCommands: what the items of the main pop-up menu do (Form9's `caidan`). Where an item does exactly
// what the control window's key does (play, fast forward and back, previous, next, eject, full screen,
// open file) the key's action runs; the others differ from the keys and are written here:
//  - stop sends the CD device "stop" and "close" only, not the two further "stop"s of the key;
//  - pause stops the animation and pauses the engine, but neither pauses an audio CD nor touches the
//    indicators;
//  - repeat and mute carry a check mark of the menu's own: it follows only the menu's toggles, so after
//    another window toggled the same flag the mark may show the opposite until the next menu toggle;
//  - normal display fits the picture whether or not the video window is visible;
//  - the volume mixer and the settings panel ("where it is": no information copied) are menu-only.
// Every step is attempted on its own; a step addressed to an absent medium has no effect.
#pragma once

#include "core/platform/launcher.h"
#include "skinplayer/windows/control_dispatch.h"

#include <functional>

namespace velto {

class MenuCommands {
public:
    using Launcher = std::function<bool(const QList<LaunchCandidate>&)>;

    MenuCommands(ControlState& state, PlayerEngine& engine, CdDevice& cd, const Drives& drives,
                 SkinNotices& notices, VideoCdListBuilder& videoCdList, PlayerWindows& windows);

    // How desktop tools start (launchFirstAvailable unless a test sets another).
    void setLauncher(Launcher launcher) { launch_ = std::move(launcher); }
    // What "关于" opens (the about box; the owner sets it).
    void setAboutOpener(std::function<void()> open) { openAbout_ = std::move(open); }

    void openFile();    // dakai
    void play();        // bofang
    void stop();        // tingzhi
    void pause();       // zanting
    void fastForward(); // kuaijin
    void fastBack();    // kuaitui
    void previous();    // qianyi
    void next();        // xiayi
    // chongfu: returns the check mark after the command (`marked` is the mark before it).
    bool repeat(bool marked);
    void eject();         // tanchu
    void fullScreen();    // quanping
    void normalDisplay(); // zheng
    void volumeControl(); // yinliang
    // jingyin: returns the check mark after the command.
    bool mute(bool marked);
    void tools(); // gongju
    void about(); // guanyu

private:
    ControlState& state_;
    PlayerEngine& engine_;
    CdDevice& cd_;
    SkinNotices& notices_;
    PlayerWindows& windows_;
    ControlDispatch keys_;
    Launcher launch_;
    std::function<void()> openAbout_;
};

} // namespace velto
