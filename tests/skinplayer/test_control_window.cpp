// The control window's own parts: the seek bar's press and release, the volume area's link to the engine
// and the video window's slider, the extension panel's keys, the labels and indicators that follow the
// state, and a window whose skin pictures cannot be read.
#include "core/skin/skin_surface.h"
#include "core/skin/volume_staircase.h"
#include "skinplayer/windows/control_window.h"
#include "skinplayer/windows/extension_panel.h"
#include "skinplayer/windows/outline_shape.h"
#include "skinplayer/windows/seek_bar.h"
#include "support/control_parts_rig.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace velto;
using namespace velto::testing;

namespace {

// Builds a real ControlWindow on the shared fake parts; child() finds a named child widget, a
// QLabel by default, and returns null when there is none.
struct Rig : ControlPartsRig {
    ControlWindow window{state, engine, cd, drives, notices, builder, windows};

    template <typename T = QLabel> T* child(const char* name) { return window.findChild<T*>(name); }
};

} // namespace

// Drives the window's seek bar, volume area, panel and surface with direct calls or synthetic
// mouse events, then checks engine and window logs and the positions, texts and visibility of
// named child widgets.
class TestControlWindow : public QObject {
    Q_OBJECT
private slots:
    void seekBarClickSeeks() {
        Rig rig;
        rig.engine.source = "/f/a.avi";
        rig.engine.dur = 300;
        // On a thumb span of 4200 twips with duration 300, a press at 2100 seeks to 150 on
        // release, and at 15 twips per pixel the thumb image sits at x 140.
        rig.window.seekBar()->pressAt(2100);
        QCOMPARE(rig.state.seekHeld, QString("2"));
        QCOMPARE(rig.state.thumbLeft(), 2100.0);
        rig.window.statusTick(); // while held, the tick leaves the thumb alone
        QCOMPARE(rig.state.thumbLeft(), 2100.0);
        rig.window.seekBar()->releaseAt(2100);
        QCOMPARE(rig.engine.calls, QStringList{"setPosition:150"});
        QCOMPARE(rig.state.seekHeld, QString("1"));
        QCOMPARE(rig.child("Image3")->x(), 140); // 2100 twips
    }

    void seekBarWithMousePressAndRelease() {
        Rig rig;
        rig.engine.dur = 300;
        SeekBar* bar = rig.window.seekBar();
        // 140 px = 2100 twips; the thumb sits at 0, so press beside it.
        QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(140, 2));
        QCOMPARE(rig.state.seekHeld, QString("2"));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(140, 2));
        QCOMPARE(rig.engine.calls, QStringList{"setPosition:150"});
    }

    void draggingTheThumbDoesNotSeek() {
        Rig rig;
        rig.engine.dur = 300;
        // A drag moves only the thumb: seekHeld stays "1" and no seek is sent.
        rig.window.seekBar()->dragThumbTo(3000);
        QCOMPARE(rig.state.thumbLeft(), 3000.0);
        QVERIFY(rig.engine.calls.isEmpty());
        QCOMPARE(rig.state.seekHeld, QString("1"));
    }

    void disabledSeekBarTakesNoInput() {
        Rig rig;
        rig.state.setSeekBarEnabled(false);
        // The state's flag sets the widget's enabled state in both directions.
        QVERIFY(!rig.window.seekBar()->isEnabled());
        rig.state.setSeekBarEnabled(true);
        QVERIFY(rig.window.seekBar()->isEnabled());
    }

    void volumeAreaSetsTheEngineAndTheSlider() {
        Rig rig;
        VolumeStaircase* area = rig.window.volumeArea();
        QCOMPARE(area->objectName(), QString("Picture8"));
        QCOMPARE(area->toolTip(), QString("音量设置"));
        // A drag at 610 sends volume -610 to the engine and 110 to the video window's slider; at
        // 105 the lit part's top is 36.
        area->dragOver(610);
        QCOMPARE(rig.engine.calls, QStringList{"setVolume:-610"});
        QCOMPARE(rig.windows.calls, QStringList{"volumeSlider:110"});
        area->dragOver(105);
        QCOMPARE(area->litTop(), 36);
    }

    void extensionPanelKeys() {
        Rig rig;
        // toggleExtensionPanel returns true when it shows the panel and false when it hides it.
        QVERIFY(rig.window.toggleExtensionPanel());
        ExtensionPanel* panel = rig.window.extensionPanel();
        QVERIFY(panel->isVisibleTo(&rig.window));

        panel->clickLoopKey(); // nothing loaded: nothing happens
        QCOMPARE(rig.state.loopMode, QString("1"));
        rig.engine.source = "/f/a.avi";
        // With a source loaded, each click flips loopMode between "1" and "2", and Image4 is shown
        // only while it is "2".
        panel->clickLoopKey();
        QCOMPARE(rig.state.loopMode, QString("2"));
        QVERIFY(rig.child("Image4")->isVisibleTo(&rig.window));
        panel->clickLoopKey();
        QCOMPARE(rig.state.loopMode, QString("1"));
        QVERIFY(!rig.child("Image4")->isVisibleTo(&rig.window));

        panel->clickBookmarkKey({});
        QCOMPARE(rig.windows.calls, QStringList{"bookmarkMenu"});

        auto* loopFrame = rig.child<OutlineShape>("Shape1");
        auto* bookmarkFrame = rig.child<OutlineShape>("Shape3");
        QCOMPARE(loopFrame->borderColor(), QColor(0xEE, 0xED, 0xC8));
        // Hovering a key shows only that key's outline frame; hovering the background hides both.
        panel->hoverLoopKey();
        QVERIFY(loopFrame->isVisibleTo(panel) && !bookmarkFrame->isVisibleTo(panel));
        panel->hoverBookmarkKey();
        QVERIFY(!loopFrame->isVisibleTo(panel) && bookmarkFrame->isVisibleTo(panel));
        panel->hoverBackground();
        QVERIFY(!loopFrame->isVisibleTo(panel) && !bookmarkFrame->isVisibleTo(panel));

        // Label9 on the panel follows the state's length text.
        rig.state.setLengthText("02:06");
        QCOMPARE(rig.child("Label9")->text(), QString("02:06"));

        QVERIFY(!rig.window.toggleExtensionPanel());
        QVERIFY(!panel->isVisibleTo(&rig.window));
    }

    void displayFollowsTheState() {
        Rig rig;
        // Label8, Label2, Label13 and Label20 follow elapsed time, CD elapsed time, track count
        // and current CD track.
        QCOMPARE(rig.child("Label8")->text(), QString("00:00"));
        QCOMPARE(rig.child("Label20")->text(), QString("0"));
        rig.state.setElapsedText("01:02");
        rig.state.setCdElapsedText("00:07");
        rig.state.setTrackCountText("12");
        rig.state.setCurrentCdTrackText("3");
        QCOMPARE(rig.child("Label8")->text(), QString("01:02"));
        QCOMPARE(rig.child("Label2")->text(), QString("00:07"));
        QCOMPARE(rig.child("Label13")->text(), QString("12"));
        QCOMPARE(rig.child("Label20")->text(), QString("3"));

        for (const char* name : {"Image1", "Image2", "Image4", "Image6"})
            QVERIFY(!rig.child(name)->isVisibleTo(&rig.window));
        // showPlaying brings up Image1 and the Segment indicator brings up Image6.
        rig.state.showPlaying();
        rig.state.setIndicator(Indicator::Segment, true);
        QVERIFY(rig.child("Image1")->isVisibleTo(&rig.window));
        QVERIFY(rig.child("Image6")->isVisibleTo(&rig.window));

        rig.state.setTitleStripVisible(false);
        QVERIFY(!rig.child<QWidget>("Picture6")->isVisibleTo(&rig.window));
    }

    void marqueeMovesTheTitleLabel() {
        Rig rig;
        QLabel* title = rig.child("Label12");
        rig.state.setTitleText("Ready");
        QCOMPARE(title->text(), QString("Ready"));
        // 137 px is 2055 twips at 15 per pixel; one tick moves 50 twips to 2005, 133.67 px, drawn
        // at 134.
        QCOMPARE(title->x(), 137); // starts at the area's inner width, 2055 twips
        rig.window.animationTick();
        QCOMPARE(rig.window.discCell(), 2);
        QCOMPARE(title->x(), 134); // 2005 twips, to the nearest pixel
        // placeTitleAtLeft puts the label at 0, and with the marquee held the next tick keeps it
        // there while the disc cell moves to 3.
        rig.state.placeTitleAtLeft();
        QCOMPARE(title->x(), 0);
        rig.state.setMarqueeOn("2");
        rig.window.animationTick();
        QCOMPARE(title->x(), 0);
        QCOMPARE(rig.window.discCell(), 3);
    }

    void timersDriveTheTicks() {
        Rig rig;
        rig.state.setTitleText("x");
        rig.state.animationTimer.setInterval(1);
        rig.state.animationTimer.start();
        // QTRY_VERIFY keeps processing events until the condition holds or its timeout passes, so
        // the 1 ms animation timer must reach the tick on its own.
        QTRY_VERIFY(rig.window.discCell() != 5);
    }

    void heightKeysAndClicksReachTheDispatch() {
        Rig rig;
        // Heights in twips become pixels at 15 per pixel: 1200 gives 80 and 1425 gives 95.
        rig.window.setHeightTwips(1200);
        QCOMPARE(rig.window.height(), 80);
        rig.window.setHeightTwips(1425);
        QCOMPARE(rig.window.height(), 95);
        // A click on the play key's rectangle runs the play action.
        rig.window.surface()->press(Qt::LeftButton, 2500, 1000);
        rig.window.surface()->release(Qt::LeftButton, QPoint());
        QVERIFY(rig.notices.isShowing(Notice::Play));
        // The tooltip stays empty until the pointer hovers over the key, and then it names play.
        QCOMPARE(rig.window.surface()->toolTip(), QString());
        rig.window.surface()->hover(2500, 1000);
        QCOMPARE(rig.window.surface()->toolTip(), QString("播放"));
    }

    void unreadablePicturesLeaveAWorkingRectangle() {
        // Skin files that exist but cannot be read are found before the real ones.
        QTemporaryDir skins;
        QDir(skins.path()).mkpath("skinplayer");
        for (const char* name :
             {"control_shape.bmp", "control_normal.png", "control_pressed.png", "disc_strip.png",
              "seek_bar.png", "seek_thumb.png", "extension_panel.png", "indicator_playing.png"}) {
            QFile f(skins.path() + "/skinplayer/" + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not a picture");
        }
        // Points skin lookup at the temporary folder for the rig built below; it is unset only
        // after that rig is destroyed.
        qputenv("VELTO_SKINS_DIR", skins.path().toLocal8Bit());
        {
            Rig rig;
            // With no readable shape picture the window has no shape region, but its 573 × 95
            // pixel surface still maps clicks, shows indicators, turns the disc and gives the
            // thumb image a pixmap.
            QVERIFY(rig.window.shapeRegion().isEmpty());
            QCOMPARE(rig.window.surface()->size(), QSize(573, 95));
            rig.window.surface()->press(Qt::LeftButton, 2500, 1000);
            rig.window.surface()->release(Qt::LeftButton, QPoint());
            QVERIFY(rig.notices.isShowing(Notice::Play));
            rig.state.showPlaying();
            QVERIFY(rig.child("Image1")->isVisibleTo(&rig.window));
            rig.state.setTitleText("x");
            rig.window.animationTick();
            QCOMPARE(rig.window.discCell(), 2);
            QVERIFY(!rig.child("Image3")->pixmap().isNull());
        }
        qunsetenv("VELTO_SKINS_DIR");
    }
};

QTEST_MAIN(TestControlWindow)
#include "test_control_window.moc"
