#include "core/platform/single_instance.h"

#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace velto;

namespace {

// A second process that takes the lock of "skinplayer" in folder, tells the parent through a pipe and
// then waits to be killed. Only async-safe calls and QLockFile run in the child.
pid_t startLockHolder(const QString& folder) {
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ready[0]);
        SingleInstance holder("skinplayer", folder);
        const char answer = holder.isOnlyInstance() ? '1' : '0';
        if (::write(ready[1], &answer, 1) != 1)
            ::_exit(2);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char answer = 0;
    const bool told = pid > 0 && ::read(ready[0], &answer, 1) == 1 && answer == '1';
    ::close(ready[0]);
    if (!told && pid > 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        return -1;
    }
    return pid;
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void secondOwnerInOneProcessIsRefused() {
        QTemporaryDir dir;
        {
            SingleInstance first("skinplayer", dir.path());
            QVERIFY(first.isOnlyInstance());
            QVERIFY(QFileInfo::exists(first.lockFilePath()));
            SingleInstance second("skinplayer", dir.path());
            QVERIFY(!second.isOnlyInstance());
            // Each program has its own lock.
            SingleInstance other("dvdplayer", dir.path());
            QVERIFY(other.isOnlyInstance());
        }
        // The lock goes with its owner: the next start runs.
        SingleInstance next("skinplayer", dir.path());
        QVERIFY(next.isOnlyInstance());
    }

    void runningProcessBlocksAndKilledOneDoesNot() {
        QTemporaryDir dir;
        const pid_t holder = startLockHolder(dir.path());
        QVERIFY(holder > 0);
        {
            SingleInstance second("skinplayer", dir.path());
            QVERIFY(!second.isOnlyInstance());
        }
        // Killed without a chance to clean up: its lock file stays behind, naming a process that is gone.
        ::kill(holder, SIGKILL);
        ::waitpid(holder, nullptr, 0);
        SingleInstance afterKill("skinplayer", dir.path());
        QVERIFY(QFileInfo::exists(afterKill.lockFilePath()));
        QVERIFY(afterKill.isOnlyInstance());
    }

    // A lock from a live owner stays valid however old it is: a player may run for days.
    void oldLockOfLiveOwnerStillCounts() {
        QTemporaryDir dir;
        SingleInstance first("skinplayer", dir.path());
        QFile lockFile(first.lockFilePath());
        QVERIFY(lockFile.open(QIODevice::ReadWrite));
        QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addDays(-3),
                                     QFileDevice::FileModificationTime));
        lockFile.close();
        SingleInstance second("skinplayer", dir.path());
        QVERIFY(!second.isOnlyInstance());
    }

    void noWritableFolderLetsTheProgramRun() {
        SingleInstance instance("skinplayer", "/proc/velto-no-such-folder");
        QVERIFY(instance.isOnlyInstance());
    }

    void defaultFolderIsUsable() {
        SingleInstance first("velto-test-single-instance");
        SingleInstance second("velto-test-single-instance");
        QVERIFY(first.isOnlyInstance());
        QVERIFY(!second.isOnlyInstance());
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
