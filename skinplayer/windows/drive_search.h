// Search of all drives for one file type: the file window's "开始搜索".
//
// "All drives" are the mounted volumes that hold user files (pseudo file systems such as proc, sysfs,
// cgroup or tmpfs left out), in path order. Each is walked depth first: a folder's matching files (sorted by
// name, case-insensitively, as the old platform's file system returned them), then its sub-folders in the
// same order. The walk never enters another mounted volume, never follows a symbolic link to a folder and
// never enters a folder whose name begins with "."; so a link loop cannot trap it. Names are matched against
// a wildcard pattern case-insensitively; only regular files (or links to them) are found.
//
// FolderWalker is the synchronous walk (also run by the bench CLI). DriveSearch runs it on a worker thread
// and hands rows to the UI thread in batches, in walk order.
#pragma once

#include <QObject>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_set>

namespace velto {

// Mount points of a mount table in the format of /proc/self/mounts (octal escapes decoded), in table order.
// `userVolumesOnly` leaves out pseudo and memory file systems.
QStringList mountPointsFromTable(QByteArrayView table, bool userVolumesOnly);

// The roots "all drives" stands for: the user volumes of /proc/self/mounts, each once, sorted by path.
QStringList mountedSearchRoots();
// Every mount point of /proc/self/mounts (the walk does not cross into any of them).
QStringList allMountPoints();

// Case-insensitive wildcard match of a file name given as raw bytes (UTF-8 on this platform).
class NameMatcher {
public:
    explicit NameMatcher(const QString& pattern);
    bool matches(std::string_view name) const;

private:
    // "*.ext" with a plain ASCII tail is compared byte-wise; anything else goes through the expression.
    bool suffixOnly_ = false;
    std::string lowerSuffix_;
    QRegularExpression expression_;
};

// The depth-first walk of one root at a time. Not thread-affine: it runs on whichever thread calls it.
class FolderWalker {
public:
    struct Callbacks {
        // A folder is about to be read; `folder` ends with '/'.
        std::function<void(const std::string& folder)> folderEntered;
        // A matching file, full path.
        std::function<void(const std::string& path)> found;
    };

    // `stop` is polled before every folder and every entry; once it is set the walk returns promptly.
    // `mountPoints` (without trailing '/') are never entered except as the root of a walk.
    FolderWalker(const QString& pattern, const std::atomic<bool>& stop, Callbacks callbacks,
                 std::unordered_set<std::string> mountPoints = {});

    // Walks `root` (a folder path; a trailing '/' is optional). A root that cannot be read adds nothing.
    void walk(const QString& root);

private:
    NameMatcher matcher_;
    const std::atomic<bool>& stop_;
    Callbacks callbacks_;
    std::unordered_set<std::string> mountPoints_;
};

// Runs the walk of all roots on a worker thread.
//
// THREADING: start(), requestStop(), the signals and the destructor belong to the UI thread. The worker
// touches nothing of this object but the stop flag and the observer; it posts its results to the UI thread
// with queued calls, so progress() and finished() are always delivered there, in walk order, finished() last.
class DriveSearch : public QObject {
    Q_OBJECT
public:
    explicit DriveSearch(QObject* parent = nullptr);
    ~DriveSearch() override; // stops the walk and waits for the worker

    // Starts a walk of `roots` for `pattern`; returns false (and does nothing) while a walk is still running.
    bool start(const QStringList& roots, const QString& pattern);
    // The walk ends at its next check; the rows already posted stay delivered.
    void requestStop();
    bool isRunning() const { return worker_.joinable(); }

    // Observer called ON THE WORKER THREAD before each folder is read, after the rows found so far and that
    // folder were posted to the UI thread (tests use it to hold the walk at a known point). Set it only
    // while no walk runs.
    void setFolderObserver(std::function<void(const QString& folder)> observer) {
        folderObserver_ = std::move(observer);
    }

signals:
    // The folder being walked and the rows found since the last report (possibly none).
    void progress(const QString& folder, const QStringList& rows);
    // The walk ended; `stopped` when requestStop() cut it short.
    void finished(bool stopped);

private:
    void run(QStringList roots, QString pattern);

    std::thread worker_;
    std::atomic<bool> stop_{false};
    std::function<void(const QString&)> folderObserver_;
};

} // namespace velto
