// SingleInstance: tells a program whether another copy of it already runs, before it shows anything.
// One lock file per program name in the user's runtime folder (XDG_RUNTIME_DIR, else the temporary
// folder); the lock lives as long as this object. A lock left behind by a copy that was killed is taken
// over: it names a process that no longer runs.
#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace velto {

class SingleInstance {
public:
    // folder: where the lock file goes; empty = the user's runtime folder.
    explicit SingleInstance(const QString& programName, const QString& folder = QString());
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // False only when another running copy holds the lock. When the lock cannot be made at all (no
    // writable folder), the program is let run: a missing lock must not stop the player from starting.
    bool isOnlyInstance() const { return onlyInstance_; }

    QString lockFilePath() const { return path_; }

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
    bool onlyInstance_ = true;
};

} // namespace velto
