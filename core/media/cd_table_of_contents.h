// CdTableOfContents: the track list of an audio CD read through libcdio, from a drive (/dev/sr0) or a
// CD image given in its place (a .cue sheet or the .bin it describes). Read-only; it plays nothing.
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace velto {

struct CdTrackEntry {
    int number = 0;  // as on the disc, usually 1..99
    int startMs = 0; // from the start of the disc (sector 0)
    int lengthMs = 0;
    bool audio = true;
};

struct CdTableOfContents {
    std::vector<CdTrackEntry> tracks; // in disc order
    int leadOutMs = 0;

    // Audio tracks only: the ones a CD player steps through.
    std::vector<CdTrackEntry> audioTracks() const;
};

// True when the path names a CD image rather than a drive (decided by the file name).
bool isCdImagePath(const QString& device);

// Empty when there is no readable disc (no drive, empty tray, an image whose data file is missing).
std::optional<CdTableOfContents> readCdTableOfContents(const QString& device);

// Opens the tray of a drive (a block device: CD or DVD). An image or a folder has no tray: false, and
// nothing happens to it.
bool ejectCdDrive(const QString& device);

} // namespace velto
