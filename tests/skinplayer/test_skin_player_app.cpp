// The composition root: start-up (probes, placement, splash, rewind notice, bookmark captions), the
// notices' ends (eject closes windows, a marked play notice resets the control window), the video check and
// the close key, against fake engines and drives and a settings store in a temporary folder.
#include "core/platform/drives.h"
#include "core/skin/skin_surface.h"
#include "core/text/twips.h"
#include "skinplayer/windows/control_window.h"
#include "skinplayer/windows/file_window.h"
#include "skinplayer/windows/splash_window.h"
#include "skinplayer/windows/video_window.h"
#include "support/skin_player_app_rig.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace velto;
using namespace velto::testing;

namespace {

// The fake drive root ends with a slash, so file paths are built by plain concatenation.
const QString kRoot = QStringLiteral("/media/cd/");

struct Rig : SkinPlayerAppRig {
    // Ends a notice as its 2000 ms timer would.
    void endNotice(Notice notice) {
        // A failing QVERIFY here returns only from endNotice, not from the calling test.
        NoticeWindow* w = app.notices().board().notice(noticeDesignName(notice));
        QVERIFY(w);
        w->timeoutForTest();
    }
};

} // namespace

class TestSkinPlayerApp : public QObject {
    Q_OBJECT
private slots:
    // Only the exact spelling "Track01.cda" starts the audio CD. Other letter cases do not, and
    // the presence of Track02.cda alone never does.
    void audioCdStartsOnlyUnderItsExactName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("starts");
        QTest::newRow("Track01.cda") << "Track01.cda" << true;
        QTest::newRow("TRACK01.CDA") << "TRACK01.CDA" << false;
        QTest::newRow("track01.cda") << "track01.cda" << false;
    }
    void audioCdStartsOnlyUnderItsExactName() {
        QFETCH(QString, name);
        QFETCH(bool, starts);
        Rig rig;
        rig.drives.roots = {kRoot};
        rig.drives.addFile(kRoot + name);
        rig.drives.addFile(kRoot + "Track02.cda");
        rig.app.start();
        ControlState& s = rig.app.state();
        QCOMPARE(s.cdDriveRoot, kRoot);
        QCOMPARE(rig.cd.commands(), starts ? (QStringList{"open", "play"}) : QStringList());
        // A started CD leaves cdProbe as "null" and the title as "Ready". Otherwise cdProbe keeps
        // the path that was probed.
        QCOMPARE(s.cdProbe, starts ? QString("null") : kRoot + name);
        QCOMPARE(s.titleText(), starts ? QString("Ready") : QString());
        QCOMPARE(s.statusTimer.isActive(), starts);
        QCOMPARE(s.animationTimer.isActive(), starts);
        QCOMPARE(s.indicator(Indicator::Playing), starts);
        QVERIFY(!rig.app.videoCdList().isActive());
    }

    void videoCdSchedulesItsList() {
        Rig rig;
        // Only the first root holds MPEGAV, and the probe paths come back with the folder name in
        // lower case.
        rig.drives.roots = {"/dev/sr0/", kRoot}; // the first drive wins
        rig.drives.addFile("/dev/sr0/MPEGAV/AVSEQ01.DAT");
        rig.app.start();
        ControlState& s = rig.app.state();
        QCOMPARE(s.vcdFolder, QString("/dev/sr0/mpegav/"));
        QCOMPARE(s.vcdProbe, QString("/dev/sr0/mpegav/AVSEQ01.DAT"));
        QVERIFY(rig.app.videoCdList().isActive());
        // A video CD starts the status timer but not the animation timer, and it sends nothing to
        // the CD device.
        QVERIFY(s.statusTimer.isActive());
        QVERIFY(!s.animationTimer.isActive());
        QVERIFY(rig.cd.calls.isEmpty());
    }

    void videoCdFolderKeepsItsCaseOnARealDisc() {
        // A disc folder mounted with upper-case names: the paths given to the engine and the list exist.
        QTemporaryDir disc;
        QDir(disc.path()).mkpath("MPEGAV");
        for (const char* name : {"AVSEQ01.DAT", "AVSEQ02.DAT"}) {
            QFile f(disc.path() + "/MPEGAV/" + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QTemporaryDir dir;
        SettingsStore settings(dir.path());
        FakePlayerEngine engine;
        FakeCdDevice cd;
        // SystemDrives with a folder override is pointed at the temporary folder. Here the folder
        // keeps its upper-case name in both vcdFolder and vcdProbe.
        SystemDrives drives(DriveOverride{true, DriveKind::Folder, disc.path()});
        SkinPlayerApp app(engine, cd, drives, settings);
        app.start();
        const QString folder = disc.path() + "/MPEGAV/";
        QCOMPARE(app.state().vcdFolder, folder);
        QCOMPARE(app.state().vcdProbe, folder + "AVSEQ01.DAT");
        // One tick of the video CD list fills the play list with both files in name order and
        // loads the first into the engine.
        app.videoCdList().tick();
        QCOMPARE(app.playList().rows(), (QStringList{folder + "AVSEQ01.DAT", folder + "AVSEQ02.DAT"}));
        for (const QString& row : app.playList().rows())
            QVERIFY(QFileInfo::exists(row));
        QCOMPARE(engine.source, folder + "AVSEQ01.DAT");
    }

    void noDriveLooksNowhereAndStartsNothing() {
        Rig rig;
        rig.app.start();
        ControlState& s = rig.app.state();
        QVERIFY(s.cdDriveRoot.isEmpty());
        // With no drive, the probe paths are just the bare folder name "mpegav/" and no timer
        // starts.
        QCOMPARE(s.vcdFolder, QString("mpegav/"));
        QCOMPARE(s.vcdProbe, QString("mpegav/"));
        QVERIFY(!rig.app.videoCdList().isActive());
        QVERIFY(!s.statusTimer.isActive());
        QVERIFY(rig.cd.calls.isEmpty());
    }

    void windowsAfterStart() {
        Rig rig;
        rig.app.start();
        ControlWindow* control = rig.app.controlWindow();
        QVERIFY(control && control->isVisible());
        QCOMPARE(control->objectName(), QString("Form1"));
        QCOMPARE(control->windowTitle(), QString("Velto Quorin"));
        QCOMPARE(control->size(), QSize(575, 96));
        // The shape region is non-empty and no wider than 573 pixels, two less than the window's
        // width.
        QVERIFY(!control->shapeRegion().isEmpty()); // cut from the 8-bit shape picture
        QVERIFY(control->shapeRegion().boundingRect().width() <= 573);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The window sits 1000 twips, converted to pixels, above the bottom of the screen and is
        // centred horizontally.
        QCOMPARE(control->y(), screen.height() - control->height() - twipsToPixels(1000));
        QCOMPARE(control->x(), (screen.width() - control->width()) / 2);
        QCOMPARE(control->discCell(), 5);

        // The rewind notice is loaded and hidden, its timer running to hide it again.
        NoticeWindow* rewind = rig.app.notices().board().notice("Form9");
        // Ending the rewind notice hides it but does not unload it, matching the skin table's
        // hideOnTimeout for Form9.
        QVERIFY(rewind);
        QVERIFY(!rewind->isVisible());
        QVERIFY(rewind->timer()->isActive());
        rewind->timeoutForTest();
        QVERIFY(rig.app.notices().board().notice("Form9")); // hidden, not unloaded

        // The splash closes itself after its 3000 ms.
        SplashWindow* splash = rig.app.splash();
        QVERIFY(splash && splash->isVisible());
        QCOMPARE(splash->timer().interval(), 3000);
        QVERIFY(splash->timer().isActive());
        splash->timeout();
        // QTRY_VERIFY keeps processing events until splash() is null, which allows the splash to
        // be released through the event loop.
        QTRY_VERIFY(!rig.app.splash());
    }

    void bookmarkCaptionsAtStart() {
        Rig rig;
        // Settings are stored under section "sqs" with keys "tim" and "file" per slot. The caption
        // is the file and the time joined by two spaces, and slot 1 gives "holiday.avi  12:07".
        rig.settings.write("sqs", "tim", "yx1", "12:07");
        rig.settings.write("sqs", "file", "yx1", "holiday.avi");
        rig.settings.write("sqs", "tim", "yx2", "0");
        rig.settings.write("sqs", "file", "yx2", "kept.avi"); // a file without a time stays hidden
        rig.settings.write("sqs", "tim", "yx10", "00:05");    // a time without a file shows the default
        rig.app.start();
        const BookmarkCaptions& b = rig.app.bookmarkCaptions();
        QCOMPARE(b.at(1).caption, QString("holiday.avi  12:07"));
        QVERIFY(b.at(1).visible);
        // Slot 2 has a time of "0" and stays hidden; slot 3 has no entries at all. Slot 10 has a
        // time but no file, so its caption starts with "0".
        QVERIFY(!b.at(2).visible);
        QVERIFY(!b.at(3).visible);
        QCOMPARE(b.at(10).caption, QString("0  00:05"));
        QVERIFY(b.at(10).visible);
    }

    void ejectNoticeClosesTheWindowsEvenReopened() {
        Rig rig;
        // The factory makes the settings panel as a plain QWidget, so the root's open and unload
        // steps can be tested without a real panel.
        rig.app.setSettingsPanelFactory([] { return new QWidget; });
        rig.app.start();
        rig.app.openFileWindow();
        rig.app.playList().append(QStringList{"/f/a.avi", "/f/b.avi"});
        rig.app.openSettingsPanel(false);
        rig.app.applyVideoCheck("/f/a.avi");
        QVERIFY(rig.app.isVideoWindowVisible());
        // The pending video CD flag must be cleared when the eject notice ends.
        rig.app.state().videoCdPending = "1";

        rig.app.controlWindow()->dispatch().click(ControlDispatch::Eject);
        // Closed after the eject and opened again before the notice ends: still closed at its end.
        rig.app.unloadSettingsPanel();
        rig.app.openSettingsPanel(true);
        // The engine log is cleared so that only the calls made when the notice ends are compared.
        rig.engine.calls.clear();
        rig.endNotice(Notice::Eject);

        QVERIFY(!rig.app.settingsPanel());
        QVERIFY(!rig.app.fileWindow(false));
        QVERIFY(!rig.app.videoWindow(false));
        QVERIFY(rig.app.playList().isEmpty()); // the file window's list goes with it
        QVERIFY(rig.app.state().videoCdPending.isEmpty());
        // Ending the notice stops the engine, then sets an empty source file. It also removes the
        // file window's list, the video window and the eject notice itself.
        QCOMPARE(rig.engine.calls, (QStringList{"stop", "setSourceFile:"}));
        QCOMPARE(rig.engine.surface->parentWidget(), nullptr); // the picture widget survives its window
        QVERIFY(!rig.app.notices().board().notice("Form15"));

        // The next use makes fresh windows.
        QVERIFY(rig.app.videoWindow());
        // A video window made after the eject starts again at play index 0.
        QCOMPARE(rig.app.videoWindow()->playIndex(), 0);
    }

    void markedPlayNoticeResetsTheControlWindow() {
        Rig rig;
        rig.app.start();
        ControlState& s = rig.app.state();
        // A track file, the Paused indicator and a playing CD are set up so that the reset's
        // effect on each can be seen.
        s.vcdTrackFile = "/media/cd/mpegav/AVSEQ02.DAT";
        s.setIndicator(Indicator::Paused, true);
        rig.cd.modeValue = CdDevice::ModePlaying;
        rig.cd.calls.clear();

        rig.app.notices().showPlayWithFileStartMark();
        QVERIFY(rig.app.notices().isShowing(Notice::Play));
        rig.endNotice(Notice::Play);
        QVERIFY(s.vcdTrackFile.isEmpty());
        QCOMPARE(s.titleText(), QString("Ready"));
        QVERIFY(s.indicator(Indicator::Playing));
        QVERIFY(!s.indicator(Indicator::Paused));
        QVERIFY(s.animationTimer.isActive());
        QVERIFY(s.statusTimer.isActive());
        // Because the CD reports that it is playing, the reset stops it, ejects it and closes it,
        // in that order.
        QCOMPARE(rig.cd.commands(), (QStringList{"stop", "eject", "close"}));

        // The mark belonged to that showing: the next (unmarked) play notice resets nothing.
        s.setTitleText("x");
        rig.cd.calls.clear();
        rig.app.notices().show(Notice::Play);
        rig.endNotice(Notice::Play);
        QCOMPARE(s.titleText(), QString("x"));
        QVERIFY(rig.cd.calls.isEmpty());
    }

    void markedPlayNoticeLeavesAStoppedCdAlone() {
        Rig rig;
        rig.app.start();
        // With the CD stopped, the marked play notice sends the CD device no commands.
        rig.cd.modeValue = CdDevice::ModeStopped;
        rig.app.notices().showPlayWithFileStartMark();
        rig.endNotice(Notice::Play);
        QVERIFY(rig.cd.commands().isEmpty());
    }

    void videoCheckByEnding_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("shown");
        // Both upper- and lower-case endings appear in the rows. MPG, mp2, mpa, DAT and qt show
        // the video window, while MP3, wav and an empty file do not.
        QTest::newRow("upper-case MP3") << "/m/SONG.MP3" << false;
        QTest::newRow("upper-case MPG") << "/m/FILM.MPG" << true;
        QTest::newRow("mp2") << "/m/a.mp2" << true;
        QTest::newRow("mpa") << "/m/a.mpa" << true;
        QTest::newRow("dat") << "/m/AVSEQ01.DAT" << true;
        QTest::newRow(".qt") << "/m/clip.qt" << true;
        QTest::newRow("wav") << "/m/a.wav" << false;
        QTest::newRow("nothing loaded") << "" << false;
    }
    void videoCheckByEnding() {
        QFETCH(QString, file);
        QFETCH(bool, shown);
        Rig rig;
        rig.app.applyVideoCheck(file);
        QVERIFY(rig.app.videoWindow(false)); // made hidden even for sound
        QCOMPARE(rig.app.isVideoWindowVisible(), shown);
    }

    void statusTickReachesTheVideoWindow() {
        Rig rig;
        rig.app.start();
        rig.engine.source = "/f/a.avi";
        rig.engine.dur = 125.5;
        rig.engine.pos = 62.4;
        // A status tick never creates a video window. Once one exists, 62.4 seconds is shown as
        // "01:02".
        rig.app.controlWindow()->statusTick(); // no video window yet: nothing made
        QVERIFY(!rig.app.videoWindow(false));
        rig.app.applyVideoCheck("/f/a.avi");
        rig.app.controlWindow()->statusTick();
        QCOMPARE(rig.app.videoWindow()->timeText(), QString("01:02"));
    }

    void settingsKeyOpensThePanelWithItsInformation() {
        Rig rig;
        rig.app.start();
        // Until a factory is set, the Settings key does nothing.
        rig.app.controlWindow()->dispatch().click(ControlDispatch::Settings); // no panel yet: nothing happens
        QWidget* made = nullptr;
        rig.app.setSettingsPanelFactory([&made] { return made = new QWidget; });
        QSignalSpy opened(&rig.app, &SkinPlayerApp::settingsPanelOpened);
        rig.app.controlWindow()->dispatch().click(ControlDispatch::Settings);
        QVERIFY(made && made->isVisible());
        QCOMPARE(opened.count(), 1);
        // settingsPanelOpened carries the new widget and true.
        QCOMPARE(opened.at(0).at(0).value<QWidget*>(), made);
        QCOMPARE(opened.at(0).at(1).toBool(), true);
    }

    void closeKeyEndsTheProgram() {
        Rig rig;
        rig.app.start();
        rig.app.applyVideoCheck("/f/a.avi");
        rig.cd.modeValue = CdDevice::ModePlaying;
        rig.cd.calls.clear();
        QSignalSpy quit(&rig.app, &SkinPlayerApp::quitRequested);
        // The close key requests quit once. With the CD playing it sends stop and then close,
        // stops the engine, hides both windows and removes the control surface's drag handle.
        rig.app.controlWindow()->dispatch().click(ControlDispatch::Close);
        QCOMPARE(quit.count(), 1);
        QCOMPARE(rig.cd.commands(), (QStringList{"stop", "close"}));
        QVERIFY(rig.engine.calls.contains("stop"));
        QVERIFY(!rig.app.controlWindow()->isVisible());
        QVERIFY(!rig.app.isVideoWindowVisible());
        QVERIFY(!rig.app.controlWindow()->surface()->dragInstalled());
        // A second shutdown after the close key sends no further CD commands.
        rig.app.shutdown(); // once only
        QCOMPARE(rig.cd.commands(), (QStringList{"stop", "close"}));
    }

    void menuRequestsReachTheRoot() {
        Rig rig;
        rig.app.start();
        QSignalSpy context(&rig.app, &SkinPlayerApp::contextMenuRequested);
        QSignalSpy bookmarks(&rig.app, &SkinPlayerApp::bookmarkMenuRequested);
        // A right-button press and release on the control surface, and the engine's mouseUp, each
        // raise the context menu request: two in total. Releasing Label13 on the video window
        // raises the bookmark menu at the release point.
        rig.app.controlWindow()->surface()->press(Qt::RightButton, 100, 100);
        rig.app.controlWindow()->surface()->release(Qt::RightButton, QPoint(5, 5));
        rig.app.applyVideoCheck("/f/a.avi");
        emit rig.engine.mouseUp(2, 1, 1);
        rig.app.videoWindow()->releaseKey("Label13", QPoint(7, 7));
        QCOMPARE(context.count(), 2);
        QCOMPARE(bookmarks.count(), 1);
        QCOMPARE(bookmarks.at(0).at(0).toPoint(), QPoint(7, 7));
    }
};

QTEST_MAIN(TestSkinPlayerApp)
#include "test_skin_player_app.moc"
