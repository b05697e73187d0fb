#include "core/platform/single_instance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace velto {

namespace {

QString lockFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        folder = QDir::tempPath();
    return folder;
}

} // namespace

SingleInstance::SingleInstance(const QString& programName, const QString& folder)
    : path_(QDir(folder.isEmpty() ? lockFolder() : folder).filePath("velto-" + programName + ".lock")),
      lock_(std::make_unique<QLockFile>(path_)) {
    // A player runs for hours: the lock must never count as stale by its age, only because the process
    // it names has gone (QLockFile checks that itself).
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0))
        return;
    onlyInstance_ = lock_->error() != QLockFile::LockFailedError;
}

SingleInstance::~SingleInstance() = default;

} // namespace velto
