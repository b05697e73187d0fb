// Drives: the CD-ROM drives of the machine and the file look-ups the disc probes make on them.
//
// A drive root is a folder path ending in "/": the mount point of the disc, or, when nothing is mounted
// (an audio CD usually is not), the device path followed by "/" (e.g. "/dev/sr0/"). A root given by
// `--drive` for a CD image is the image path followed by "/". Roots keep the case of the real path (upper-
// casing would break it); every look-up below matches case-insensitively instead, as the old file system
// did. The root of an audio disc (device or .cue/.bin image without a mounted file system) lists the
// names "Track01.cda" ... "TrackNN.cda", one for each audio track of its table of contents.
//
// All methods are reentrant and may be called from any thread; they read the file system and the disc
// each time (nothing is cached, so a changed disc is seen at the next call).
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace velto {

class Drives {
public:
    virtual ~Drives() = default;

    // Roots of the CD-ROM drives in the platform's order; empty when there is none.
    virtual QStringList cdRomRoots() const = 0;

    // The name (no folder) of the first file in folder that matches wildcard, "" when none does or the
    // folder does not exist. "First" is by name, compared case-insensitively (case-sensitively among
    // names that differ only in case), so "*1*.dat" finds AVSEQ01.DAT before AVSEQ10.DAT. Folders are
    // resolved component by component case-insensitively ("mpegav" finds "MPEGAV"); a relative folder is
    // taken from the current folder. Only files count, not folders.
    virtual QString firstMatch(const QString& folder, const QString& wildcard) const = 0;

    // The CD device or CD image (.cue) behind root, as libcdio and libvlc's cdda:// open it; "" when the
    // root has none (a plain folder, a DVD image, an unknown root).
    virtual QString cdDevicePath(const QString& root) const = 0;

    // What the DVD engine opens: the first drive's device, or the DVD folder, .iso or device given by
    // `--drive`; "" when there is no drive.
    virtual QString dvdPath() const = 0;
};

// The drive scan of the start-up: the root of the first CD-ROM drive, or previousRoot when there is none.
QString firstCdRomRoot(const Drives& drives, const QString& previousRoot = QString());

// Name matching shared by every Drives: the first of names (taken in the given order) that matches
// wildcard case-insensitively, "" when none. "*" and "?" are the only special characters: brackets match
// themselves, as they did on the old file system.
QString firstWildcardMatch(const QStringList& names, const QString& wildcard);

// What `--drive PATH` asked for.
enum class DriveKind { None, Device, Folder, CdImage, DiscImage };

struct DriveOverride {
    bool given = false;               // --drive was on the command line
    DriveKind kind = DriveKind::None; // None when the path does not exist: the program runs with no disc
    QString path;                     // absolute path of what was given (the .cue beside a given .bin)
};

// Reads `--drive PATH` or `--drive=PATH` from the program's arguments (the last one wins). A path that
// does not exist, or a missing PATH, writes one line to errors and gives kind None.
DriveOverride parseDriveOption(const QStringList& arguments, std::FILE* errors = stderr);

// The real drives: CD-ROM drives from libcdio with their mount points from /proc/self/mounts, or only the
// drive given by `--drive` when one was given.
class SystemDrives : public Drives {
public:
    explicit SystemDrives(DriveOverride driveOverride = {});

    QStringList cdRomRoots() const override;
    QString firstMatch(const QString& folder, const QString& wildcard) const override;
    QString cdDevicePath(const QString& root) const override;
    QString dvdPath() const override;

    // Names "TrackNN.cda" of the audio tracks of a CD device or .cue/.bin image (libcdio), in track order;
    // empty when there is no readable disc.
    static QStringList audioTrackNames(const QString& source);

private:
    struct Drive {
        QString root;
        QString device; // device node or CD image; "" for a plain folder or a DVD image
        QString dvd;    // what the DVD engine opens
    };
    QList<Drive> drives() const;

    DriveOverride override_;
};

namespace detail {
// Mount table text (the format of /proc/self/mounts) to device -> first mount point, octal escapes
// ("\040" for a space) decoded.
QList<QPair<QString, QString>> parseMountTable(const QByteArray& text);
} // namespace detail

} // namespace velto
