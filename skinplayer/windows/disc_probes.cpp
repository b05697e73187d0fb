#include "skinplayer/windows/disc_probes.h"

#include "core/platform/drives.h"
#include "skinplayer/windows/control_state.h"

namespace velto {

bool probeAudioCd(ControlState& state, const Drives& drives) {
    state.cdProbe = state.cdDriveRoot + drives.firstMatch(state.cdDriveRoot, QStringLiteral("*01*.cda"));
    return state.cdProbe == state.cdDriveRoot + QStringLiteral("Track01.cda");
}

bool probeVideoCd(ControlState& state, const Drives& drives) {
    state.vcdFolder = state.cdDriveRoot + QStringLiteral("mpegav/");
    state.vcdProbe = state.vcdFolder + drives.firstMatch(state.vcdFolder, QStringLiteral("*1*.dat"));
    return state.vcdProbe != state.vcdFolder && !state.vcdProbe.isEmpty();
}

} // namespace velto
