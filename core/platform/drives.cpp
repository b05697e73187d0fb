/*
 * Finds the machine's drives and answers look-ups on them. parseDriveOption turns --drive into a
 * DriveOverride. SystemDrives::drives() builds the drive list anew on each call: either the single
 * overridden drive, or each libcdio device paired with its mount point from /proc/self/mounts.
 * cdRomRoots, cdDevicePath and dvdPath each read fields of that list. firstMatch resolves a folder
 * case-insensitively and matches a wildcard against the folder's sorted file names. For a device
 * or CD image it matches against the TrackNN.cda names built from the table of contents instead.
 */
#include "core/platform/drives.h"

#include "core/media/cd_table_of_contents.h"
#include "core/platform/cdio_log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cdio/cdio.h>

#include <algorithm>
#include <sys/stat.h>
#include <utility>

namespace velto {

namespace {

// cdio_get_devices() returns a NULL-terminated list; the cap only guards against a list that lost its
// terminator, so the scan ends whatever the library hands back.
constexpr int maxDeviceEntries = 256;

// Gives roots one form: "/media/cd" and "/media/cd/" both become "/media/cd/".
QString withSlash(const QString& path) {
    return path.endsWith('/') ? path : path + '/';
}

// Keeps a lone "/", so "/mnt/cd//" becomes "/mnt/cd" while "/" stays "/".
QString withoutSlash(const QString& path) {
    QString p = path;
    while (p.size() > 1 && p.endsWith('/'))
        p.chop(1);
    return p;
}

// stat follows symlinks, so a link such as /dev/cdrom to a block device counts as a device node.
bool isDeviceNode(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return S_ISBLK(st.st_mode) || S_ISCHR(st.st_mode);
}

bool isCdImageFile(const QFileInfo& info) {
    return info.isFile() && isCdImagePath(info.filePath());
}

// Canonical form used to compare device names: /dev/cdrom and /dev/sr0 are one drive.
QString canonicalDevice(const QString& device) {
    // canonicalFilePath resolves symlinks and is empty for a path that does not exist; the name is
    // then kept as given and compared as text.
    const QString canonical = QFileInfo(device).canonicalFilePath();
    return canonical.isEmpty() ? device : canonical;
}

QList<QPair<QString, QString>> mountTable() {
    // An unreadable table gives no mount points, so every drive falls back to its device root.
    QFile file("/proc/self/mounts");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return detail::parseMountTable(file.readAll());
}

QString mountPointOf(const QString& device, const QList<QPair<QString, QString>>& mounts) {
    const QString wanted = canonicalDevice(device);
    // Entries such as "proc" or "tmpfs" have no leading slash and are skipped before the file
    // system is touched; the first matching mount wins.
    for (const auto& [dev, mountPoint] : mounts) {
        if (dev.startsWith('/') && canonicalDevice(dev) == wanted)
            return mountPoint;
    }
    return {};
}

QString deviceMountedAt(const QString& folder, const QList<QPair<QString, QString>>& mounts) {
    // Only a folder that is itself a mount point matches, and only when the mounted source is a
    // device node.
    const QString wanted = QFileInfo(folder).canonicalFilePath();
    for (const auto& [dev, mountPoint] : mounts) {
        if (mountPoint == wanted && isDeviceNode(dev))
            return canonicalDevice(dev);
    }
    return {};
}

// The sorted order that gives "first" its meaning: by name ignoring case, ties broken by exact case so
// the order never depends on the directory's own order.
void sortNames(QStringList& names) {
    // "b", "a", "A" sort to "A", "a", "b": "A" and "a" fold equal, then the exact compare puts 'A'
    // (65) before 'a' (97).
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
}

// Walks path one component at a time: the exact name when it exists, else the first entry (in the order
// above) whose name equals it ignoring case. Returns the real path, or "" when a component is missing.
// Only the last component may be a file or device.
QString resolveCaseInsensitive(const QString& path) {
    const bool absolute = path.startsWith('/');
    QString current = absolute ? QStringLiteral("/") : QDir::currentPath();
    const QStringList parts = path.split('/', Qt::SkipEmptyParts);
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        // "." components leave the current folder unchanged.
        if (part == ".")
            continue;
        const QString exact = withSlash(current) + part;
        // ".." is taken literally without a look-up. An exact name is preferred, so of two names
        // differing only in case, the exact one wins.
        if (part == ".." || QFileInfo::exists(exact)) {
            current = exact;
        } else {
            // Hidden and System make dot-files and device nodes candidates as well.
            QStringList entries = QDir(current).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                                          QDir::NoDotAndDotDot);
            sortNames(entries);
            const auto found = std::find_if(entries.cbegin(), entries.cend(), [&](const QString& e) {
                return e.compare(part, Qt::CaseInsensitive) == 0;
            });
            if (found == entries.cend())
                return {};
            current = withSlash(current) + *found;
        }
        // A file or device part-way along the path ends the walk with "".
        if (i + 1 < parts.size() && !QFileInfo(current).isDir())
            return {};
    }
    // For example, "/MNT/cd" on a disk holding "/mnt/CD" gives "/mnt/CD"; the result is not
    // canonicalised and may still hold "..".
    return current;
}

} // namespace

QString firstCdRomRoot(const Drives& drives, const QString& previousRoot) {
    const QStringList roots = drives.cdRomRoots();
    // With no drive, the root found earlier is kept.
    return roots.isEmpty() ? previousRoot : roots.first();
}

QString firstWildcardMatch(const QStringList& names, const QString& wildcard) {
    // The old file system knew only "*" and "?": a bracket in a name or pattern is an ordinary character.
    QString pattern = wildcard;
    // wildcardToRegularExpression reads "[...]" as a character class; "[[]" is a class holding
    // only "[", so "a[1].dat" matches only that literal name.
    pattern.replace('[', QStringLiteral("[[]"));
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern),
                                QRegularExpression::CaseInsensitiveOption);
    for (const QString& name : names) {
        if (re.match(name).hasMatch())
            return name;
    }
    return {};
}

DriveOverride parseDriveOption(const QStringList& arguments, std::FILE* errors) {
    DriveOverride result;
    QString value;
    bool missingValue = false;
    // Index 0 is the program name; value is overwritten on each occurrence, so the last --drive
    // counts.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (arg == "--drive") {
            result.given = true;
            // "--drive" as the last argument has no value to take.
            missingValue = i + 1 >= arguments.size();
            value = missingValue ? QString() : arguments[++i];
        } else if (arg.startsWith("--drive=")) {
            result.given = true;
            // 8 is the length of "--drive=".
            value = arg.mid(8);
            missingValue = value.isEmpty();
        }
    }
    if (!result.given)
        return result;

    const QString program =
        QCoreApplication::instance() ? QCoreApplication::applicationName() : QStringLiteral("velto");
    auto complain = [&](const QString& line) {
        // A null errors stream only silences the message; the result is the same.
        if (errors) {
            std::fprintf(errors, "%s\n", (program + ": " + line).toLocal8Bit().constData());
            std::fflush(errors);
        }
    };
    if (missingValue) {
        complain("--drive needs a path; running with no disc");
        // given stays true with kind None, so drives() returns no drive at all rather than
        // scanning the real ones.
        return result;
    }

    const QFileInfo info(value);
    if (!info.exists()) {
        complain(QString("--drive: \"%1\" does not exist; running with no disc").arg(value));
        return result;
    }
    // cleanPath drops "." and ".." parts and doubled slashes.
    result.path = QDir::cleanPath(info.absoluteFilePath());
    if (info.isDir()) {
        result.kind = DriveKind::Folder;
    } else if (isDeviceNode(result.path)) {
        result.kind = DriveKind::Device;
        // Canonicalised like libcdio's device names, so mount table look-ups and duplicate checks
        // see one name per drive.
        result.path = canonicalDevice(result.path);
    } else if (isCdImageFile(info)) {
        result.kind = DriveKind::CdImage;
        // The suffix is compared ignoring case but the base name exactly: "disc.bin" takes
        // "disc.CUE", not "Disc.cue"; with no match the .bin path stays.
        if (info.suffix().compare("bin", Qt::CaseInsensitive) == 0) {
            // libvlc and libcdio both read a .bin through its .cue; take the one beside it in any case.
            const QDir dir = info.absoluteDir();
            QStringList cues = dir.entryList(QDir::Files);
            // Sorted, so which .cue is taken never depends on the directory's order.
            sortNames(cues);
            for (const QString& name : cues) {
                const QFileInfo cue(dir.filePath(name));
                if (cue.suffix().compare("cue", Qt::CaseInsensitive) == 0 &&
                    cue.completeBaseName() == info.completeBaseName()) {
                    result.path = cue.absoluteFilePath();
                    break;
                }
            }
        }
    } else if (info.isFile()) {
        // Any other existing file is treated as a DVD image, opened only by the DVD engine.
        result.kind = DriveKind::DiscImage;
    } else {
        complain(QString("--drive: \"%1\" is not a disc, folder or image; running with no disc").arg(value));
        // Cleared path with kind None: running with no disc, like a missing path.
        result.path.clear();
    }
    return result;
}

SystemDrives::SystemDrives(DriveOverride driveOverride) : override_(std::move(driveOverride)) {
    // Constructing any SystemDrives installs the libcdio log handler.
    routeCdioMessagesToQtLog();
}

QList<SystemDrives::Drive> SystemDrives::drives() const {
    // The mount table is read once per call and shared by every drive built below.
    const auto mounts = mountTable();
    auto deviceDrive = [&](const QString& device) {
        const QString mountPoint = mountPointOf(device, mounts);
        // Root is the mount point when the device is mounted, else the device plus "/"; the device
        // also serves as the DVD path.
        return Drive{withSlash(mountPoint.isEmpty() ? device : mountPoint), device, device};
    };

    if (override_.given) {
        switch (override_.kind) {
        case DriveKind::None:
            return {};
        case DriveKind::Device:
            return {deviceDrive(override_.path)};
        case DriveKind::Folder:
            // The device mounted at the folder, if any, lets a mounted disc folder still reach its
            // CD device; the DVD engine opens the folder.
            return {
                Drive{withSlash(override_.path), deviceMountedAt(override_.path, mounts), override_.path}};
        case DriveKind::CdImage:
            return {Drive{withSlash(override_.path), override_.path, QString()}};
        case DriveKind::DiscImage:
            return {Drive{withSlash(override_.path), QString(), override_.path}};
        }
        return {};
    }

    QList<Drive> result;
    QStringList seen;
    char** devices = cdio_get_devices(DRIVER_DEVICE);
    // Stops at the null terminator or after maxDeviceEntries entries, whichever comes first.
    for (int i = 0; devices && i < maxDeviceEntries && devices[i]; ++i) {
        const QString device = canonicalDevice(QFile::decodeName(devices[i]));
        // Two names for one drive canonicalise alike and are listed once, at the first name's
        // position.
        if (seen.contains(device))
            continue;
        seen << device;
        result << deviceDrive(device);
    }
    if (devices)
        cdio_free_device_list(devices);
    return result;
}

QStringList SystemDrives::cdRomRoots() const {
    QStringList roots;
    // Each call rescans through drives(), so a changed disc or mount is seen.
    for (const Drive& d : drives())
        roots << d.root;
    return roots;
}

QString SystemDrives::cdDevicePath(const QString& root) const {
    const QString wanted = withSlash(root);
    // The root is given its slash before comparing, so "/media/cd" finds the drive rooted at
    // "/media/cd/".
    for (const Drive& d : drives()) {
        if (d.root == wanted)
            return d.device;
    }
    return {};
}

QString SystemDrives::dvdPath() const {
    const auto list = drives();
    // Only the first drive's DVD path is used.
    return list.isEmpty() ? QString() : list.first().dvd;
}

QString SystemDrives::firstMatch(const QString& folder, const QString& wildcard) const {
    // A device or image root such as "/dev/sr0/" resolves to the node or file itself, which the
    // branches below tell apart from a folder.
    const QString resolved = resolveCaseInsensitive(withoutSlash(folder));
    if (resolved.isEmpty())
        return {};
    const QFileInfo info(resolved);
    QStringList names;
    if (info.isDir()) {
        // QDir::Files excludes folders; System adds device nodes and other special files to the
        // candidates.
        names = QDir(resolved).entryList(QDir::Files | QDir::System);
        sortNames(names);
    } else if (isCdImageFile(info) || isDeviceNode(resolved)) {
        names = audioTrackNames(resolved);
    }
    return firstWildcardMatch(names, wildcard);
}

QStringList SystemDrives::audioTrackNames(const QString& source) {
    // Static, so it may run without a SystemDrives having installed the log handler.
    routeCdioMessagesToQtLog();
    QStringList names;
    if (const auto toc = readCdTableOfContents(source)) {
        for (const CdTrackEntry& track : toc->audioTracks())
            names << QString("Track%1.cda").arg(track.number, 2, 10, QChar('0'));
    }
    return names;
}

namespace detail {

QList<QPair<QString, QString>> parseMountTable(const QByteArray& text) {
    // Fields are separated by spaces; a space, tab, newline or backslash inside a field is written as a
    // backslash and three octal digits.
    auto decode = [](const QByteArray& field) {
        QByteArray out;
        // Decoding only shortens a field, so the input size is enough.
        out.reserve(field.size());
        for (int i = 0; i < field.size(); ++i) {
            if (field[i] == '\\') {
                const QByteArray digits = field.mid(i + 1, 3);
                bool ok = false;
                // A backslash followed by fewer than three characters is kept literally.
                const int code = digits.size() == 3 ? digits.toInt(&ok, 8) : 0;
                // "\040" parses as octal 32, a space; "\999" fails to parse in base 8, so the
                // backslash and digits are kept as they are.
                if (ok && code >= 0 && code < 256) {
                    out += char(code);
                    // Skips the three digits; the loop's increment then steps past them.
                    i += 3;
                    continue;
                }
            }
            out += field[i];
        }
        return QFile::decodeName(out);
    };
    QList<QPair<QString, QString>> result;
    for (const QByteArray& line : text.split('\n')) {
        // simplified turns every run of whitespace into one space, so tabs also separate fields.
        const QList<QByteArray> fields = line.simplified().split(' ');
        // Blank lines and lines with a single field are skipped.
        if (fields.size() < 2 || fields[0].isEmpty())
            continue;
        // Only device and mount point are kept; every line is returned in file order, duplicates
        // included, and callers take the first match.
        result.append({decode(fields[0]), decode(fields[1])});
    }
    return result;
}

} // namespace detail

} // namespace velto
