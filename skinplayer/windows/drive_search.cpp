/*
 * Finds files whose names match a wildcard pattern on mounted volumes, working on a worker thread.
 * mountPointsFromTable reads the mount table, giving both the roots to search and the full set of
 * mount points a walk must not cross; NameMatcher tests one name; FolderWalker walks one volume
 * depth-first and reports each folder it enters and that folder's matches, sorted by name, through
 * callbacks. DriveSearch runs one walker over the given roots on its own thread, batches the found
 * paths into progress signals posted to the UI thread, then posts finished. One stop flag, checked
 * at several points of the walk, ends the search early.
 */
#include "skinplayer/windows/drive_search.h"

#include <QFile>
#include <QMetaObject>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace velto {
namespace {

// File systems that hold no user files: kernel interfaces, memory file systems, package images.
constexpr auto kPseudoFileSystems = std::to_array<std::string_view>({
    "autofs", "binfmt_misc", "bpf", "cgroup", "cgroup2", "configfs", "debugfs", "devfs", "devpts", "devtmpfs",
    "efivarfs", "fuse.gvfsd-fuse", "fuse.lxcfs", "fuse.portal", "fusectl", "hugetlbfs", "mqueue", "nfsd",
    "nsfs", "proc", "pstore", "ramfs", "rpc_pipefs", "securityfs", "selinuxfs", "squashfs", "sysfs", "tmpfs",
    "tracefs", "usbfs",
});
// binary_search in mountPointsFromTable needs this list sorted; an entry added out of order stops
// the build.
static_assert(std::is_sorted(kPseudoFileSystems.begin(), kPseudoFileSystems.end()));

// Ancestors of the folder being read keep their descriptors open (for openat) down to this depth; deeper
// folders are opened by full path, so a very deep tree cannot use up the process's descriptors.
constexpr std::size_t kOpenAncestorDepth = 64;

// Rows are handed to the UI thread at least this often while a walk finds them, or when this many wait.
constexpr auto kReportInterval = std::chrono::milliseconds(50);
// Whichever limit is reached first sends a batch: 4096 waiting rows, or 50 ms since the last
// batch.
constexpr qsizetype kReportRows = 4096;

// The mount table escapes blanks and backslashes in paths as \ooo.
QString decodeMountField(QByteArrayView field) {
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const char c = field[i];
        // The first digit may only be 0 to 3, so the value stays within a byte: the largest, \377,
        // is 3*64 + 7*8 + 7 = 255; a backslash not followed by three such digits is kept as it is.
        if (c == '\\' && i + 3 < field.size() && field[i + 1] >= '0' && field[i + 1] <= '3' &&
            field[i + 2] >= '0' && field[i + 2] <= '7' && field[i + 3] >= '0' && field[i + 3] <= '7') {
            out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
        } else {
            out += c;
        }
    }
    // The decoded bytes are turned into text with Qt's local file-name encoding.
    return QFile::decodeName(out);
}

QByteArray readMountTable() {
    QFile file(QStringLiteral("/proc/self/mounts"));
    // An unreadable table gives empty bytes, which yield no mount points.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Folds ASCII letters only; bytes of multibyte UTF-8 characters are left as they are.
unsigned char lowerAscii(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

// Order of names within a folder: ASCII case-insensitive, then by bytes so that the order is total.
bool nameBefore(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char x = lowerAscii(static_cast<unsigned char>(a[i]));
        const unsigned char y = lowerAscii(static_cast<unsigned char>(b[i]));
        if (x != y)
            return x < y;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

} // namespace

// Each line's first three whitespace-separated fields are the device, the mount point and the
// type; lines with fewer are skipped, and only mount points that start with '/' are kept. A
// trailing newline leaves no empty line behind, since the loop ends at the table's end.
QStringList mountPointsFromTable(QByteArrayView table, bool userVolumesOnly) {
    QStringList points;
    qsizetype lineStart = 0;
    while (lineStart < table.size()) {
        qsizetype lineEnd = table.indexOf('\n', lineStart);
        if (lineEnd < 0)
            lineEnd = table.size();
        const QByteArrayView line = table.sliced(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;

        // device mount-point type options dump pass
        QByteArrayView fields[3];
        int count = 0;
        qsizetype pos = 0;
        while (count < 3 && pos < line.size()) {
            while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t'))
                ++pos;
            const qsizetype start = pos;
            while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t')
                ++pos;
            if (pos > start)
                fields[count++] = line.sliced(start, pos - start);
        }
        if (count < 3)
            continue;
        const std::string_view type(fields[2].data(), static_cast<std::size_t>(fields[2].size()));
        // With userVolumesOnly, volumes of a listed pseudo file-system type are left out.
        if (userVolumesOnly && std::binary_search(kPseudoFileSystems.begin(), kPseudoFileSystems.end(), type))
            continue;
        const QString point = decodeMountField(fields[1]);
        if (point.startsWith(u'/'))
            points.append(point);
    }
    return points;
}

// Sorted, then duplicates dropped, so a path mounted more than once is searched only once;
// std::unique only removes neighbours, which is why the sort comes first.
QStringList mountedSearchRoots() {
    QStringList roots = mountPointsFromTable(readMountTable(), true);
    std::sort(roots.begin(), roots.end());
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    return roots;
}

QStringList allMountPoints() {
    // Unfiltered and unsorted; used as the set of mount points the walker must not cross.
    return mountPointsFromTable(readMountTable(), false);
}

// Example: "*.dat" has the plain tail ".dat" and is matched by a case-folded suffix compare;
// "*1*.dat" has a '*' in its tail, and a pattern not starting with '*' does not qualify, so both
// go through a case-insensitive regular expression. "*" gives an empty suffix, which every name
// ends with.
NameMatcher::NameMatcher(const QString& pattern) {
    const QString tail = pattern.mid(1);
    const bool plainTail = std::all_of(tail.begin(), tail.end(), [](QChar c) {
        // The tail must be printable ASCII without wildcard characters, so its lowercased form has
        // one byte per character, as the byte compare in matches() needs.
        return c.unicode() >= 0x20 && c.unicode() < 0x7F && c != u'*' && c != u'?' && c != u'[' && c != u']';
    });
    if (pattern.startsWith(u'*') && plainTail) {
        suffixOnly_ = true;
        lowerSuffix_ = tail.toLower().toStdString();
    } else {
        expression_ = QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                                         QRegularExpression::CaseInsensitiveOption);
    }
}

bool NameMatcher::matches(std::string_view name) const {
    if (suffixOnly_) {
        if (name.size() < lowerSuffix_.size())
            return false;
        // The suffix is compared against the last bytes of the name, folding only ASCII letters in
        // the name.
        const std::size_t offset = name.size() - lowerSuffix_.size();
        for (std::size_t i = 0; i < lowerSuffix_.size(); ++i) {
            if (lowerAscii(static_cast<unsigned char>(name[offset + i])) !=
                static_cast<unsigned char>(lowerSuffix_[i]))
                return false;
        }
        return true;
    }
    // Names reach the expression decoded as UTF-8.
    return expression_.match(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))).hasMatch();
}

// Only a reference to the stop flag is kept, so the flag must outlive the walker.
FolderWalker::FolderWalker(const QString& pattern, const std::atomic<bool>& stop, Callbacks callbacks,
                           std::unordered_set<std::string> mountPoints)
    : matcher_(pattern), stop_(stop), callbacks_(std::move(callbacks)), mountPoints_(std::move(mountPoints)) {}

// Opens the root, notes its device and walks depth-first with an explicit stack instead of
// recursion; a sub-folder on another device or listed as a mount point is not entered. An empty or
// unopenable root gives no callbacks at all.
void FolderWalker::walk(const QString& root) {
    struct Frame {
        int fd;               // -1 once closed (deep folders)
        std::string path;     // ends with '/'
        std::vector<std::string> subfolders;
        std::size_t next = 0; // next sub-folder to walk
    };
    std::vector<Frame> stack;
    // getdents64 fills this 64 KiB buffer with many entries per call.
    std::vector<char> buffer(64 * 1024);
    std::vector<std::string> matches;
    const auto stopped = [this] { return stop_.load(std::memory_order_relaxed); };

    std::string rootPath = QFile::encodeName(root).toStdString();
    if (rootPath.empty())
        return;
    int rootFd = ::open(rootPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (rootFd < 0)
        return;
    struct stat st {};
    if (::fstat(rootFd, &st) != 0) {
        ::close(rootFd);
        return;
    }
    // Sub-folders whose device differs from the root's are skipped, so the walk stays on one file
    // system.
    const dev_t volume = st.st_dev;
    if (rootPath.back() != '/')
        rootPath += '/';

    // Reads one folder: reports it, collects and reports its matches, then queues its sub-folders.
    // Takes ownership of fd.
    const auto readFolder = [&](int fd, std::string path) {
        if (stopped()) {
            ::close(fd);
            return;
        }
        if (callbacks_.folderEntered)
            callbacks_.folderEntered(path);
        std::vector<std::string> subfolders;
        matches.clear();
        // 1. Enumerate every entry; the enumeration is done before anything is reported.
        for (;;) {
            // 0 means the listing is finished and a negative value means it failed; both end the
            // listing with whatever was read.
            const ssize_t n = ::getdents64(fd, buffer.data(), buffer.size());
            if (n <= 0)
                break;
            for (ssize_t off = 0; off < n;) {
                const auto* entry = reinterpret_cast<const struct dirent64*>(buffer.data() + off);
                off += entry->d_reclen;
                const char* name = entry->d_name;
                // Skips the "." and ".." entries.
                if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
                    continue;
                unsigned char type = entry->d_type;
                // Some file systems leave the type unknown; fstatat without following links finds
                // it, and an entry that cannot be examined is skipped.
                if (type == DT_UNKNOWN) {
                    struct stat est {};
                    if (::fstatat(fd, name, &est, AT_SYMLINK_NOFOLLOW) != 0)
                        continue;
                    type = S_ISDIR(est.st_mode) ? DT_DIR : S_ISREG(est.st_mode) ? DT_REG
                                                       : S_ISLNK(est.st_mode)   ? DT_LNK
                                                                                : DT_UNKNOWN;
                }
                if (type == DT_DIR) {
                    // Folders whose names start with '.' are never entered, although files
                    // starting with '.' can still match.
                    if (name[0] != '.')
                        subfolders.emplace_back(name);
                } else if (type == DT_REG) {
                    if (matcher_.matches(name))
                        matches.emplace_back(name);
                } else if (type == DT_LNK) {
                    struct stat target {};
                    // A symbolic link counts only when its name matches and its target is a
                    // regular file; links to folders are never followed.
                    if (matcher_.matches(name) && ::fstatat(fd, name, &target, 0) == 0 && S_ISREG(target.st_mode))
                        matches.emplace_back(name);
                }
            }
            if (stopped())
                break;
        }
        // 2. Report the matches in name order.
        std::sort(matches.begin(), matches.end(), nameBefore);
        for (const std::string& match : matches) {
            if (stopped())
                break;
            if (callbacks_.found)
                callbacks_.found(path + match);
        }
        // 3. Queue the sub-folders, walked after this folder in name order.
        std::sort(subfolders.begin(), subfolders.end(), nameBefore);
        // stack.size() is the number of frames already open, so from the 65th level down the
        // descriptor is closed at once and each child is opened by its full path.
        if (stack.size() >= kOpenAncestorDepth) {
            ::close(fd);
            fd = -1;
        }
        stack.push_back(Frame{fd, std::move(path), std::move(subfolders)});
    };

    readFolder(rootFd, rootPath);
    // The child's frame goes on top, so each folder is walked completely before its parent's next
    // sibling: depth-first, with names in nameBefore order at every level.
    while (!stack.empty() && !stopped()) {
        Frame& top = stack.back();
        if (top.next >= top.subfolders.size()) {
            if (top.fd >= 0)
                ::close(top.fd);
            stack.pop_back();
            continue;
        }
        // name refers into the top frame's vector; it is used up before readFolder pushes, because
        // a push can move the frames.
        const std::string& name = top.subfolders[top.next++];
        std::string childPath = top.path + name;
        // Mount-point entries have no trailing '/', so the check runs before the '/' is appended.
        if (mountPoints_.count(childPath) != 0)
            continue; // another volume: walked as a root of its own, or not at all
        // O_NOFOLLOW makes opening fail on a symbolic link, so links are never entered.
        const int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
        const int childFd = top.fd >= 0 ? ::openat(top.fd, name.c_str(), flags) : ::open(childPath.c_str(), flags);
        if (childFd < 0)
            continue;
        struct stat cst {};
        if (::fstat(childFd, &cst) != 0 || cst.st_dev != volume) {
            ::close(childFd);
            continue;
        }
        childPath += '/';
        readFolder(childFd, std::move(childPath)); // `top` may dangle from here on
    }
    // After a stop the loop leaves frames behind; their open descriptors are closed here.
    for (const Frame& frame : stack) {
        if (frame.fd >= 0)
            ::close(frame.fd);
    }
}

DriveSearch::DriveSearch(QObject* parent) : QObject(parent) {}

// Sets the stop flag and waits for the worker, so the thread never runs on after this object is
// gone.
DriveSearch::~DriveSearch() {
    stop_.store(true);
    if (worker_.joinable())
        worker_.join();
}

bool DriveSearch::start(const QStringList& roots, const QString& pattern) {
    // Refused while a worker is still joinable, that is, until the finished handler has joined the
    // last one.
    if (worker_.joinable())
        return false;
    stop_.store(false);
    // roots and pattern are copied into the thread, so the caller's lists may change at once.
    worker_ = std::thread([this, roots, pattern] { run(roots, pattern); });
    return true;
}

void DriveSearch::requestStop() {
    // Only sets the flag; the walk stops at its next check and finished(true) still follows.
    stop_.store(true);
}

// ---- WORKER THREAD from here: only stop_, folderObserver_ and queued calls to the UI thread. ----
void DriveSearch::run(QStringList roots, QString pattern) {
    std::unordered_set<std::string> mountPoints;
    const QByteArray table = readMountTable();
    for (const QString& point : mountPointsFromTable(table, false))
        mountPoints.insert(QFile::encodeName(point).toStdString());

    QStringList batch;
    std::string currentFolder;
    std::chrono::steady_clock::time_point lastReport{};
    // Example: with lastReport at the clock's zero, the first call sends at once; after that a
    // call sends when forced, when 4096 rows wait, or when 50 ms have passed. A batch may be empty
    // and then carries only the current folder. std::exchange hands the rows over and leaves the
    // batch empty.
    const auto report = [&](bool force) {
        const auto now = std::chrono::steady_clock::now();
        if (!force && batch.size() < kReportRows && now - lastReport < kReportInterval)
            return;
        lastReport = now;
        QMetaObject::invokeMethod(
            this,
            [this, folder = QString::fromUtf8(currentFolder), rows = std::exchange(batch, {})] {
                emit progress(folder, rows);
            },
            Qt::QueuedConnection);
    };

    FolderWalker::Callbacks callbacks;
    callbacks.folderEntered = [&](const std::string& folder) {
        currentFolder = folder;
        // With an observer the rows found so far are forced out first, so that everything found
        // before the observer hears of this folder has already been handed over.
        if (folderObserver_) {
            report(true); // an observer sees everything found before this folder already handed over
            folderObserver_(QString::fromUtf8(folder));
        } else {
            report(false);
        }
    };
    // Every path found is added to the batch, which goes out when report's limits allow.
    callbacks.found = [&](const std::string& path) {
        batch.append(QString::fromUtf8(path));
        report(false);
    };
    // One walker, with one matcher and one mount-point set, serves every root.
    FolderWalker walker(pattern, stop_, std::move(callbacks), std::move(mountPoints));
    // Roots are walked in the order given; the stop flag is checked before each.
    for (const QString& root : roots) {
        if (stop_.load())
            break;
        walker.walk(root);
    }
    // Forced, so rows still waiting are sent whatever the time or count.
    report(true);
    const bool stopped = stop_.load();
    // Queued after the last progress call to the same object, so finished arrives after every
    // progress signal; the join here frees start() to be called again from a finished handler.
    QMetaObject::invokeMethod(
        this,
        [this, stopped] {
            if (worker_.joinable())
                worker_.join(); // the worker has nothing left to do but return
            emit finished(stopped);
        },
        Qt::QueuedConnection);
}

} // namespace velto
