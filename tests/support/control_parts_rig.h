// The collaborators skinplayer's control-window pieces are built over, as fakes. ControlStateRig is the
// shared state and the two engines; ControlPartsRig adds the drives, the notices, the windows, the play list
// and the video-CD list builder. A test's rig derives from one and adds the piece under test after them.
#pragma once

#include "skinplayer/model/play_list.h"
#include "skinplayer/windows/control_state.h"
#include "skinplayer/windows/skin_notices.h"
#include "skinplayer/windows/video_cd_list_builder.h"
#include "support/fake_drives.h"
#include "support/fake_engines.h"
#include "support/fake_player_windows.h"

namespace velto::testing {

struct ControlStateRig {
    ControlState state;
    FakePlayerEngine engine;
    FakeCdDevice cd;
};

struct ControlPartsRig : ControlStateRig {
    FakeDrives drives;
    SkinNotices notices;
    FakePlayerWindows windows;
    PlayList playList;
    VideoCdListBuilder builder{state, engine, drives, playList, windows};
};

} // namespace velto::testing
