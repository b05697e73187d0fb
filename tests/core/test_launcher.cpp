/*
 * Checks launchFirstAvailable, which takes candidate programs with argument lists. It is expected
 * to start the first one that exists and can run, and to return whether any started. Names without
 * a slash are looked up on PATH. A file made in initTestCase without execute permission shows such
 * files are skipped. Two further tests check that arguments reach the program unsplit and that the
 * shipped candidate lists name no shell.
 */
#include "core/platform/launcher.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace velto;

class TestLauncher : public QObject {
    Q_OBJECT
    QTemporaryDir tmp_;
    QString notExecutable_;

private slots:
    void initTestCase() {
        QVERIFY(tmp_.isValid());
        notExecutable_ = tmp_.filePath("plain-file");
        QFile f(notExecutable_);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        // Only owner read and write are left, so the file exists but cannot run despite its #!
        // line.
        QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    }

    void firstExistingProgramStarts_data() {
        QTest::addColumn<QStringList>("programs");
        QTest::addColumn<bool>("started");
        QTest::newRow("only the last exists")
            << QStringList{"/nonexistent/velto-mixer", "velto-no-such-program", "/bin/true"} << true;
        QTest::newRow("found on PATH") << QStringList{"velto-no-such-program", "true"} << true;
        QTest::newRow("none exists") << QStringList{"/nonexistent/velto-mixer", "velto-no-such-program"}
                                     << false;
        QTest::newRow("empty list") << QStringList{} << false;
        QTest::newRow("not executable is skipped") << QStringList{"<plain>", "/bin/true"} << true;
        QTest::newRow("only a non-executable file") << QStringList{"<plain>"} << false;
    }
    void firstExistingProgramStarts() {
        QFETCH(QStringList, programs);
        QFETCH(bool, started);
        QList<LaunchCandidate> candidates;
        for (const QString& p : programs)
            candidates.append({p == "<plain>" ? notExecutable_ : p, {}});
        QCOMPARE(launchFirstAvailable(candidates), started);
    }

    // The argument list reaches the program as it is: no shell splits it or runs what it holds.
    void argumentsAreNotSeenByAShell() {
        // The name holds a space, a semicolon and $( ), which a shell would split or run as
        // commands. Only the exact file is expected to appear.
        const QString name = "a b;touch injected;$(touch injected2)";
        const QString target = tmp_.filePath(name);
        QVERIFY(launchFirstAvailable({{"velto-no-such-program", {}}, {"touch", {target}}}));
        // QTRY_VERIFY waits, since touch runs on its own after launchFirstAvailable returns.
        QTRY_VERIFY(QFileInfo::exists(target));
        QVERIFY(!QFileInfo::exists(tmp_.filePath("a")));
        // injected and injected2 are looked for in the current folder, where a touch run by a
        // shell would create them.
        QVERIFY(!QFileInfo::exists("injected") && !QFileInfo::exists("injected2"));
    }

    // The tools are named plainly and looked up on PATH; none is a shell that could run a command text.
    void toolListsStartNoShell() {
        const QStringList shells{"sh", "bash", "dash", "zsh", "x-terminal-emulator", "xterm"};
        const auto lists = {volumeMixerCandidates(), systemInformationCandidates()};
        for (const auto& list : lists) {
            QVERIFY(!list.isEmpty());
            for (const LaunchCandidate& c : list) {
                // A slash would mean a fixed path instead of a PATH lookup, and no argument may
                // start with -c, the option through which shells take a command text.
                QVERIFY2(!c.program.contains('/') && !shells.contains(c.program), qPrintable(c.program));
                for (const QString& arg : c.arguments)
                    QVERIFY2(!arg.startsWith("-c"), qPrintable(arg));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestLauncher)
#include "test_launcher.moc"
