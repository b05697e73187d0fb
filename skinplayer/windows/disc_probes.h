// The two disc probes that startup, the play key and the play menu command make on the first CD drive.
#pragma once

#include <QString>

namespace velto {

class ControlState;
class Drives;

// Audio CD: cdProbe = cdDriveRoot + the first name matching "*01*.cda" there. True when that is exactly
// cdDriveRoot + "Track01.cda" (case-sensitive: a disc listing its first track in another case is not
// taken for an audio CD).
bool probeAudioCd(ControlState& state, const Drives& drives);

// The name of the video CD's track folder under root as it is on the disc ("mpegav" in any case; "mpegav"
// when there is none).
QString videoCdFolderName(const QString& root);

// Video CD: vcdFolder = cdDriveRoot + the track folder's name + "/"; vcdProbe = vcdFolder + the first name
// matching "*1*.dat" there. True when a file matched (vcdProbe differs from vcdFolder and is not empty).
bool probeVideoCd(ControlState& state, const Drives& drives);

} // namespace velto
