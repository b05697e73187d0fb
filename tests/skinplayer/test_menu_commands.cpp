// The main pop-up menu's commands where they differ from the control window's keys (stop, pause, repeat,
// mute, normal display, volume mixer, settings panel) and where they must match them without the click's
// side effects (skips blocked by a segment loop, no pending video-CD start cancelled), against fakes.
#include "skinplayer/windows/menu_commands.h"
#include "support/control_parts_rig.h"
#include "support/recording_launcher.h"

#include <QtTest>

using namespace velto;
using namespace velto::testing;

namespace {

// Builds the menu commands on the shared fakes from ControlPartsRig, so each test can check the
// engine calls, CD commands, timers, indicators and notices that one command leaves behind.
struct Rig : ControlPartsRig {
    MenuCommands menu{state, engine, cd, drives, notices, builder, windows};
    QList<QStringList> launches;
    // The recording launcher gets this flag and reports each start as failed, but every argument
    // list it is given is still recorded in launches.
    bool launcherSucceeds = false; // no volume mixer on this desktop

    Rig() {
        // play looks for CD tracks under this root, which is why the play test adds Track01.cda
        // below it.
        state.cdDriveRoot = QStringLiteral("/media/cd/");
        menu.setLauncher(recordingLauncher(launches, launcherSucceeds));
    }
    // Puts a file at 100 s of 300 s with both timers running; the skip rows derive their targets
    // from these values, for example forward 100 + 20 = 120, back 100 − 20 = 80, and next jumps to
    // the duration, 300.
    void playing() {
        engine.source = QStringLiteral("/films/holiday.avi");
        engine.pos = 100;
        engine.dur = 300;
        state.showPlaying();
        state.animationTimer.start();
        state.statusTimer.start();
    }
};

using Command = void (MenuCommands::*)();

} // namespace

class TestMenuCommands : public QObject {
    Q_OBJECT
private slots:
    // Starts from a paused, playing state so the test can show that stop clears both indicators.
    void stopSendsTheDeviceStopAndCloseOnly() {
        Rig rig;
        rig.playing();
        rig.state.setIndicator(Indicator::Paused, true);
        rig.menu.stop();
        // The CD gets exactly a stop and a close, and the engine is stopped and then rewound to 0,
        // in that order.
        QCOMPARE(rig.cd.commands(), (QStringList{"stop", "close"}));
        QCOMPARE(rig.engine.calls, (QStringList{"stop", "setPosition:0"}));
        QVERIFY(!rig.state.animationTimer.isActive());
        // Stop halts only the animation timer; the status timer keeps running after the stop.
        QVERIFY(rig.state.statusTimer.isActive());
        QVERIFY(!rig.state.indicator(Indicator::Playing));
        QVERIFY(!rig.state.indicator(Indicator::Paused));
        QVERIFY(rig.notices.isShowing(Notice::Stop));
    }

    // Even with the CD in a playing mode, pause reaches only the engine.
    void pauseLeavesTheCdAndTheIndicators() {
        Rig rig;
        rig.playing();
        rig.cd.modeValue = CdDevice::ModePlaying;
        rig.menu.pause();
        QCOMPARE(rig.engine.calls, QStringList{"pause"});
        QVERIFY(rig.cd.commands().isEmpty());
        // The Playing indicator stays lit and Paused stays off, so pause changes no indicator,
        // while the animation timer is stopped.
        QVERIFY(rig.state.indicator(Indicator::Playing));
        QVERIFY(!rig.state.indicator(Indicator::Paused));
        QVERIFY(!rig.state.animationTimer.isActive());
        QVERIFY(rig.notices.isShowing(Notice::Pause));
    }

    // The mark is the menu's own: another window may have toggled loopMode since the last menu toggle.
    void repeat_data() {
        // With a file loaded, every row flips loopMode between "1" and "2", and the returned mark
        // equals whether the new flag is "2", whatever mark was passed in; without a file the flag
        // stays as it was and the passed mark comes back.
        QTest::addColumn<bool>("fileLoaded");
        QTest::addColumn<QString>("loopBefore");
        QTest::addColumn<bool>("markBefore");
        QTest::addColumn<QString>("loopAfter");
        QTest::addColumn<bool>("markAfter");
        QTest::newRow("no file: nothing") << false << "1" << false << "1" << false;
        QTest::newRow("no file, marked: nothing") << false << "2" << true << "2" << true;
        QTest::newRow("on") << true << "1" << false << "2" << true;
        QTest::newRow("off") << true << "2" << true << "1" << false;
        QTest::newRow("flag set elsewhere, mark off") << true << "2" << false << "1" << false;
        QTest::newRow("flag cleared elsewhere, mark on") << true << "1" << true << "2" << true;
    }
    void repeat() {
        QFETCH(bool, fileLoaded);
        QFETCH(QString, loopBefore);
        QFETCH(bool, markBefore);
        QFETCH(QString, loopAfter);
        QFETCH(bool, markAfter);
        Rig rig;
        if (fileLoaded)
            rig.engine.source = QStringLiteral("/films/holiday.avi");
        rig.state.loopMode = loopBefore;
        // The Loop indicator starts in step with the flag so the last check can show that both
        // move together.
        rig.state.setIndicator(Indicator::Loop, loopBefore == "2");
        QCOMPARE(rig.menu.repeat(markBefore), markAfter);
        QCOMPARE(rig.state.loopMode, loopAfter);
        QCOMPARE(rig.state.indicator(Indicator::Loop), loopAfter == "2");
    }

    // Each row expects the returned mark to be the inverse of the mark passed in, and the engine
    // and the CD's silent flag to follow it, whatever the engine's mute state was before.
    void muteFollowsTheMarkNotTheEngine_data() {
        QTest::addColumn<bool>("markBefore");
        QTest::addColumn<bool>("engineMutedBefore");
        QTest::addColumn<bool>("on");
        QTest::newRow("mark off: mute") << false << false << true;
        QTest::newRow("mark on: sound") << true << true << false;
        // The settings panel muted the engine without touching the mark: the menu still mutes.
        QTest::newRow("muted by the panel, mark off") << false << true << true;
        QTest::newRow("sound by the panel, mark on") << true << false << false;
    }
    void muteFollowsTheMarkNotTheEngine() {
        QFETCH(bool, markBefore);
        QFETCH(bool, engineMutedBefore);
        QFETCH(bool, on);
        Rig rig;
        rig.engine.muted = engineMutedBefore;
        QCOMPARE(rig.menu.mute(markBefore), on);
        QCOMPARE(rig.engine.muted, on);
        // Mute is applied to the CD device as well as the engine.
        QCOMPARE(rig.cd.silentValue, on);
    }

    // Only the full-screen item depends on the video window: it sends its size call only while
    // that window is visible, whereas the normal item sends setDisplaySize:4 either way.
    void displaySize_data() {
        QTest::addColumn<bool>("videoVisible");
        QTest::addColumn<bool>("fullScreen"); // which item
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("full screen, window visible") << true << true << QStringList{"setDisplaySize:3"};
        QTest::newRow("full screen, window hidden") << false << true << QStringList{};
        QTest::newRow("normal, window visible") << true << false << QStringList{"setDisplaySize:4"};
        QTest::newRow("normal, window hidden") << false << false << QStringList{"setDisplaySize:4"};
    }
    void displaySize() {
        QFETCH(bool, videoVisible);
        QFETCH(bool, fullScreen);
        QFETCH(QStringList, calls);
        Rig rig;
        rig.windows.videoVisible = videoVisible;
        fullScreen ? rig.menu.fullScreen() : rig.menu.normalDisplay();
        QCOMPARE(rig.engine.calls, calls);
    }

    // While a segment loop runs (seek bar disabled) the skip items leave the media alone; previous and next
    // still flash their notices. With the bar enabled they act like the keys.
    void skips_data() {
        // The number indexes the member-pointer table built in skips, in the order forward, back,
        // previous, next.
        QTest::addColumn<int>("which"); // 0 forward, 1 back, 2 previous, 3 next
        QTest::addColumn<bool>("seekBarEnabled");
        QTest::addColumn<int>("cdMode");
        QTest::addColumn<QStringList>("engineCalls");
        QTest::addColumn<QStringList>("cdCalls");
        QTest::addColumn<QString>("notice"); // "" = none
        const QStringList none;
        // The CD's position is set to 2000 in skips, so "from:7000" is 2000 + 5000 and
        // "from:-3000" is 2000 − 5000, each followed by a play command; the engine moves 20 s the
        // same way.
        QTest::newRow("forward") << 0 << true << 524 << QStringList{"setPosition:120"}
                                 << QStringList{"from:7000", "command:play"} << "Form12";
        QTest::newRow("back") << 1 << true << 524 << QStringList{"setPosition:80"}
                              << QStringList{"from:-3000", "command:play"} << "Form9";
        // On a file, previous goes to position 1 and next goes to the duration, 300; with the CD
        // in mode 526 the same items send prev or next to the CD instead.
        QTest::newRow("previous, file")
            << 2 << true << 524 << QStringList{"setPosition:1"} << none << "Form10";
        QTest::newRow("previous, CD playing")
            << 2 << true << 526 << none << QStringList{"command:prev"} << "Form10";
        QTest::newRow("next, file") << 3 << true << 524 << QStringList{"setPosition:300"} << none << "Form11";
        QTest::newRow("next, CD playing")
            << 3 << true << 526 << none << QStringList{"command:next"} << "Form11";
        // With the seek bar disabled, forward and back change nothing and flash nothing, while
        // previous and next still show their notices in either CD mode.
        QTest::newRow("forward, loop") << 0 << false << 524 << none << none << "";
        QTest::newRow("back, loop") << 1 << false << 524 << none << none << "";
        QTest::newRow("previous, loop") << 2 << false << 526 << none << none << "Form10";
        QTest::newRow("next, loop") << 3 << false << 524 << none << none << "Form11";
    }
    void skips() {
        QFETCH(int, which);
        QFETCH(bool, seekBarEnabled);
        QFETCH(int, cdMode);
        QFETCH(QStringList, engineCalls);
        QFETCH(QStringList, cdCalls);
        QFETCH(QString, notice);
        Rig rig;
        rig.playing();
        rig.cd.modeValue = cdMode;
        rig.cd.position = 2000;
        rig.state.setSeekBarEnabled(seekBarEnabled);
        rig.state.videoCdPending = QStringLiteral("1");
        // Calling through member pointers lets one data-driven test cover all four skip items with
        // identical setup.
        const Command commands[] = {&MenuCommands::fastForward, &MenuCommands::fastBack,
                                    &MenuCommands::previous, &MenuCommands::next};
        (rig.menu.*commands[which])();
        QStringList engineCallsMade = rig.engine.calls;
        QCOMPARE(engineCallsMade, engineCalls);
        QCOMPARE(rig.cd.calls, cdCalls);
        // Each of the four skip notices must be showing exactly when its design name equals the
        // row's notice, so a row can never leave a second notice lit.
        for (Notice n : {Notice::FastForward, Notice::Rewind, Notice::Previous, Notice::Next})
            QCOMPARE(rig.notices.isShowing(n), noticeDesignName(n) == notice);
        // Unlike a click on the skin, a menu command does not cancel a video-CD list that waits to start.
        QCOMPARE(rig.state.videoCdPending, QString("1"));
    }

    // With no file and no CD track, play only flashes its notice: no engine or CD call, no timers,
    // no builder, no Playing indicator.
    void playWithNothingOnlyShowsTheNotice() {
        Rig rig;
        rig.menu.play();
        QVERIFY(rig.notices.isShowing(Notice::Play));
        QVERIFY(rig.engine.calls.isEmpty());
        QVERIFY(rig.cd.calls.isEmpty());
        QVERIFY(!rig.state.statusTimer.isActive());
        QVERIFY(!rig.state.animationTimer.isActive());
        QVERIFY(!rig.builder.isActive());
        QVERIFY(!rig.state.indicator(Indicator::Playing));
    }

    // A CD track is present and a file is loaded, so the test shows that both start: the CD is
    // opened and played, cdProbe becomes "null", and the engine gets play while its source stays
    // the file.
    void playStartsTheCdAndLeavesTheFilePlaying() {
        Rig rig;
        rig.drives.addFile("/media/cd/Track01.cda");
        rig.engine.source = QStringLiteral("/films/holiday.avi");
        rig.menu.play();
        QCOMPARE(rig.cd.commands(), (QStringList{"open", "play"}));
        QCOMPARE(rig.state.cdProbe, QString("null"));
        QCOMPARE(rig.engine.calls, QStringList{"play"});
        QCOMPARE(rig.engine.source, QString("/films/holiday.avi"));
        QVERIFY(rig.state.indicator(Indicator::Playing));
        QVERIFY(rig.state.statusTimer.isActive() && rig.state.animationTimer.isActive());
    }

    // The state is filled with loop, segment and paused marks and a video-CD probe so the test can
    // show which of them eject clears.
    void ejectEmptiesEverything() {
        Rig rig;
        rig.playing();
        rig.state.loopMode = QStringLiteral("2");
        for (Indicator i : {Indicator::Loop, Indicator::Segment, Indicator::Paused})
            rig.state.setIndicator(i, true);
        rig.state.vcdProbe = QStringLiteral("/media/cd/mpegav/");
        rig.menu.eject();
        // Eject stops the engine and then sets an empty source; the CD gets stop, open, eject and
        // close in that order.
        QCOMPARE(rig.engine.calls, (QStringList{"stop", "setSourceFile:"}));
        QCOMPARE(rig.cd.commands(), (QStringList{"stop", "open", "eject", "close"}));
        for (Indicator i : {Indicator::Playing, Indicator::Paused, Indicator::Loop, Indicator::Segment})
            QVERIFY(!rig.state.indicator(i));
        QVERIFY(!rig.state.animationTimer.isActive() && !rig.state.statusTimer.isActive());
        QVERIFY(rig.state.vcdProbe.isEmpty());
        // loopMode keeps "2" although the Loop indicator is cleared, so eject resets the display
        // without touching the repeat flag.
        QCOMPARE(rig.state.loopMode, QString("2"));
        QVERIFY(rig.notices.isShowing(Notice::Eject));
    }

    // The about opener is replaced with a counter so the test can count the calls without opening
    // a window.
    void windowsAndTools() {
        Rig rig;
        int aboutOpened = 0;
        rig.menu.setAboutOpener([&aboutOpened] { ++aboutOpened; });
        rig.menu.openFile();
        rig.menu.tools();
        rig.menu.about();
        // The settings panel shows where it is: nothing is copied into its information line.
        QCOMPARE(rig.windows.calls, (QStringList{"openFileWindow", "openSettingsPanel:plain"}));
        QCOMPARE(aboutOpened, 1);
        // A desktop without a mixer: the command asks for one and nothing else happens.
        rig.menu.volumeControl();
        // Exactly one launch is recorded, and its first program is the first mixer candidate; the
        // failed launch leaves the engine untouched.
        QCOMPARE(rig.launches.size(), 1);
        QCOMPARE(rig.launches.first().first(), volumeMixerCandidates().first().program);
        QVERIFY(rig.engine.calls.isEmpty());
    }
};

QTEST_MAIN(TestMenuCommands)
#include "test_menu_commands.moc"
