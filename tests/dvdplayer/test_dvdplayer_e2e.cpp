// dvdplayer end to end: the composition root on the real libvlc engine and the generated DVD (root menu with
// two buttons, down + activate enters title 2; title 2 has two chapters), driven through the skin's keys
// in-process; and the program itself started as a process: single instance, --drive with a missing path, and
// a clean end on SIGTERM.
#include "core/media/video_surface.h"
#include "core/platform/settings_store.h"
#include "core/skin/skin_surface.h"
#include "dvdplayer/app/dvd_player_app.h"
#include "dvdplayer/engine/vlc_dvd_engine.h"
#include "dvdplayer/windows/dvd_main_window.h"
#include "support/test_media.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>

using namespace velto;

namespace {

constexpr int kWaitMs = 8000;

void clickKey(SkinSurface& surface, int index) {
    const HotSpot& spot = surface.table().at(index);
    surface.press(Qt::LeftButton, (spot.left + spot.right) / 2.0, (spot.top + spot.bottom) / 2.0);
    surface.release(Qt::LeftButton, QPoint(), true);
}

QString programPath() {
    return QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/../dvdplayer/dvdplayer"))
        .absoluteFilePath();
}

// Answers the next modal message box with OK, remembering its text.
void answerNextBox(QString* text) {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
        QTimer::singleShot(20, [text] { answerNextBox(text); });
        return;
    }
    *text = box->text();
    box->button(QMessageBox::Ok)->click();
}

} // namespace

class TestDvdplayerE2e : public QObject {
    Q_OBJECT
private slots:
    void init() {
        settingsDir_.reset(new QTemporaryDir);
        settings_.reset(new SettingsStore(settingsDir_->path()));
    }

    // The disc starts in its menu; the skin's down and activate keys enter title 2; next chapter moves the
    // chapter number; eject from the skin closes the curtain again.
    void menuTitleAndChapterThroughTheSkin() {
        VlcDvdEngine engine(testing::mediaPath(QStringLiteral("dvd")));
        DvdPlayerApp app(engine, *settings_);
        QStringList reports;
        app.setReporter([&](QWidget*, const QString& text) { reports << text; });
        QVERIFY(app.start());
        QVERIFY(reports.isEmpty());
        DvdMainWindow& w = *app.mainWindow();
        SkinSurface& skin = *w.surface();

        // 1. The menu shows in the display; nothing plays a title yet, so the window is idle.
        auto* picture = qobject_cast<VideoSurface*>(w.display());
        QVERIFY(picture);
        QVERIFY(QTest::qWaitFor([&] { return !picture->currentFrame().isNull(); }, kWaitMs));
        QVERIFY(w.curtain()->isHidden());
        QVERIFY(w.isIdle());

        // 2. Down, then activate: title 2 plays and the refresh timer shows it.
        clickKey(skin, 24);
        QTest::qWait(300);
        clickKey(skin, 26);
        QVERIFY(QTest::qWaitFor([&] { return w.titleNumberLabel()->text() == QLatin1String("2"); }, kWaitMs));
        QVERIFY(!w.isIdle());
        QCOMPARE(w.titleLengthText(), QStringLiteral("00:00:08"));
        QCOMPARE(w.chapterNumberLabel()->text(), QStringLiteral("1"));

        // 3. Next chapter.
        clickKey(skin, 11);
        QVERIFY(
            QTest::qWaitFor([&] { return w.chapterNumberLabel()->text() == QLatin1String("2"); }, kWaitMs));
        QCOMPARE(w.titleNumberLabel()->text(), QStringLiteral("2"));

        // 4. Eject from the skin: the engine stops, the panel goes back to its idle look.
        clickKey(skin, 15);
        QVERIFY(!w.curtain()->isHidden());
        QVERIFY(w.isIdle());
        QVERIFY(!w.refreshTimer().isActive());
        QCOMPARE(engine.titleLengthText(), QStringLiteral("00:00:00"));
    }

    // A folder without a DVD: the no-disc box over the shown window, and the program ends after OK.
    void folderWithoutDvdReportsNoDisc() {
        VlcDvdEngine engine(testing::mediaPath(QStringLiteral("bad/no_video_ts")));
        DvdPlayerApp app(engine, *settings_);
        QSignalSpy quit(&app, &DvdPlayerApp::quitRequested);
        QString shown;
        QTimer::singleShot(0, [&] { answerNextBox(&shown); });
        QVERIFY(!app.start());
        QCOMPARE(shown, DvdPlayerApp::kNoDiscText);
        QCOMPARE(quit.count(), 1);
        QVERIFY(app.mainWindow()->isHidden());
    }

    // The program: a second start ends at once and silently; a missing --drive path is one line on stderr;
    // SIGTERM ends a running copy cleanly.
    void program() {
        const QString program = programPath();
        if (!QFileInfo::exists(program))
            QSKIP("the dvdplayer program is not built");
        QTemporaryDir runtime;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), runtime.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

        QProcess first;
        first.setProcessEnvironment(env);
        first.start(program, {QStringLiteral("--drive"), testing::mediaPath(QStringLiteral("dvd"))});
        QVERIFY(first.waitForStarted());
        // The first copy holds the lock once its lock file exists.
        QVERIFY(QTest::qWaitFor(
            [&] { return !QDir(runtime.path()).entryList({"*dvdplayer*"}, QDir::Files).isEmpty(); },
            kWaitMs));

        QProcess second;
        second.setProcessEnvironment(env);
        second.start(program, {QStringLiteral("--drive"), QStringLiteral("/nonexistent/velto-disc")});
        QVERIFY(second.waitForFinished(kWaitMs));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(second.readAllStandardError().isEmpty());
        QVERIFY(second.readAllStandardOutput().isEmpty());
        QCOMPARE(first.state(), QProcess::Running);

        ::kill(pid_t(first.processId()), SIGTERM);
        QVERIFY(first.waitForFinished(kWaitMs));
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        QCOMPARE(first.exitCode(), 0);

        // Alone, a missing path is reported in one line and the program goes on to its no-disc message.
        QProcess missing;
        missing.setProcessEnvironment(env);
        missing.start(program, {QStringLiteral("--drive"), QStringLiteral("/nonexistent/velto-disc")});
        QVERIFY(missing.waitForStarted());
        QVERIFY(QTest::qWaitFor(
            [&] {
                missingErr_ += missing.readAllStandardError();
                return missingErr_.contains('\n');
            },
            kWaitMs));
        QCOMPARE(first.state(), QProcess::NotRunning);
        QCOMPARE(missing.state(), QProcess::Running); // the message box waits for its OK
        ::kill(pid_t(missing.processId()), SIGTERM);
        QVERIFY(missing.waitForFinished(kWaitMs));
        missingErr_ += missing.readAllStandardError();
        // Exactly one line names the path (the media libraries may log on their own lines).
        int naming = 0;
        for (const QByteArray& line : missingErr_.split('\n'))
            naming += line.contains("/nonexistent/velto-disc") ? 1 : 0;
        QCOMPARE(naming, 1);
    }

private:
    std::unique_ptr<QTemporaryDir> settingsDir_;
    std::unique_ptr<SettingsStore> settings_;
    QByteArray missingErr_;
};

QTEST_MAIN(TestDvdplayerE2e)
#include "test_dvdplayer_e2e.moc"
