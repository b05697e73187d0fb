// Clicks on the control window's skin, run through the dispatch against fake engines, drives and windows.
#include "skinplayer/windows/control_dispatch.h"
#include "support/control_parts_rig.h"

#include <QtTest>

using namespace velto;
using namespace velto::testing;

namespace {

// Drive root for every rig; the expected Video CD paths below are built from it.
const QString kRoot = QStringLiteral("/media/cd/");
// Matches the folder the Rig constructor puts in state.vcdFolder; the expected loaded paths use
// this lower-case form while addVcdTracks lists the files under an upper-case MPEGAV folder, so
// the loaded path takes its folder from the state, not from the listed file.
const QString kVcdFolder = QStringLiteral("/media/cd/mpegav/");

struct Rig : ControlPartsRig {
    // Declared after the ControlPartsRig base, so the state, fakes, notices, builder and windows
    // it is handed are already constructed; the constructor body sets the drive paths only after
    // the dispatch exists.
    ControlDispatch dispatch{state, engine, cd, drives, notices, builder, windows};

    Rig() {
        state.cdDriveRoot = kRoot;
        state.vcdFolder = kRoot + "mpegav/";
    }
    // Lists count Video CD files with two-digit zero-padded numbers: n = 3 gives AVSEQ03.DAT and n
    // = 13 gives AVSEQ13.DAT.
    void addVcdTracks(int count) {
        for (int n = 1; n <= count; ++n)
            drives.addFile(QStringLiteral("/media/cd/MPEGAV/AVSEQ%1.DAT").arg(n, 2, 10, QLatin1Char('0')));
    }
};

} // namespace

// Each slot builds a fresh Rig, feeds key numbers or ControlDispatch constants to click(), then
// compares the ordered call logs the fakes keep with the expected lists.
class TestControlDispatch : public QObject {
    Q_OBJECT
private slots:
    // Audio CD playing or paused: the digit keys step "next"/"prev" from the shown track to the target.
    void audioCdTrackKeys_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("currentTrack");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QString>("plusTenAfter");
        const QStringList prev3{"prev", "prev", "prev"};
        const QStringList next3{"next", "next", "next"};
        // Going down costs one more prev than the gap (5 to 3 gives three), going up costs exactly
        // the gap (5 to 8 gives three next), and the shown track itself gives nothing.
        QTest::newRow("track 5, digit 3") << 526 << "5" << QList<int>{13} << prev3 << "";
        QTest::newRow("track 5, digit 8") << 526 << "5" << QList<int>{18} << next3 << "";
        // +10 then 2 targets track 12, so 12 − 5 = 7 next commands.
        QTest::newRow("track 5, +10 then 2")
            << 526 << "5" << QList<int>{21, 12} << QStringList(7, "next") << "";
        QTest::newRow("track 5, digit 5") << 526 << "5" << QList<int>{15} << QStringList{} << "";
        // A shown track of 0 sits below track 1, so digit 1 is a single next.
        QTest::newRow("track 0, digit 1") << 526 << "0" << QList<int>{11} << QStringList{"next"} << "";
        // Digit 0 after +10 means track 10, five nexts from 5, yet trackPlusTen ends as "1"
        // instead of empty as after the other digits.
        QTest::newRow("+10 then 0 keeps the flag")
            << 526 << "5" << QList<int>{21, 20} << QStringList(5, "next") << "1";
        QTest::newRow("paused CD steps too") << 529 << "5" << QList<int>{13} << prev3 << "";
        // The stopped mode 525 sends nothing, while the paused mode 529 steps like 526.
        QTest::newRow("stopped CD: no steps") << 525 << "5" << QList<int>{13} << QStringList{} << "";
    }
    void audioCdTrackKeys() {
        QFETCH(int, mode);
        QFETCH(QString, currentTrack);
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, commands);
        QFETCH(QString, plusTenAfter);
        Rig rig;
        rig.cd.modeValue = mode;
        rig.state.setCurrentCdTrackText(currentTrack);
        // Each key is its own click, so the +10 set by the first key is still there for the
        // second.
        for (int key : keys)
            rig.dispatch.click(key);
        QCOMPARE(rig.cd.commands(), commands);
        QCOMPARE(rig.state.trackPlusTen, plusTenAfter);
        // Audio CD track keys go only to the CD device; the engine must log no call.
        QVERIFY(rig.engine.calls.isEmpty());
    }

    // With the list built and +10 held, digit 3 picks the 13th file, loads it into the engine,
    // clears vcdPlusTen and swaps Paused for Playing.
    void videoCdPlusTenThenDigitLoadsTrack13() {
        Rig rig;
        rig.addVcdTracks(15);
        rig.state.vcdProbe = rig.state.vcdFolder; // list built
        rig.state.setIndicator(Indicator::Paused, true);
        rig.dispatch.click(ControlDispatch::PlusTen);
        QCOMPARE(rig.state.vcdPlusTen, QString("10"));
        rig.dispatch.click(13);
        // Exactly one engine call: the source is set, and no separate play appears in the log.
        QCOMPARE(rig.engine.calls, QStringList{"setSourceFile:" + kVcdFolder + "AVSEQ13.DAT"});
        QCOMPARE(rig.state.vcdTrackFile, kVcdFolder + "AVSEQ13.DAT");
        QVERIFY(rig.state.vcdPlusTen.isEmpty());
        QVERIFY(rig.state.indicator(Indicator::Playing));
        QVERIFY(!rig.state.indicator(Indicator::Paused));
    }

    // +10 then 7 asks for track 17 of five: no engine call, the source stays, vcdPlusTen is kept
    // and vcdTrackFile is left as the bare folder.
    void videoCdDigitWithoutMatchLeavesPlayback() {
        Rig rig;
        rig.addVcdTracks(5);
        rig.state.vcdProbe = rig.state.vcdFolder;
        rig.engine.source = kVcdFolder + "AVSEQ02.DAT";
        rig.dispatch.click(ControlDispatch::PlusTen);
        rig.dispatch.click(17); // track 17 does not exist
        QVERIFY(rig.engine.calls.isEmpty());
        QCOMPARE(rig.engine.source, kVcdFolder + "AVSEQ02.DAT");
        QCOMPARE(rig.state.vcdPlusTen, QString("10")); // kept for the next digit
        QCOMPARE(rig.state.vcdTrackFile, kVcdFolder);
    }

    void videoCdKeysNeedTheBuiltList() {
        // vcdProbe still holds a track name (a disc with 20 or more tracks, or no list yet): keys do nothing.
        Rig rig;
        rig.addVcdTracks(25);
        rig.state.vcdProbe = kVcdFolder + "AVSEQ20.DAT";
        rig.dispatch.click(13);
        QVERIFY(rig.engine.calls.isEmpty());
        // Not even the drive fake is queried, so the vcdProbe check comes before any file lookup.
        QVERIFY(rig.drives.calls.isEmpty());
    }

    void videoCdZeroKeyIsTrackTen() {
        Rig rig;
        rig.addVcdTracks(12);
        rig.state.vcdProbe = rig.state.vcdFolder;
        rig.dispatch.click(ControlDispatch::PlusTen);
        // Digit0 with +10 gives track 10, the same rule as the audio CD row "+10 then 0".
        rig.dispatch.click(ControlDispatch::Digit0);
        QCOMPARE(rig.engine.calls, QStringList{"setSourceFile:" + kVcdFolder + "AVSEQ10.DAT"});
    }

    // With a segment playing the seek bar is disabled: the skip keys leave the media alone; previous and
    // next still flash their notices.
    void disabledSeekBarBlocksSkipKeys_data() {
        // Keys 0, 1, 3 and 4 are rewind, previous, next and fast forward as the rows name them.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("notice"); // -1: none
        QTest::newRow("rewind") << 0 << -1;
        QTest::newRow("previous") << 1 << int(Notice::Previous);
        QTest::newRow("next") << 3 << int(Notice::Next);
        QTest::newRow("fast forward") << 4 << -1;
    }
    void disabledSeekBarBlocksSkipKeys() {
        QFETCH(int, key);
        QFETCH(int, notice);
        // Runs under modes 524 and 526 so the block holds whichever of the two the CD reports; 526
        // is a mode in which the audio CD rows step tracks.
        for (int mode : {524, 526}) {
            Rig rig;
            rig.engine.source = "/films/a.avi";
            rig.engine.dur = 100;
            rig.engine.pos = 50;
            rig.cd.modeValue = mode;
            rig.state.setSeekBarEnabled(false);
            // A pending Video CD of "1" shows whether the click ran on to its cancelling step,
            // which would turn it into "2".
            rig.state.videoCdPending = "1";
            rig.dispatch.click(key);
            QVERIFY2(rig.engine.calls.isEmpty(), qPrintable(rig.engine.calls.join(',')));
            QVERIFY2(rig.cd.calls.isEmpty(), qPrintable(rig.cd.calls.join(',')));
            // Each of the four notices must be showing exactly when it is the row's notice.
            for (Notice n : {Notice::Rewind, Notice::Previous, Notice::Next, Notice::FastForward})
                QCOMPARE(rig.notices.isShowing(n), int(n) == notice);
            QCOMPARE(rig.state.videoCdPending, QString("1")); // the click ended before cancelling
        }
    }

    void skipKeysOnAFileAndACd() {
        Rig rig;
        rig.engine.source = "/films/a.avi";
        rig.engine.dur = 100;
        rig.engine.pos = 50;
        rig.cd.position = 70000;
        // Rewind goes 20 back from 50 to 30 on the engine and 5000 back from 70000 on the CD
        // followed by play; fast forward's CD seek is 5000 past the same 70000.
        rig.dispatch.click(ControlDispatch::Rewind);
        rig.dispatch.click(ControlDispatch::FastForward);
        // The second engine seek, 50, is 20 past the 30 that rewind just set.
        QCOMPARE(rig.engine.calls, (QStringList{"setPosition:30", "setPosition:50"}));
        QCOMPARE(rig.cd.calls, (QStringList{"from:65000", "command:play", "from:75000", "command:play"}));
        QVERIFY(rig.notices.isShowing(Notice::Rewind));
        QVERIFY(rig.notices.isShowing(Notice::FastForward));

        rig.engine.calls.clear();
        rig.dispatch.click(ControlDispatch::Previous);
        rig.dispatch.click(ControlDispatch::Next);
        // With a file loaded and the CD not playing, previous seeks to 1 and next to the duration
        // 100.
        QCOMPARE(rig.engine.calls, (QStringList{"setPosition:1", "setPosition:100"}));

        // A playing CD steps tracks instead and the click ends.
        rig.engine.calls.clear();
        rig.cd.calls.clear();
        rig.cd.modeValue = CdDevice::ModePlaying;
        rig.dispatch.click(ControlDispatch::Previous);
        rig.dispatch.click(ControlDispatch::Next);
        QVERIFY(rig.engine.calls.isEmpty());
        QCOMPARE(rig.cd.commands(), (QStringList{"prev", "next"}));
    }

    // Play with Video CD files and no list yet puts the first file's path in vcdProbe and starts
    // the list builder's timer.
    void playStartsTheVideoCdListTimerAndKeepsIt() {
        Rig rig;
        rig.addVcdTracks(5);
        rig.dispatch.click(ControlDispatch::Play);
        QVERIFY(rig.notices.isShowing(Notice::Play));
        QCOMPARE(rig.state.vcdProbe, kVcdFolder + "AVSEQ01.DAT");
        QVERIFY(rig.builder.isActive());
        const int remaining = rig.builder.timer().remainingTime();
        rig.dispatch.click(ControlDispatch::Play);
        QVERIFY(rig.builder.isActive());
        // A second Play must not restart the timer, so its remaining time can only have shrunk.
        QVERIFY(rig.builder.timer().remainingTime() <= remaining); // not restarted
        QVERIFY(rig.engine.calls.isEmpty());
    }

    void playWithNothingChangesNothingButTheNotice() {
        Rig rig;
        rig.dispatch.click(ControlDispatch::Play);
        QVERIFY(rig.notices.isShowing(Notice::Play));
        QVERIFY(!rig.builder.isActive());
        QVERIFY(rig.engine.calls.isEmpty());
        QVERIFY(rig.cd.calls.isEmpty());
        QVERIFY(!rig.state.statusTimer.isActive());
        QVERIFY(!rig.state.indicator(Indicator::Playing));
    }

    // Only the exact casing Track01.cda under the drive root starts the audio CD; other casings do
    // not.
    void playStartsAnAudioCdOnlyUnderItsExactName_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("starts");
        QTest::newRow("Track01.cda") << "Track01.cda" << true;
        QTest::newRow("TRACK01.CDA") << "TRACK01.CDA" << false;
        QTest::newRow("track01.cda") << "track01.cda" << false;
    }
    void playStartsAnAudioCdOnlyUnderItsExactName() {
        QFETCH(QString, fileName);
        QFETCH(bool, starts);
        Rig rig;
        rig.drives.addFile(kRoot + fileName);
        rig.engine.source = "/music/a.mp3"; // a loaded file plays on as well
        rig.dispatch.click(ControlDispatch::Play);
        QCOMPARE(rig.cd.commands(), starts ? (QStringList{"open", "play"}) : QStringList());
        // cdProbe becomes "null" once the disc is started and otherwise holds the path of the file
        // found.
        QCOMPARE(rig.state.cdProbe, starts ? QString("null") : kRoot + fileName);
        // The loaded file gets one play call in every row, whatever the CD does.
        QCOMPARE(rig.engine.calls, QStringList{"play"});
        QVERIFY(rig.state.statusTimer.isActive());
        QVERIFY(rig.state.animationTimer.isActive());
        QVERIFY(rig.state.indicator(Indicator::Playing));
    }

    // A pending Video CD ("1") loads its first file and plays; the expected log has play twice
    // after setSourceFile, and pending moves on to "2".
    void playStartsAPendingVideoCdList() {
        Rig rig;
        rig.addVcdTracks(3);
        rig.state.videoCdPending = "1";
        rig.state.setIndicator(Indicator::Paused, true);
        rig.dispatch.click(ControlDispatch::Play);
        QCOMPARE(rig.engine.calls,
                 (QStringList{"setSourceFile:" + kVcdFolder + "AVSEQ01.DAT", "play", "play"}));
        QCOMPARE(rig.state.videoCdPending, QString("2"));
        QVERIFY(rig.state.indicator(Indicator::Playing));
        QVERIFY(!rig.state.indicator(Indicator::Paused));
    }

    void anyOtherClickCancelsAPendingVideoCd() {
        Rig rig;
        rig.state.videoCdPending = "1";
        // Even the None key reaches the last step of the click that turns "1" into "2".
        rig.dispatch.click(ControlDispatch::None);
        QCOMPARE(rig.state.videoCdPending, QString("2"));
    }

    void pauseSwapsTheIndicatorsOnlyWhenPlayingWasShown() {
        Rig rig;
        rig.state.animationTimer.start();
        rig.state.setIndicator(Indicator::Playing, true);
        rig.dispatch.click(ControlDispatch::Pause);
        QCOMPARE(rig.engine.calls, QStringList{"pause"});
        QCOMPARE(rig.cd.commands(), QStringList{"pause"});
        QVERIFY(!rig.state.animationTimer.isActive());
        QVERIFY(rig.state.indicator(Indicator::Paused));
        QVERIFY(!rig.state.indicator(Indicator::Playing));
        QVERIFY(rig.notices.isShowing(Notice::Pause));

        // With Playing not shown, Pause leaves Paused off.
        Rig idle;
        idle.dispatch.click(ControlDispatch::Pause);
        QVERIFY(!idle.state.indicator(Indicator::Paused));
    }

    void stopSendsItsCommandsInOrder() {
        Rig rig;
        rig.state.animationTimer.start();
        rig.state.showPlaying();
        rig.dispatch.click(ControlDispatch::Stop);
        // The CD gets stop, close, stop, stop in this order, and the engine stops and then seeks
        // to 0.
        QCOMPARE(rig.cd.commands(), (QStringList{"stop", "close", "stop", "stop"}));
        QCOMPARE(rig.engine.calls, (QStringList{"stop", "setPosition:0"}));
        QVERIFY(!rig.state.animationTimer.isActive());
        QVERIFY(!rig.state.indicator(Indicator::Playing));
        QVERIFY(rig.notices.isShowing(Notice::Stop));
    }

    void ejectClearsEverythingButTheLoopMode() {
        Rig rig;
        rig.engine.source = "/films/a.avi";
        rig.state.loopMode = "2";
        rig.state.vcdProbe = kVcdFolder;
        for (Indicator i : {Indicator::Playing, Indicator::Loop, Indicator::Segment})
            rig.state.setIndicator(i, true);
        rig.state.animationTimer.start();
        rig.state.statusTimer.start();
        rig.dispatch.click(ControlDispatch::Eject);
        // After stopping, the engine source is set to an empty path.
        QCOMPARE(rig.engine.calls, (QStringList{"stop", "setSourceFile:"}));
        QCOMPARE(rig.cd.commands(), (QStringList{"stop", "open", "eject", "close"}));
        for (Indicator i : {Indicator::Playing, Indicator::Paused, Indicator::Loop, Indicator::Segment})
            QVERIFY(!rig.state.indicator(i));
        QVERIFY(!rig.state.animationTimer.isActive());
        QVERIFY(!rig.state.statusTimer.isActive());
        QVERIFY(rig.state.vcdProbe.isEmpty());
        // loopMode is the one checked field that eject leaves as it was.
        QCOMPARE(rig.state.loopMode, QString("2"));
        QVERIFY(rig.notices.isShowing(Notice::Eject));
    }

    void windowAndFunctionKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("videoVisible");
        QTest::addColumn<QStringList>("windowCalls");
        QTest::addColumn<QStringList>("engineCalls");
        // Full screen asks the engine for display size 3 only while the video window is shown;
        // otherwise it does nothing.
        QTest::newRow("full screen, video shown")
            << 8 << true << QStringList{} << QStringList{"setDisplaySize:3"};
        QTest::newRow("full screen, video hidden") << 8 << false << QStringList{} << QStringList{};
        QTest::newRow("settings") << 9 << false << QStringList{"openSettingsPanel:info"} << QStringList{};
        QTest::newRow("file window") << 10 << false << QStringList{"openFileWindow"} << QStringList{};
        QTest::newRow("minimise") << 22 << false << QStringList{"minimiseControlWindow"} << QStringList{};
        // Close also stops the engine, and the test body checks a CD stop for it.
        QTest::newRow("close") << 23 << false << QStringList{"closeProgram"} << QStringList{"stop"};
        // Keys 39 and 40 set the window height to 1200 and 1425 twips.
        QTest::newRow("hide seek bar") << 39 << false << QStringList{"height:1200"} << QStringList{};
        QTest::newRow("show seek bar") << 40 << false << QStringList{"height:1425"} << QStringList{};
        // Badge and volume bar keys make no window or engine call through the dispatch.
        QTest::newRow("badge") << 38 << false << QStringList{} << QStringList{};
        QTest::newRow("volume bar") << 30 << false << QStringList{} << QStringList{};
    }
    void windowAndFunctionKeys() {
        QFETCH(int, key);
        QFETCH(bool, videoVisible);
        QFETCH(QStringList, windowCalls);
        QFETCH(QStringList, engineCalls);
        Rig rig;
        rig.windows.videoVisible = videoVisible;
        rig.dispatch.click(key);
        QCOMPARE(rig.windows.calls, windowCalls);
        QCOMPARE(rig.engine.calls, engineCalls);
        if (key == ControlDispatch::Close)
            QCOMPARE(rig.cd.commands(), QStringList{"stop"});
    }

    // Showing the panel ends the click before the pending Video CD is cancelled; hiding it lets
    // the click go on and cancel it.
    void extensionPanelShowEndsTheClickHideGoesOn() {
        Rig rig;
        rig.state.videoCdPending = "1";
        rig.dispatch.click(ControlDispatch::ExtensionPanel);
        QCOMPARE(rig.windows.calls, QStringList{"toggleExtensionPanel:shown"});
        QCOMPARE(rig.state.videoCdPending, QString("1"));
        rig.dispatch.click(ControlDispatch::ExtensionPanel);
        QCOMPARE(rig.windows.calls.last(), QString("toggleExtensionPanel:hidden"));
        QCOMPARE(rig.state.videoCdPending, QString("2"));
    }
};

QTEST_MAIN(TestControlDispatch)
#include "test_control_dispatch.moc"
