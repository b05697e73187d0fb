/*
 * Tests for switching the DVD window between its skin, free-window and full-screen modes, and for
 * the button strips, size grip, move handle and volume controls in each mode. Each test builds a
 * `Modes` fixture with the window shaped, placed at (100, 80), shown and with its move handle
 * hooked, then drives it through commands, skin dispatch codes or simulated mouse events. Display
 * rectangles are checked in twips on the fake engine: the mode decides whether resizing the window
 * updates them. The flag label reads "1" in free-window mode, "2" after returning to the skin and
 * is empty at start.
 */
#include "dvd_parts_fixture.h"

#include "core/skin/skin_surface.h"
#include "core/skin/volume_staircase.h"
#include "core/windows/drag_handle.h"
#include "dvdplayer/windows/dvd_button_strip.h"
#include "dvdplayer/windows/dvd_commands.h"
#include "dvdplayer/windows/dvd_full_screen_bar.h"
#include "dvdplayer/windows/dvd_full_screen_bar_host.h"
#include "dvdplayer/windows/dvd_mode_switcher.h"
#include "dvdplayer/windows/dvd_selection_lists.h"
#include "support/dvd_transport_keys.h"
#include "support/mouse_input.h"

#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QtTest>

using namespace velto;
using namespace velto::testing;

namespace {

// Fixture that puts the DVD window in its initial skin state, on screen, so geometry and mouse
// handling behave as when it is shown.
struct Modes : DvdPartsFixture {
    DvdModeSwitcher& modes = *parts.modes;
    Modes() {
        window().applySkinShape();
        window().move(100, 80);
        window().show();
        app.windowModes()->hookMoveHandle();
    }
    // Looks up a button by object name in the main strip first and then in the settings strip;
    // gives null when neither has it.
    QWidget* button(const char* name) {
        for (QWidget* strip :
             {static_cast<QWidget*>(modes.mainStrip()), static_cast<QWidget*>(modes.settingsStrip())}) {
            if (QWidget* w = strip->findChild<QWidget*>(QString::fromLatin1(name)))
                return w;
        }
        return nullptr;
    }
    QString flag() const { return parts.modes->freeWindowFlag()->text(); }
    QRect displayTwips() const { return engine.rect; }
    // Uses the same assumption as elsewhere that DvdList has five consecutive values from 0.
    bool anyListShown() {
        for (int i = 0; i < 5; ++i) {
            if (!parts.lists->list(static_cast<DvdList>(i))->isHidden())
                return true;
        }
        return false;
    }
};

} // namespace

class TestDvdWindowModes : public QObject {
    Q_OBJECT
private slots:
    // In skin mode a resize leaves the display rectangle at its fixed skin value, and only the
    // move drag is installed.
    void skinModeAtStart() {
        Modes f;
        QVERIFY(f.modes.mainStrip()->isHidden());
        QVERIFY(f.modes.settingsStrip()->isHidden());
        QVERIFY(f.modes.sizeGrip()->isHidden());
        QVERIFY(f.flag().isEmpty()); // neither "1" nor "2": resizing changes nothing
        QCOMPARE(f.modes.mainStrip()->size(), QSize(861, 28));
        QCOMPARE(f.modes.settingsStrip()->size(), QSize(516, 27));
        f.window().resize(500, 500);
        QCOMPARE(f.displayTwips(), QRect(240, 360, 5955, 4620));
        QVERIFY(f.modes.moveDrag()->isInstalled());
        QVERIFY(!f.modes.gripDrag()->isInstalled());
    }

    // Skin command 29 is dispatched with the curtain, the skin return picture and the audio list
    // all shown, so the checks prove that entering this mode clears each of them.
    void freeWindowFromTheSkin() {
        Modes f;
        f.window().setCurtainVisible(true);
        f.window().setSkinReturnPictureVisible(true);
        f.commands().audioList(DvdSource::Skin);
        f.commands().dispatchSkin(29);

        QVERIFY(f.window().curtain()->isHidden());
        QVERIFY(!f.anyListShown());
        QVERIFY(f.window().shapeRegion().isEmpty()); // rectangular
        QVERIFY(f.window().spinningDisc()->isHidden());
        QVERIFY(f.window().volumeKnob()->isHidden());
        const QSize size = f.window().size();
        // Worked case: the display rectangle is the window size times 15 twips per pixel plus 100
        // on each side.
        QCOMPARE(f.displayTwips(), QRect(0, 0, size.width() * 15 + 100, size.height() * 15 + 100));
        QCOMPARE(f.window().surface()->size(), QSize(size.width() + 7, size.height() + 7));
        QVERIFY(!f.modes.mainStrip()->isHidden());
        QCOMPARE(f.modes.mainStrip()->pos(), QPoint(0, 0));
        QVERIFY(!f.modes.sizeGrip()->isHidden());
        // The grip is a 14 by 14 square in the bottom-right corner of the window.
        QCOMPARE(f.modes.sizeGrip()->geometry(), QRect(size.width() - 14, size.height() - 14, 14, 14));
        QVERIFY(f.modes.gripDrag()->isInstalled());
        QVERIFY(!f.modes.fullScreenPicture()->isHidden());
        QVERIFY(!f.window().isSkinReturnPictureVisible());
        QCOMPARE(f.flag(), QString("1"));
    }

    // In free-window mode a resize to 640 by 360 sets the display to 9600 by 5400 twips and
    // stretches both strips to 640 px. The 14 px grip moves to (626, 346).
    void resizingFollowsTheWindowInFreeWindowMode() {
        Modes f;
        f.commands().freeWindow(DvdSource::Skin);
        f.window().resize(640, 360);
        QCOMPARE(f.displayTwips(), QRect(0, 0, 9600, 5400));
        QCOMPARE(f.modes.mainStrip()->width(), 640);
        QCOMPARE(f.modes.settingsStrip()->width(), 640);
        QCOMPARE(f.modes.sizeGrip()->pos(), QPoint(626, 346));
        QCOMPARE(f.window().surface()->size(), QSize(640, 360));
    }

    // The press starts at (5, 5) and the move ends at (65, 45), so the grip grows the window by 60
    // by 40 px and the display by 900 by 600 twips.
    void gripResizesAndMoveHandleMoves() {
        Modes f;
        f.commands().freeWindow(DvdSource::Skin);
        const QRect before = f.window().geometry();
        QWidget* grip = f.modes.sizeGrip();
        // No window manager here: the handles follow the mouse themselves.
        sendMouse(grip, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(5, 5));
        sendMouse(grip, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(65, 45));
        sendMouse(grip, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(65, 45));
        QCOMPARE(f.window().geometry(), QRect(before.topLeft(), before.size() + QSize(60, 40)));
        QCOMPARE(f.displayTwips().size(), QSize((before.width() + 60) * 15, (before.height() + 40) * 15));

        QWidget* handle = f.modes.moveHandle();
        // The handle moves from (3, 3) to (23, 13), so the window moves by (20, 10) while keeping
        // its size.
        sendMouse(handle, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(3, 3));
        sendMouse(handle, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(23, 13));
        sendMouse(handle, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(23, 13));
        QCOMPARE(f.window().pos(), before.topLeft() + QPoint(20, 10));

        // Back to the skin: the grip is hidden and lets go; the window has its outline again.
        f.commands().backToSkin(DvdSource::Strip);
        QVERIFY(f.modes.sizeGrip()->isHidden());
        QVERIFY(!f.modes.gripDrag()->isInstalled());
        QVERIFY(!f.window().shapeRegion().isEmpty());
    }

    // The disc menu is opened from the strip while playing so the strip's return picture is
    // showing. Right-clicking "Label17" then returns to the skin.
    void backToTheSkin() {
        Modes f;
        f.startPlaying();
        f.commands().freeWindow(DvdSource::Skin);
        f.commands().discMenu(DvdSource::Strip); // the strip's return picture shows
        f.commands().angleList(DvdSource::Strip);
        click(f.button("Label17"), Qt::RightButton); // "返回主界面"

        QCOMPARE(f.flag(), QString("2"));
        // The skin's return picture is shown because the strip's was visible when the window went
        // back to the skin.
        QVERIFY(f.window().isSkinReturnPictureVisible()); // it stands for the strip's
        QVERIFY(!f.window().shapeRegion().isEmpty());
        QVERIFY(f.modes.mainStrip()->isHidden());
        QCOMPARE(f.displayTwips(), QRect(240, 330, 5960, 4620));
        QVERIFY(!f.window().volumeKnob()->isHidden());
        QVERIFY(!f.window().spinningDisc()->isHidden());
        QCOMPARE(f.window().size(), QSize(427, 431));
        QCOMPARE(f.window().surface()->size(), QSize(427, 431));
        QVERIFY(!f.anyListShown());
        // Resizing no longer follows.
        f.window().resize(300, 300);
        QCOMPARE(f.displayTwips(), QRect(240, 330, 5960, 4620));

        // Without the strip's return picture the skin's stays hidden.
        f.commands().freeWindow(DvdSource::Skin);
        f.modes.setStripReturnPictureVisible(false);
        f.window().setSkinReturnPictureVisible(true);
        f.commands().backToSkin(DvdSource::Strip);
        QVERIFY(!f.window().isSkinReturnPictureVisible());
    }

    // Clicking the full-screen picture from free-window mode fills the available screen area and
    // shows the bar host, and the flag stays "1". The display then still follows resizes at 15
    // twips per pixel.
    void fullScreenFromFreeWindowKeepsResizing() {
        Modes f;
        f.commands().freeWindow(DvdSource::Skin);
        click(f.modes.fullScreenPicture());
        const QRect area = f.window().screen()->availableGeometry();
        QCOMPARE(f.window().geometry(), area);
        QCOMPARE(f.displayTwips(), QRect(0, 0, area.width() * 15 + 100, area.height() * 15 + 100));
        QVERIFY(f.modes.sizeGrip()->isHidden());
        QVERIFY(f.modes.fullScreenPicture()->isHidden());
        QVERIFY(f.modes.mainStrip()->isHidden());
        QCOMPARE(f.modes.mainStrip()->width(), area.width());
        QCOMPARE(f.modes.settingsStrip()->width(), area.width());
        QVERIFY(f.modes.barHost().isShowing());
        QCOMPARE(f.flag(), QString("1"));
        f.window().resize(700, 500);
        QCOMPARE(f.displayTwips(), QRect(0, 0, 10500, 7500));
    }

    // Skin command 3 fills the screen as well, but here the display rectangle is fixed at
    // full-screen size and does not change on resize.
    void fullScreenFromTheSkinDoesNotResize() {
        Modes f;
        f.window().setSkinReturnPictureVisible(true);
        f.commands().dispatchSkin(3);
        const QRect area = f.window().screen()->availableGeometry();
        QCOMPARE(f.window().geometry(), area);
        QVERIFY(f.window().shapeRegion().isEmpty());
        QVERIFY(f.window().volumeKnob()->isHidden());
        QVERIFY(!f.window().isSkinReturnPictureVisible());
        const QRect full(0, 0, area.width() * 15 + 100, area.height() * 15 + 100);
        QCOMPARE(f.displayTwips(), full);
        QVERIFY(f.modes.barHost().isShowing());
        f.window().resize(700, 500);
        QCOMPARE(f.displayTwips(), full);
    }

    // "Label15" replaces the main strip with the settings strip at the top-left and closes the
    // open title list; "Label16" reverses this and also closes a list opened from the settings
    // strip.
    void settingsStripReplacesTheMainStrip() {
        Modes f;
        f.commands().freeWindow(DvdSource::Skin);
        f.commands().titleList(DvdSource::Strip);
        click(f.button("Label15")); // "DVD设置"
        QVERIFY(!f.modes.settingsStrip()->isHidden());
        QCOMPARE(f.modes.settingsStrip()->pos(), QPoint(0, 0));
        QVERIFY(f.modes.mainStrip()->isHidden());
        QVERIFY(f.parts.lists->list(DvdList::Titles)->isHidden());

        f.commands().audioList(DvdSource::Strip);
        click(f.button("Label16")); // "关闭DVD设置"
        QVERIFY(f.modes.settingsStrip()->isHidden());
        QVERIFY(f.parts.lists->list(DvdList::Audio)->isHidden());
        QVERIFY(!f.modes.mainStrip()->isHidden());

        // With the full-screen bar showing, closing it leaves the main strip hidden.
        f.commands().fullScreen(DvdSource::Strip);
        f.commands().openSettingsStrip(DvdSource::Bar);
        f.commands().closeSettingsStrip();
        QVERIFY(f.modes.mainStrip()->isHidden());
    }

    // Hovering a button shows only its frame and hides the one shown before. The strip holds 19
    // frames, one per key plus one for the move handle.
    void stripButtonFeedback() {
        Modes f;
        f.commands().freeWindow(DvdSource::Skin);
        DvdButtonStrip* strip = f.modes.mainStrip();
        QWidget* play = f.button("Label21");
        auto* shape3 = strip->findChild<DvdButtonFrame*>("Shape3");
        auto* shape4 = strip->findChild<DvdButtonFrame*>("Shape4");
        QVERIFY(shape3 && shape4);
        QCOMPARE(strip->frames().size(), 19); // 18 keys and the move handle

        sendMouse(f.button("Label6"), QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(2, 2));
        QCOMPARE(strip->shownFrame(), shape4);
        sendMouse(play, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(2, 2));
        QCOMPARE(strip->shownFrame(), shape3);
        QVERIFY(shape4->isHidden());

        // A right press recolors the frame border but does not run the command yet.
        sendMouse(play, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, QPoint(2, 2));
        QCOMPARE(shape3->borderColor(), QColor(255, 192, 128));
        QVERIFY(!f.engine.calls.contains("playDisc"));
        // Released elsewhere: the button that took the press runs its command.
        sendMouse(play, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, QPoint(200, 200));
        QCOMPARE(shape3->borderColor(), QColor(Qt::white));
        QVERIFY(f.engine.calls.contains("playDisc"));

        // The strip's background hides every frame; the move handle only shows its frame.
        sendMouse(strip, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(800, 20));
        QCOMPARE(strip->shownFrame(), nullptr);
        sendMouse(f.modes.moveHandle(), QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(2, 2));
        QCOMPARE(strip->shownFrame()->objectName(), QString("Shape14"));
        // The return picture shares the frame of "菜单".
        f.modes.setStripReturnPictureVisible(true);
        sendMouse(f.modes.stripReturnPicture(), QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(2, 2));
        QCOMPARE(strip->shownFrame()->objectName(), QString("Shape9"));
    }

    // The shared transport-key rows are added first, then the strip-only keys with the engine
    // calls each is expected to make.
    void stripButtonsRunTheirCommands_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("calls");
        addDvdTransportKeyRows();
        QTest::newRow("菜单") << "Label11" << QStringList{"showDiscMenu:3", "menuModeOn"};
        QTest::newRow("重新开始") << "Label19" << QStringList{"playChapter:1"};
        QTest::newRow("照相") << "Label27" << QStringList{"takeSnapshot"};
        QTest::newRow("左按钮") << "Label28" << QStringList{"menuLeft"};
        QTest::newRow("上按钮") << "Label29" << QStringList{"menuUp"};
        QTest::newRow("下按钮") << "Label30" << QStringList{"menuDown"};
        QTest::newRow("右按钮") << "Label31" << QStringList{"menuRight"};
        QTest::newRow("激活") << "Label32" << QStringList{"menuActivate"};
        QTest::newRow("章节返回") << "Label33" << QStringList{"menuReturn"};
        QTest::newRow("放大") << "Label34" << QStringList{"pointerMode:1"};
        QTest::newRow("缩小") << "Label35" << QStringList{"pointerMode:0"};
        // "Label25" makes no engine call; it opens the audio list, which the test checks
        // separately.
        QTest::newRow("音频") << "Label25" << QStringList{};
        // Volume up from 0 still steps by 500, since only a level above 0 blocks it.
        QTest::newRow("增加音量") << "Label36" << QStringList{"dvdVolume:500"}; // 0 is not above 0
        QTest::newRow("减低音量") << "Label37" << QStringList{"dvdVolume:-500"};
    }
    void stripButtonsRunTheirCommands() {
        QFETCH(QString, key);
        QFETCH(QStringList, calls);
        Modes f;
        f.startPlaying();
        f.commands().freeWindow(DvdSource::Skin);
        f.engine.calls.clear();
        QWidget* button = f.button(key.toLatin1().constData());
        QVERIFY(button);
        click(button, Qt::RightButton);
        QCOMPARE(f.engine.calls, calls);
        if (key == "Label25")
            QVERIFY(!f.parts.lists->list(DvdList::Audio)->isHidden());
    }

    // When idle, opening the disc menu leaves the strip's return picture hidden. Forcing the
    // picture visible and clicking it makes no engine calls.
    void stripReturnPictureLeavesTheDiscMenu() {
        Modes f;
        f.commands().freeWindow(DvdSource::Skin);
        // Idle: the menu opens without a return picture, and the picture would do nothing.
        click(f.button("Label11"));
        QVERIFY(!f.modes.isStripReturnPictureVisible());
        f.modes.setStripReturnPictureVisible(true);
        f.engine.calls.clear();
        click(f.modes.stripReturnPicture());
        QVERIFY(f.engine.calls.isEmpty());

        f.startPlaying();
        f.window().setSkinReturnPictureVisible(true);
        // Once playing, the click resumes from the menu and leaves menu mode, in that order. It
        // hides only the strip's picture and leaves the skin's as it was.
        click(f.modes.stripReturnPicture());
        QCOMPARE(f.engine.calls, (QStringList{"resumeFromMenu", "menuModeOff"}));
        QVERIFY(!f.modes.isStripReturnPictureVisible());
        QVERIFY(f.window().isSkinReturnPictureVisible()); // the strip's picture hides only itself
    }

    // Twenty clicks of 500 down from 0 reach -10000. A 21st click neither changes the volume nor
    // calls the engine.
    void volumeButtonsStopAtTheirLimits() {
        Modes f;
        f.commands().freeWindow(DvdSource::Skin);
        const QImage bars = f.window().volumeKnob()->canvas().toImage();
        QWidget* down = f.button("Label37");
        for (int i = 1; i <= 20; ++i)
            click(down);
        QCOMPARE(f.engine.vol, -10000);
        f.engine.calls.clear();
        click(down);
        QCOMPARE(f.engine.vol, -10000);
        QVERIFY(f.engine.calls.isEmpty());

        // From -200, one step up gives 300. Because 300 is above 0, the next click does nothing,
        // and neither button repaints the knob's bars.
        f.engine.vol = -200;
        click(f.button("Label36"));
        QCOMPARE(f.engine.vol, 300);
        click(f.button("Label36")); // above 0: nothing
        QCOMPARE(f.engine.vol, 300);
        QCOMPARE(f.window().volumeKnob()->canvas().toImage(), bars); // the bars are not repainted
    }

    // Dragging the knob to 103 sets the volume to -361 with no bar lit and no repaint. Dragging to
    // 105 sets it to -368 and lights bars up to 45.
    void knobOffALevelSetsTheVolumeWithoutRepainting() {
        Modes f;
        VolumeStaircase* knob = f.window().volumeKnob();
        const QImage bars = knob->canvas().toImage();
        knob->dragOver(103);
        QCOMPARE(f.engine.vol, -361);
        QCOMPARE(knob->litTop(), -1);
        QCOMPARE(knob->canvas().toImage(), bars);
        knob->dragOver(105); // the top level lights every bar
        QCOMPARE(f.engine.vol, -368);
        QCOMPARE(knob->litTop(), 45);
    }

    // Releasing the handles twice in a row leaves both drags uninstalled. A later drag on the move
    // handle then leaves the window where it was.
    void releasingHandlesIsHarmlessTwice() {
        Modes f;
        f.commands().freeWindow(DvdSource::Skin);
        f.modes.releaseHandles();
        f.modes.releaseHandles();
        QVERIFY(!f.modes.moveDrag()->isInstalled());
        QVERIFY(!f.modes.gripDrag()->isInstalled());
        const QPoint before = f.window().pos();
        QWidget* handle = f.modes.moveHandle();
        sendMouse(handle, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(3, 3));
        sendMouse(handle, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(23, 13));
        QCOMPARE(f.window().pos(), before);
    }
};

QTEST_MAIN(TestDvdWindowModes)
#include "test_dvd_window_modes.moc"
