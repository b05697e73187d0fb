// The DVD main window's skin dispatch and command catalogue, on the fake engine with recording stand-ins for
// the lists, the bookmark menu and the window modes.
#include "core/skin/volume_staircase.h"
#include "dvdplayer/dvd_app_rig.h"
#include "dvdplayer/windows/dvd_commands.h"
#include "dvdplayer/windows/dvd_notices.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QtTest>

using namespace velto;
using namespace velto::testing;

Q_DECLARE_METATYPE(velto::DvdSource)

class TestDvdCommands : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { flushDeletes(); }

    // Pressing the skin's background leaves pressedButton at -1: nothing runs and the window stays put.
    void backgroundPressDoesNothing() {
        DvdAppRig rig;
        rig.window().move(40, 50);
        const QPoint before = rig.window().pos();
        // In the picture area, away from every hot spot; then on the panel beside the labels.
        for (const QPointF at : {QPointF(3000, 2000), QPointF(1200, 5700)}) {
            rig.surface().hover(at.x(), at.y());
            rig.surface().press(Qt::LeftButton, at.x(), at.y());
            QCOMPARE(rig.surface().pressedButton(), -1);
            QVERIFY(rig.surface().drawnPressed().isEmpty());
            rig.surface().release(Qt::LeftButton, QPoint(), true);
        }
        QVERIFY(!rig.surface().dragInstalled());
        QVERIFY(rig.engine.calls.isEmpty());
        QVERIFY(rig.log.isEmpty());
        QCOMPARE(rig.window().pos(), before);
    }

    // A press on the play key released elsewhere on the skin still plays: the click carries the press's
    // index. Driven through real mouse events on the skin picture.
    void pressIndexDispatchedWhenReleasedElsewhere() {
        DvdAppRig rig;
        rig.window().show();
        SkinSurface& surface = rig.surface();
        const QPoint playKey(twipsToPixels((1785 + 2625) / 2), twipsToPixels((5910 + 6075) / 2));
        const QPoint elsewhere(twipsToPixels(3000), twipsToPixels(2000));
        QTest::mousePress(&surface, Qt::LeftButton, {}, playKey);
        QCOMPARE(surface.pressedButton(), 10);
        QTest::mouseRelease(&surface, Qt::LeftButton, {}, elsewhere);
        QCOMPARE(rig.engine.calls, QStringList{"playDisc"});
        QVERIFY(rig.window().refreshTimer().isActive());
        QVERIFY(rig.window().playMark()->isVisibleTo(&rig.window()));
        QVERIFY(rig.window().curtain()->isHidden());
    }

    // Keys with one plain engine call each.
    void plainKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("snapshot") << 21 << QStringList{"takeSnapshot"};
        QTest::newRow("menu left") << 22 << QStringList{"menuLeft"};
        QTest::newRow("menu up") << 23 << QStringList{"menuUp"};
        QTest::newRow("menu down") << 24 << QStringList{"menuDown"};
        QTest::newRow("menu right") << 25 << QStringList{"menuRight"};
        QTest::newRow("activate") << 26 << QStringList{"menuActivate"};
        QTest::newRow("menu return") << 27 << QStringList{"menuReturn"};
        QTest::newRow("zoom in") << 30 << QStringList{"pointerMode:1"};
        QTest::newRow("volume bar entry never runs anything") << 40 << QStringList{};
    }
    void plainKeys() {
        QFETCH(int, key);
        QFETCH(QStringList, calls);
        DvdAppRig rig;
        rig.app.commands().dispatchSkin(key);
        QCOMPARE(rig.engine.calls, calls);
        QVERIFY(rig.log.isEmpty());
    }

    // Transport keys: each flashes its own notice before its engine call.
    void transportKeysFlashTheirNoticeFirst_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("fast rewind") << 8 << "Form6" << QStringList{"scanBackward:5"};
        QTest::newRow("previous chapter") << 9 << "Form7" << QStringList{"previousChapter"};
        QTest::newRow("play") << 10 << "Form5" << QStringList{"playDisc"};
        QTest::newRow("next chapter") << 11 << "Form8" << QStringList{"nextChapter"};
        QTest::newRow("fast forward") << 12 << "Form9" << QStringList{"scanForward:5"};
        QTest::newRow("pause") << 13 << "Form10" << QStringList{"pauseDisc"};
        QTest::newRow("stop") << 14 << "Form11" << QStringList{"stopDisc"};
        QTest::newRow("eject") << 15 << "Form12" << QStringList{"stopDisc", "ejectDisc"};
    }
    void transportKeysFlashTheirNoticeFirst() {
        QFETCH(int, key);
        QFETCH(QString, notice);
        QFETCH(QStringList, calls);
        DvdAppRig rig;
        rig.clickKey(key);
        QCOMPARE(rig.engine.calls, calls);
        for (const QString& call : calls) {
            const QString name = call.section(':', 0, 0);
            QVERIFY2(rig.engine.noticesAtCall.value(name) == QStringList{notice}, qPrintable(name));
        }
        NoticeWindow* shown = rig.app.notices().board().notice(notice);
        QVERIFY(shown && shown->isVisible() && shown->timer()->isActive());
    }

    // The marks and the refresh timer follow play, pause and stop.
    void marksAndTimerFollowTransport() {
        DvdAppRig rig;
        DvdMainWindow& w = rig.window();
        auto state = [&] {
            return QStringLiteral("%1%2%3")
                .arg(w.playMark()->isHidden() ? '-' : 'P')
                .arg(w.pauseMark()->isHidden() ? '-' : 'W')
                .arg(w.refreshTimer().isActive() ? 'T' : '-');
        };
        rig.clickKey(10);
        QCOMPARE(state(), QStringLiteral("P-T"));
        rig.clickKey(13);
        QCOMPARE(state(), QStringLiteral("-W-"));
        rig.clickKey(10);
        QCOMPARE(state(), QStringLiteral("P-T"));
        rig.clickKey(14);
        QCOMPARE(state(), QStringLiteral("---"));
    }

    // The curtain opens only when play comes from the skin.
    void playFromStripLeavesTheCurtain() {
        DvdAppRig rig;
        rig.window().setCurtainVisible(true);
        rig.app.commands().play(DvdSource::Strip);
        QVERIFY(!rig.window().curtain()->isHidden());
        rig.app.commands().play(DvdSource::Skin);
        QVERIFY(rig.window().curtain()->isHidden());
    }

    // A failing PlayDisc still shows its notice and runs the rest of the command.
    void failingPlayRunsTheRest() {
        DvdAppRig rig;
        rig.engine.startResult = DvdStartResult::NoDiscInDrive;
        rig.clickKey(10);
        QVERIFY(rig.app.notices().isShowing(DvdNotice::Play));
        QVERIFY(rig.window().refreshTimer().isActive());
        QVERIFY(!rig.window().playMark()->isHidden());
    }

    // Zoom out while PointerMode is 0 keeps it at 0; after zoom in it becomes 2.
    void zoom_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<int>("mode");
        QTest::newRow("out at normal") << QList<int>{31} << QStringList{"pointerMode:0"} << 0;
        QTest::newRow("in then out") << QList<int>{30, 31} << QStringList{"pointerMode:1", "pointerMode:2"}
                                     << 2;
        QTest::newRow("out twice after in")
            << QList<int>{30, 31, 31} << QStringList{"pointerMode:1", "pointerMode:2", "pointerMode:2"} << 2;
    }
    void zoom() {
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, writes);
        QFETCH(int, mode);
        DvdAppRig rig;
        for (int key : keys)
            rig.clickKey(key);
        QCOMPARE(rig.engine.calls, writes);
        QCOMPARE(rig.engine.pointer, mode);
    }

    // While idle, restart does nothing; playing, it starts chapter 1.
    void restartNeedsATitle() {
        DvdAppRig rig;
        rig.clickKey(16);
        QVERIFY(rig.engine.calls.isEmpty());
        rig.showPlaying();
        rig.clickKey(16);
        QCOMPARE(rig.engine.calls, QStringList{"playChapter:1"});
    }

    // The disc menu opens in every case; the return pictures and menu mode only when a title was playing.
    void discMenu_data() {
        QTest::addColumn<DvdSource>("source");
        QTest::addColumn<bool>("playing");
        QTest::addColumn<bool>("skinReturn");
        QTest::addColumn<bool>("stripReturn");
        QTest::addColumn<bool>("barReturn");
        QTest::newRow("skin, idle") << DvdSource::Skin << false << false << false << false;
        QTest::newRow("skin, playing") << DvdSource::Skin << true << true << true << false;
        QTest::newRow("strip, playing") << DvdSource::Strip << true << false << true << false;
        QTest::newRow("bar, playing") << DvdSource::Bar << true << false << false << true;
        QTest::newRow("bar, idle") << DvdSource::Bar << false << false << false << false;
    }
    void discMenu() {
        QFETCH(DvdSource, source);
        QFETCH(bool, playing);
        QFETCH(bool, skinReturn);
        QFETCH(bool, stripReturn);
        QFETCH(bool, barReturn);
        DvdAppRig rig;
        if (playing)
            rig.showPlaying();
        rig.app.commands().discMenu(source);
        QStringList expected{"showDiscMenu:3"};
        if (playing)
            expected << "menuModeOn";
        QCOMPARE(rig.engine.calls, expected);
        QCOMPARE(rig.window().isSkinReturnPictureVisible(), skinReturn);
        QCOMPARE(rig.modes->stripReturn, stripReturn);
        QCOMPARE(rig.modes->barReturn, barReturn);
    }

    // Leaving the disc menu: nothing while idle; the skin's picture hides both, the strip's only itself.
    void returnFromMenu_data() {
        QTest::addColumn<DvdSource>("source");
        QTest::addColumn<bool>("playing");
        QTest::addColumn<bool>("skinReturnAfter");
        QTest::addColumn<bool>("stripReturnAfter");
        QTest::newRow("idle") << DvdSource::Skin << false << true << true;
        QTest::newRow("skin") << DvdSource::Skin << true << false << false;
        QTest::newRow("strip") << DvdSource::Strip << true << true << false;
    }
    void returnFromMenu() {
        QFETCH(DvdSource, source);
        QFETCH(bool, playing);
        QFETCH(bool, skinReturnAfter);
        QFETCH(bool, stripReturnAfter);
        DvdAppRig rig;
        rig.window().setSkinReturnPictureVisible(true);
        rig.modes->stripReturn = true;
        if (playing)
            rig.showPlaying();
        rig.app.commands().returnFromMenu(source);
        QCOMPARE(rig.engine.calls, (playing ? QStringList{"resumeFromMenu", "menuModeOff"} : QStringList{}));
        QCOMPARE(rig.window().isSkinReturnPictureVisible(), skinReturnAfter);
        QCOMPARE(rig.modes->stripReturn, stripReturnAfter);
    }

    // The skin's return picture answers a left click with the return command.
    void skinReturnPictureClick() {
        DvdAppRig rig;
        rig.showPlaying();
        rig.window().setSkinReturnPictureVisible(true);
        QLabel* picture = rig.window().skinReturnPicture();
        QTest::mouseClick(picture, Qt::RightButton, {}, QPoint(5, 5));
        QVERIFY(rig.engine.calls.isEmpty());
        QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(rig.engine.calls, (QStringList{"resumeFromMenu", "menuModeOff"}));
        QVERIFY(!rig.window().isSkinReturnPictureVisible());
    }

    // Activating a menu button from the skin hides the skin's return picture; from a strip it does not.
    void activateHidesTheSkinReturnOnlyFromTheSkin() {
        DvdAppRig rig;
        rig.window().setSkinReturnPictureVisible(true);
        rig.app.commands().activate(DvdSource::Strip);
        QVERIFY(rig.window().isSkinReturnPictureVisible());
        rig.clickKey(26);
        QVERIFY(!rig.window().isSkinReturnPictureVisible());
        QCOMPARE(rig.engine.calls, (QStringList{"menuActivate", "menuActivate"}));
    }

    // Eject from the skin resets the length label, the marks and the curtain; from a strip it leaves them.
    void eject_data() {
        QTest::addColumn<DvdSource>("source");
        QTest::addColumn<bool>("resets");
        QTest::newRow("skin") << DvdSource::Skin << true;
        QTest::newRow("strip") << DvdSource::Strip << false;
        QTest::newRow("bar") << DvdSource::Bar << false;
    }
    void eject() {
        QFETCH(DvdSource, source);
        QFETCH(bool, resets);
        DvdAppRig rig;
        DvdMainWindow& w = rig.window();
        rig.app.commands().play(DvdSource::Skin);
        rig.showPlaying(QStringLiteral("00:12:00"));
        rig.engine.calls.clear();
        rig.app.commands().eject(source);
        QCOMPARE(rig.engine.calls, (QStringList{"stopDisc", "ejectDisc"}));
        QCOMPARE(rig.log, QStringList{"emptyLists"});
        QVERIFY(!w.refreshTimer().isActive());
        QCOMPARE(w.titleLengthText(), resets ? QStringLiteral("00:00:00") : QStringLiteral("00:12:00"));
        QCOMPARE(w.playMark()->isHidden(), resets);
        QCOMPARE(w.curtain()->isHidden(), !resets);
    }

    // Keys that hand over to the lists, the bookmark menu and the window modes, with the skin as source.
    void delegatedKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("log");
        QTest::newRow("full screen") << 3 << QStringList{"fullScreen:skin"};
        QTest::newRow("chapter list") << 6 << QStringList{"chapterList:skin"};
        QTest::newRow("title list") << 7 << QStringList{"titleList:skin"};
        QTest::newRow("bookmark menu") << 17 << QStringList{"bookmarkPopup"};
        QTest::newRow("angle list") << 18 << QStringList{"angleList:skin"};
        QTest::newRow("audio list") << 19 << QStringList{"audioList:skin"};
        QTest::newRow("subtitle list") << 20 << QStringList{"subtitleList:skin"};
        QTest::newRow("FULL SCREEN words") << 28 << QStringList{"fullScreen:skin"};
        QTest::newRow("free window") << 29 << QStringList{"freeWindow:skin"};
    }
    void delegatedKeys() {
        QFETCH(int, key);
        QFETCH(QStringList, log);
        DvdAppRig rig;
        rig.clickKey(key);
        QCOMPARE(rig.log, log);
        QVERIFY(rig.engine.calls.isEmpty());
        // Without the collaborators the same keys do nothing and do not crash.
        DvdAppRig bare(false);
        bare.clickKey(key);
        QVERIFY(bare.log.isEmpty());
        QVERIFY(bare.engine.calls.isEmpty());
    }

    // Expand and collapse change only the height: place and outline stay.
    void expandAndCollapse() {
        DvdAppRig rig;
        DvdMainWindow& w = rig.window();
        w.applySkinShape();
        w.move(30, 20);
        const QRegion region = w.shapeRegion();
        rig.clickKey(1);
        QCOMPARE(w.geometry(), QRect(30, 20, 426, 411));
        QCOMPARE(w.shapeRegion(), region);
        rig.clickKey(0);
        QCOMPARE(w.geometry(), QRect(30, 20, 426, 431));
        rig.clickKey(1);
        rig.clickKey(32); // the cross collapses too
        QCOMPARE(w.height(), 411);
        QCOMPARE(w.shapeRegion(), region);
        rig.clickKey(2);
        QVERIFY(w.windowState() & Qt::WindowMinimized);
    }

    // The three ways of closing.
    void close_data() {
        QTest::addColumn<DvdSource>("source");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<bool>("windowHidden");
        QTest::newRow("skin") << DvdSource::Skin << QStringList{"stopDisc"}
                              << QStringList{"releaseHandles", "quit:0"} << true;
        QTest::newRow("strip") << DvdSource::Strip << QStringList{"stopDisc", "menuModeOff"}
                               << QStringList{"releaseHandles", "closeSignal", "releaseHandles", "quit:0"}
                               << true;
        QTest::newRow("bar") << DvdSource::Bar << QStringList{"stopDisc"}
                             << QStringList{"releaseHandles", "closeSignal", "unloadBar", "quit:0"} << false;
    }
    void close() {
        QFETCH(DvdSource, source);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, log);
        QFETCH(bool, windowHidden);
        DvdAppRig rig;
        rig.window().show();
        rig.app.commands().close(source);
        QCOMPARE(rig.engine.calls, calls);
        QCOMPARE(rig.log, log);
        QCOMPARE(rig.window().isHidden(), windowHidden);
        QVERIFY(rig.app.hasEnded());
    }

    // The skin's close key (4) runs the skin's way; the strip's way with the real close signal puts "1" on
    // the clipboard (no "Autorun" window exists here).
    void closeKeyAndClipboard() {
        {
            DvdAppRig rig;
            rig.clickKey(4);
            QCOMPARE(rig.log, (QStringList{"releaseHandles", "quit:0"}));
        }
        QTemporaryDir dir;
        SettingsStore settings(dir.path());
        FakeDvdEngine engine;
        DvdPlayerApp app(engine, settings);
        QGuiApplication::clipboard()->setText(QStringLiteral("user text"));
        QSignalSpy quit(&app, &DvdPlayerApp::quitRequested);
        app.commands().close(DvdSource::Strip);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1"));
        QCOMPARE(quit.count(), 1);
    }

    // The system's close command unloads the main window (MenuModeOff) and ends the program.
    void systemClose() {
        DvdAppRig rig;
        rig.window().show();
        rig.window().close();
        QCOMPARE(rig.engine.calls, QStringList{"menuModeOff"});
        QCOMPARE(rig.log, (QStringList{"releaseHandles", "quit:0"}));
        QVERIFY(rig.window().isHidden());
    }

    // Volume keys of the main strip: up stops above 0, down stops below -9680.
    void volumeKeys() {
        DvdAppRig rig;
        DvdCommands& c = rig.app.commands();
        for (int i = 0; i < 25; ++i)
            c.volumeDown();
        QCOMPARE(rig.engine.vol, -10000);
        QCOMPARE(rig.engine.calls.size(), 20);
        rig.engine.vol = -200;
        c.volumeUp();
        QCOMPARE(rig.engine.vol, 300);
        c.volumeUp();
        QCOMPARE(rig.engine.vol, 300);
        QCOMPARE(rig.engine.calls.last(), QStringLiteral("dvdVolume:300"));
        rig.engine.vol = 0;
        c.volumeUp();
        QCOMPARE(rig.engine.vol, 500);
    }

    // The knob writes DvdVolume = floor(-3.5 y) on every drag-over notice.
    void volumeKnob() {
        DvdAppRig rig;
        rig.window().volumeKnob()->dragOver(105);
        rig.window().volumeKnob()->dragOver(103);
        rig.window().volumeKnob()->dragOver(645);
        QCOMPARE(rig.engine.calls, (QStringList{"dvdVolume:-368", "dvdVolume:-361", "dvdVolume:-2258"}));
    }
};

QTEST_MAIN(TestDvdCommands)
#include "test_dvd_commands.moc"
