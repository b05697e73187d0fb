// DvdDiscInfo: what a DVD-Video disc declares about its titles, read once from its IFO files through
// libdvdread: chapters and their start times, angles, audio and subtitle streams with their languages.
// libvlc 3 plays the disc but does not expose most of this. Read-only; it never drives playback.
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace velto {

struct DvdStreamInfo {
    int number = 0;       // the disc's logical stream number, 0-based
    QString languageCode; // ISO 639-1 as the disc gives it ("en"), empty when it gives none
};

struct DvdTitleInfo {
    int angles = 1;
    long long lengthMs = 0;
    std::vector<long long> chapterStartsMs; // one per chapter, the first is 0
    std::vector<DvdStreamInfo> audioStreams;
    std::vector<DvdStreamInfo> subtitleStreams;
};

struct DvdDiscInfo {
    std::vector<DvdTitleInfo> titles; // titles[0] is title 1

    const DvdTitleInfo* title(int number) const; // 1-based; null when out of range
};

// True when the path holds a readable DVD-Video (a device, a folder with VIDEO_TS, or an .iso).
bool hasDvdVideo(const QString& path);

// Empty when the path holds no readable DVD-Video.
std::optional<DvdDiscInfo> readDvdDiscInfo(const QString& path);

} // namespace velto
