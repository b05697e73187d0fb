/*
 * Checks that ScreenSaverInhibitor asks a desktop screen-saver service over D-Bus to hold off
 * while it lives, releases that hold when destroyed, and stays inactive when there is no bus or no
 * service. The tests run against a private dbus-daemon that is started by whichever test first
 * needs it, shared through address_, and terminated in cleanupTestCase. A FakeScreenSaver exported
 * on its own thread records every Inhibit and UnInhibit call under a mutex, so the test thread can
 * read the record. Order matters: noSessionBusDoesNothing must run before anything makes the
 * process's default session-bus connection.
 */
#include "core/platform/screen_saver_inhibitor.h"

#include <QDBusConnection>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QtTest>

#include <memory>

using namespace velto;

// A screen-saver service as a desktop provides it. It answers on its own thread, as a real service runs in
// its own process: the inhibitor's blocking call on the test's thread would otherwise wait for itself.
class FakeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    // Returns a copy taken under the lock, because the slots append from the service thread while
    // the test thread reads.
    QStringList calls() const {
        QMutexLocker lock(&mutex_);
        return calls_;
    }

public slots:
    uint Inhibit(const QString& application, const QString& reason) {
        QMutexLocker lock(&mutex_);
        calls_ << "Inhibit:" + application + "|" + reason;
        // A fixed cookie lets the test check that the inhibitor's UnInhibit hands back exactly the
        // value Inhibit returned.
        return 42;
    }
    void UnInhibit(uint cookie) {
        QMutexLocker lock(&mutex_);
        calls_ << "UnInhibit:" + QString::number(cookie);
    }

private:
    // Mutable so that the const calls() can still lock it.
    mutable QMutex mutex_;
    QStringList calls_;
};

class TestScreenSaverInhibitor : public QObject {
    Q_OBJECT
    QProcess daemon_;
    QString address_;

    // A private session bus of our own, so the test neither needs nor touches the user's.
    bool startBus() {
        const QString program = QStandardPaths::findExecutable("dbus-daemon");
        if (program.isEmpty())
            return false;
        // --print-address=1 makes the daemon write its address as the first line on stdout.
        // --nofork keeps it as this QProcess's own child, so cleanupTestCase can terminate it.
        daemon_.start(program, {"--session", "--nofork", "--print-address=1"});
        if (!daemon_.waitForStarted(5000))
            return false;
        // Waits until a whole line has arrived, allowing up to 5 s for each read. If nothing
        // comes, readLine gives an empty string and startBus reports failure.
        while (!daemon_.canReadLine() && daemon_.waitForReadyRead(5000)) {
        }
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        return !address_.isEmpty();
    }

private slots:
    // Runs first: the process's session-bus connection is made once, here without an address.
    void noSessionBusDoesNothing() {
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        auto inhibitor = std::make_unique<ScreenSaverInhibitor>();
        QVERIFY(!inhibitor->isActive());
        inhibitor.reset();
        // A named connection that was never opened, so the inhibitor is handed an unconnected bus.
        ScreenSaverInhibitor onADeadConnection("video", QDBusConnection("velto-never-connected"));
        QVERIFY(!onADeadConnection.isActive());
    }

    void busWithoutServiceDoesNothing() {
        // Reuses the daemon if an earlier test started one; otherwise tries to start it now.
        if (!address_.isEmpty() || startBus()) {
            const QDBusConnection bus = QDBusConnection::connectToBus(address_, "velto-client-plain");
            QVERIFY(bus.isConnected());
            ScreenSaverInhibitor inhibitor("video", bus);
            QVERIFY(!inhibitor.isActive());
            QDBusConnection::disconnectFromBus("velto-client-plain");
        } else {
            QSKIP("no dbus-daemon to start a private bus");
        }
    }

    void inhibitsWhileAlive_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("freedesktop path") << "/org/freedesktop/ScreenSaver";
        QTest::newRow("short path only") << "/ScreenSaver";
    }
    void inhibitsWhileAlive() {
        QFETCH(QString, path);
        if (address_.isEmpty() && !startBus())
            QSKIP("no dbus-daemon to start a private bus");

        QThread serviceThread;
        auto* saver = new FakeScreenSaver;
        saver->moveToThread(&serviceThread);
        // The saver now lives on serviceThread and is deleted there once the thread finishes, so
        // the test never deletes it directly.
        connect(&serviceThread, &QThread::finished, saver, &QObject::deleteLater);
        serviceThread.start();
        QDBusConnection service = QDBusConnection::connectToBus(address_, "velto-service");
        // ExportAllSlots exposes Inhibit and UnInhibit. The data rows show the service is found
        // under either object path.
        QVERIFY(service.registerObject(path, saver, QDBusConnection::ExportAllSlots));
        QVERIFY(service.registerService("org.freedesktop.ScreenSaver"));

        const QDBusConnection bus = QDBusConnection::connectToBus(address_, "velto-client");
        // The application name becomes the first Inhibit argument, as the expected
        // "Inhibit:skinplayer|video" shows.
        QCoreApplication::setApplicationName("skinplayer");
        {
            ScreenSaverInhibitor inhibitor("video", bus);
            QVERIFY(inhibitor.isActive());
            QCOMPARE(saver->calls(), QStringList{"Inhibit:skinplayer|video"});
        }
        // The inhibitor's destructor runs at the closing brace above. QTRY polls because UnInhibit
        // is recorded on the service thread and may land after the scope has ended.
        QTRY_COMPARE(saver->calls(), (QStringList{"Inhibit:skinplayer|video", "UnInhibit:42"}));

        // Everything is torn down so that the next data row can register the same service name,
        // path and connection names again.
        service.unregisterService("org.freedesktop.ScreenSaver");
        service.unregisterObject(path);
        QDBusConnection::disconnectFromBus("velto-client");
        QDBusConnection::disconnectFromBus("velto-service");
        serviceThread.quit();
        serviceThread.wait();
    }

    void cleanupTestCase() {
        if (daemon_.state() != QProcess::NotRunning) {
            daemon_.terminate();
            daemon_.waitForFinished(5000);
        }
    }
};

QTEST_GUILESS_MAIN(TestScreenSaverInhibitor)
#include "test_screen_saver_inhibitor.moc"
