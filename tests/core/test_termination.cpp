/*
 * Checks TerminationWatcher, which turns SIGTERM and SIGINT into its terminationRequested signal,
 * carrying the signal number, and ends the event loop with exit code 0. Only one watcher at a time
 * installs the handlers; destroying it restores the handlers that were there before, and a later
 * watcher can install them again.
 */
#include "core/platform/termination.h"

#include <QSignalSpy>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <csignal>
#include <unistd.h>

using namespace velto;

class TestTermination : public QObject {
    Q_OBJECT
private slots:
    void signalQuitsTheEventLoop_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void signalQuitsTheEventLoop() {
        QFETCH(int, signalNumber);
        // A shown window, as in the programs: quitting must not wait for anything from it.
        QWidget window;
        window.show();
        TerminationWatcher watcher;
        QVERIFY(watcher.isInstalled());
        QSignalSpy spy(&watcher, &TerminationWatcher::terminationRequested);
        // The zero timer fires only once exec is running, so the signal arrives while a live loop
        // is there to quit.
        QTimer::singleShot(0, [signalNumber] { ::kill(::getpid(), signalNumber); });
        // Only a failing build gets here: the loop would otherwise run forever.
        QTimer::singleShot(20000, [] { QCoreApplication::exit(1); });
        // Exit code 0 means the watcher ended the loop; the 20 s fallback would exit with 1.
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toInt(), signalNumber);
    }

    void onlyOneWatcherOwnsTheHandlers() {
        TerminationWatcher first(false);
        TerminationWatcher second(false);
        QVERIFY(first.isInstalled());
        // The second watcher finds the handlers already taken and reports that it did not install.
        QVERIFY(!second.isInstalled());
    }

    void previousHandlersComeBack() {
        struct sigaction before {};
        ::sigaction(SIGTERM, nullptr, &before);
        {
            TerminationWatcher watcher(false);
            struct sigaction during {};
            ::sigaction(SIGTERM, nullptr, &during);
            // Installation is seen by comparing the SIGTERM handler before and during the
            // watcher's life.
            QVERIFY(during.sa_handler != before.sa_handler);
        }
        struct sigaction after {};
        ::sigaction(SIGTERM, nullptr, &after);
        QVERIFY(after.sa_handler == before.sa_handler);
        // A new watcher after the old one is gone works again.
        TerminationWatcher again(false);
        QVERIFY(again.isInstalled());
        QSignalSpy spy(&again, &TerminationWatcher::terminationRequested);
        ::kill(::getpid(), SIGINT);
        // spy.wait runs an event loop, up to 20 s, so that the watcher can emit its signal.
        QVERIFY(spy.wait(20000));
        QCOMPARE(spy.first().first().toInt(), int(SIGINT));
    }
};

QTEST_MAIN(TestTermination)
#include "test_termination.moc"
