// The video window: end of file over the play list, the strip keys and their frames, the move handle, the
// layout, the status copies; and the video-CD list builder that fills the play list from the disc.
#include "skinplayer/model/play_list.h"
#include "skinplayer/windows/control_state.h"
#include "skinplayer/windows/outline_shape.h"
#include "skinplayer/windows/skin_notices.h"
#include "skinplayer/windows/video_cd_list_builder.h"
#include "skinplayer/windows/video_window.h"
#include "support/fake_drives.h"
#include "support/fake_engines.h"
#include "support/fake_player_windows.h"

#include <QLabel>
#include <QSlider>
#include <QtTest>

using namespace velto;
using namespace velto::testing;

namespace {

const QString kVcdFolder = QStringLiteral("/media/cd/mpegav/");

// The window is declared last because members are built in declaration order, and it is
// constructed from references to all the members above it.
struct Rig {
    ControlState state;
    FakePlayerEngine engine;
    FakeDrives drives;
    SkinNotices notices;
    FakePlayerWindows windows;
    PlayList playList;
    VideoWindow window{engine, state, playList, notices, windows, nullptr};

    // Without this clear, every engine call list compared in a test would begin with calls made
    // while the window was being built.
    Rig() { engine.calls.clear(); } // the first layout's fit
    // Returns the frame with that object name. findChild gives null when none matches, and the
    // tests dereference the result at once, so a renamed frame crashes the test rather than
    // failing a check.
    OutlineShape* frame(const char* name) { return window.findChild<OutlineShape*>(name); }
};

// The builder comes last for the same reason as in Rig: it is constructed from references to the
// earlier members.
struct BuilderRig {
    ControlState state;
    FakePlayerEngine engine;
    FakeDrives drives;
    FakePlayerWindows windows;
    PlayList playList;
    VideoCdListBuilder builder{state, engine, drives, playList, windows};

    // Adds tracks zero-padded files, so 5 gives AVSEQ01.DAT to AVSEQ05.DAT under the drive's
    // MPEGAV folder; 0 adds none.
    explicit BuilderRig(int tracks) {
        state.cdDriveRoot = "/media/cd/";
        state.vcdFolder = kVcdFolder;
        for (int n = 1; n <= tracks; ++n)
            drives.addFile(QStringLiteral("/media/cd/MPEGAV/AVSEQ%1.DAT").arg(n, 2, 10, QLatin1Char('0')));
        state.vcdProbe = kVcdFolder + "AVSEQ01.DAT"; // what the start-up probe found
        // A row left over from before the disc: fiveTrackDisc expects it replaced,
        // aLoadedFileKeepsPlayingAndKeepsItsList expects it kept, and noVideoCdStopsTheTimer
        // expects it gone.
        playList.append(QStringLiteral("/old/entry.avi"));
    }
};

// Expected play-list row for track n, padded to two digits with the lower-case folder: track(7)
// gives "/media/cd/mpegav/AVSEQ07.DAT".
QString track(int n) {
    return kVcdFolder + QStringLiteral("AVSEQ%1.DAT").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

// Each slot builds its own rig, so no state carries from one test to the next.
class TestVideoWindow : public QObject {
    Q_OBJECT
private slots:
    // Each end of stream moves to the next row. The expected engine sequence is a play, the new
    // source, then a second play, and each move is followed by a videoCheck of the new file.
    void endOfFileWalksTheListAndWraps() {
        Rig rig;
        rig.playList.append(QStringList{"/f/a.avi", "/f/b.mp3", "/f/c.mpg"});
        rig.engine.source = "/f/a.avi";
        emit rig.engine.endOfStream();
        QCOMPARE(rig.engine.calls, (QStringList{"play", "setSourceFile:/f/b.mp3", "play"}));
        QCOMPARE(rig.window.playIndex(), 1);
        QCOMPARE(rig.windows.calls.last(), QString("videoCheck:/f/b.mp3"));

        emit rig.engine.endOfStream();
        QCOMPARE(rig.window.playIndex(), 2);
        rig.engine.calls.clear();
        // From index 2 of three rows the next index wraps to 0. The expected calls set an empty
        // source before loading the first row.
        emit rig.engine.endOfStream();
        QCOMPARE(rig.engine.calls, (QStringList{"play", "setSourceFile:", "setSourceFile:/f/a.avi", "play"}));
        QCOMPARE(rig.window.playIndex(), 0);
        QCOMPARE(rig.engine.source, QString("/f/a.avi"));
        QCOMPARE(rig.windows.calls.last(), QString("videoCheck:/f/a.avi"));
    }

    // With loop mode "2" an end of stream only calls play again: the index, the source and the row
    // stay where they are.
    void loopModeTwoReplaysTheFile() {
        Rig rig;
        rig.playList.append(QStringList{"/f/a.avi", "/f/b.avi"});
        rig.engine.source = "/f/a.avi";
        rig.state.loopMode = "2";
        emit rig.engine.endOfStream();
        QCOMPARE(rig.engine.calls, QStringList{"play"});
        QCOMPARE(rig.window.playIndex(), 0);
        QCOMPARE(rig.windows.calls.last(), QString("videoCheck:/f/a.avi"));
    }

    // Label7 seeks to the duration (30) and then gives the same play, setSourceFile, play sequence
    // as a natural end, moving to row 1.
    void endKeyEndsTheFileAtOnce() {
        Rig rig;
        rig.playList.append(QStringList{"/f/a.avi", "/f/b.avi"});
        rig.engine.source = "/f/a.avi";
        rig.engine.dur = 30;
        rig.window.releaseKey("Label7", {});
        QVERIFY(rig.notices.isShowing(Notice::Next));
        QCOMPARE(rig.engine.calls, (QStringList{"setPosition:30", "play", "setSourceFile:/f/b.avi", "play"}));
        QCOMPARE(rig.window.playIndex(), 1);
    }

    // Starting at position 40 of 100, the four keys are expected to produce the positions 20, 40,
    // 1 and 1 in that order. The notice loop checks only the first three keys.
    void transportKeys() {
        Rig rig;
        rig.engine.source = "/f/a.avi";
        rig.engine.pos = 40;
        rig.engine.dur = 100;
        // The window starts as if playing, so the pause key's effect on the timer and the
        // indicators shows.
        rig.state.animationTimer.start();
        rig.state.setIndicator(Indicator::Playing, true);

        rig.window.releaseKey("Label3", {});
        rig.window.releaseKey("Label6", {});
        rig.window.releaseKey("Label4", {});
        rig.window.releaseKey("Label12", {});
        QCOMPARE(rig.engine.calls,
                 (QStringList{"setPosition:20", "setPosition:40", "setPosition:1", "setPosition:1"}));
        for (Notice n : {Notice::Rewind, Notice::FastForward, Notice::Previous})
            QVERIFY(rig.notices.isShowing(n));

        rig.engine.calls.clear();
        // Pause stops the animation timer and moves the indicator from Playing to Paused.
        rig.window.releaseKey("Label8", {});
        QCOMPARE(rig.engine.calls, QStringList{"pause"});
        QVERIFY(!rig.state.animationTimer.isActive());
        QVERIFY(rig.state.indicator(Indicator::Paused));
        QVERIFY(!rig.state.indicator(Indicator::Playing));

        rig.engine.calls.clear();
        // Play undoes each of pause's changes and also shows the Play notice.
        rig.window.releaseKey("Label5", {});
        QCOMPARE(rig.engine.calls, QStringList{"play"});
        QVERIFY(rig.state.animationTimer.isActive());
        QVERIFY(rig.state.indicator(Indicator::Playing));
        QVERIFY(!rig.state.indicator(Indicator::Paused));
        QVERIFY(rig.notices.isShowing(Notice::Play));

        rig.engine.calls.clear();
        // Stop is followed by a seek to 0.
        rig.window.releaseKey("Label9", {});
        QCOMPARE(rig.engine.calls, (QStringList{"stop", "setPosition:0"}));
        QVERIFY(!rig.state.indicator(Indicator::Playing));
        QVERIFY(!rig.state.animationTimer.isActive());
        QVERIFY(rig.notices.isShowing(Notice::Stop));

        rig.engine.calls.clear();
        rig.window.releaseKey("Label10", {});
        QCOMPARE(rig.engine.calls, QStringList{"setDisplaySize:3"});
    }

    // The loop key needs no loaded file; each press flips the mode between "2" and "1" and sets
    // the Loop indicator to match.
    void loopKeyTogglesWithoutAFileToo() {
        Rig rig;
        rig.window.releaseKey("Label11", {});
        QCOMPARE(rig.state.loopMode, QString("2"));
        QVERIFY(rig.state.indicator(Indicator::Loop));
        rig.window.releaseKey("Label11", {});
        QCOMPARE(rig.state.loopMode, QString("1"));
        QVERIFY(!rig.state.indicator(Indicator::Loop));
    }

    // Label19 toggles maximizing, and maximizing asks the engine for display size 4. The other
    // four keys only forward to the player windows, in the order pressed.
    void windowKeys() {
        Rig rig;
        rig.window.show();
        rig.window.releaseKey("Label19", {});
        QVERIFY(rig.window.isMaximized());
        QVERIFY(rig.engine.calls.contains("setDisplaySize:4"));
        rig.window.releaseKey("Label19", {});
        QVERIFY(!rig.window.isMaximized());

        rig.window.releaseKey("Label13", {});
        rig.window.releaseKey("Label14", {});
        rig.window.releaseKey("Label15", {});
        rig.window.releaseKey("Label17", {});
        QCOMPARE(rig.windows.calls, (QStringList{"bookmarkMenu", "openFileWindow", "openSettingsPanel:info",
                                                 "activateControlWindow"}));
    }

    // Hovering a key shows only that key's frame: Label5 shows Shape3 and Label19 shows Shape17.
    // isVisibleTo is used because the window is never shown here.
    void framesFollowThePointer() {
        Rig rig;
        rig.window.hoverKey("Label5");
        QVERIFY(rig.frame("Shape3")->isVisibleTo(&rig.window));
        rig.window.hoverKey("Label19");
        QVERIFY(rig.frame("Shape17")->isVisibleTo(&rig.window));
        QVERIFY(!rig.frame("Shape3")->isVisibleTo(&rig.window));

        // Pressing tints the frame's border (0xFF, 0xC0, 0x80), and releasing the key returns it
        // to white.
        rig.window.pressKey("Label19");
        QCOMPARE(rig.frame("Shape17")->borderColor(), QColor(0xFF, 0xC0, 0x80));
        rig.window.releaseKey("Label19", {});
        QCOMPARE(rig.frame("Shape17")->borderColor(), QColor(Qt::white));

        rig.window.hoverMoveHandle();
        QVERIFY(rig.frame("Shape14")->isVisibleTo(&rig.window));
        QVERIFY(!rig.frame("Shape17")->isVisibleTo(&rig.window));
        rig.window.hoverVideoArea();
        const QList<OutlineShape*> frames = rig.window.findChildren<OutlineShape*>();
        // The window has 17 frames, and this count must follow any frame that is added or removed.
        QCOMPARE(frames.size(), 17);
        for (OutlineShape* f : frames)
            QVERIFY2(!f->isVisibleTo(&rig.window), qPrintable(f->objectName()));
    }

    // The handle exists only after the pointer moves over it, and moving onto the strip background
    // removes it again.
    void moveHandleOnlyAfterAMoveOverIt() {
        Rig rig;
        QVERIFY(!rig.window.moveHandleInstalled());
        rig.window.hoverMoveHandle();
        QVERIFY(rig.window.moveHandleInstalled());
        rig.window.hoverStripBackground();
        QVERIFY(!rig.window.moveHandleInstalled());
    }

    // Only button 2 opens the menu; pictureFramesAndMouseUp shows the engine reports the right
    // button as 2.
    void rightButtonOnThePictureOpensTheMenu() {
        Rig rig;
        emit rig.engine.mouseUp(1, 5, 5);
        QVERIFY(rig.windows.calls.isEmpty());
        emit rig.engine.mouseUp(2, 5, 5);
        QCOMPARE(rig.windows.calls, QStringList{"contextMenu"});
    }

    // The row tops are offsets from the video area's height (3415), not from its bottom (420 +
    // 3415 = 3835). The backdrop is centred across and sits 600 above the vertical centre.
    void layoutFollowsTheSize() {
        const VideoWindow::Layout l = VideoWindow::layoutFor(QSize(6990, 4425));
        QCOMPARE(l.videoArea, QRect(0, 420, 6990, 3415));
        QCOMPARE(l.timeDisplay.top(), 3415 + 720);
        QCOMPARE(l.progressBar.top(), 3415 + 710);
        QCOMPARE(l.seekSlider.top(), 3415 + 700);
        QCOMPARE(l.volumeSlider.top(), 3415 + 700);
        QCOMPARE(l.backdrop.top(), (4425 - l.backdrop.height()) / 2 - 600);
        QCOMPARE(l.backdrop.left(), (6990 - l.backdrop.width()) / 2);
        // Too small a window gives an empty picture, never a negative one.
        QCOMPARE(VideoWindow::layoutFor(QSize(300, 300)).videoArea.height(), 0);

        // A real resize to 600 pixels asks for display size 4 and gives the engine a width of 600
        // × 15. The engine's picture stays inside Picture2.
        Rig rig;
        rig.window.show();
        rig.engine.calls.clear();
        rig.window.resize(600, 400);
        QVERIFY(rig.engine.calls.contains("setDisplaySize:4"));
        QCOMPARE(rig.engine.w, 600 * 15);
        QVERIFY(rig.engine.h > 0);
        QCOMPARE(rig.engine.surface->parentWidget()->objectName(), QString("Picture2"));
    }

    // 125.5 becomes the maximum 126 and 62.4 the value 62, so both are rounded to the nearest
    // whole number rather than cut off.
    void statusCopiesAndSliders() {
        Rig rig;
        rig.window.showPlaybackStatus("01:02", 125.5, 62.4);
        QCOMPARE(rig.window.timeText(), QString("01:02"));
        auto* seek = rig.window.findChild<QSlider*>("Slider1");
        QCOMPARE(seek->maximum(), 126);
        QCOMPARE(seek->value(), 62);
        rig.window.setVolumeSliderValue(110);
        QCOMPARE(rig.window.findChild<QSlider*>("Slider2")->value(), 110);

        // Moving the seek slider seeks to its value.
        rig.engine.calls.clear();
        // One page step must produce exactly one seek, to the slider's new value.
        seek->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(rig.engine.calls, QStringList{"setPosition:" + QString::number(seek->value())});
    }

    // After detaching, the engine's picture has no parent, and this window no longer reacts to the
    // engine's signals.
    void engineWidgetIsGivenBackOnDetach() {
        Rig rig;
        QWidget* surface = rig.engine.surface.get();
        QCOMPARE(surface->parentWidget()->objectName(), QString("Picture2"));
        rig.window.detachFromEngine();
        QCOMPARE(surface->parentWidget(), nullptr);
        emit rig.engine.endOfStream(); // no longer this window's business
        QVERIFY(rig.engine.calls.isEmpty());
    }

    // ---- video-CD list builder ----

    void fiveTrackDisc() {
        // One tick does all the work: it replaces the list, plays track 1, shows the video window,
        // and stops the builder.
        BuilderRig rig(5);
        rig.builder.start();
        rig.builder.tick();
        QCOMPARE(rig.playList.rows(), (QStringList{track(1), track(2), track(3), track(4), track(5)}));
        QCOMPARE(rig.state.vcdProbe, kVcdFolder);
        QCOMPARE(rig.engine.calls, (QStringList{"setSourceFile:" + track(1), "play"}));
        QCOMPARE(rig.state.titleText(), QString("Ready"));
        QCOMPARE(rig.state.videoCdPending, QString("2"));
        QVERIFY(rig.state.animationTimer.isActive());
        QVERIFY(rig.state.indicator(Indicator::Playing));
        QCOMPARE(rig.windows.calls, (QStringList{"hideFileWindow", "showVideoWindow"}));
        QVERIFY(!rig.builder.isActive());
    }

    // With 25 tracks only the first 20 are listed. tick() builds the list even though start() was
    // never called.
    void twentyFiveTrackDiscListsTwenty() {
        BuilderRig rig(25);
        rig.builder.tick();
        QCOMPARE(rig.playList.count(), 20);
        QCOMPARE(rig.playList.at(19), track(20));
        // "*1*.dat" etc. match anywhere in the name; the first by name is track N for two-digit names.
        for (int n = 1; n <= 20; ++n)
            QCOMPARE(rig.playList.at(n - 1), track(n));
        // Unlike the five-track disc, where the probe becomes the folder, here the probe ends on
        // the last listed track.
        QCOMPARE(rig.state.vcdProbe, track(20));
    }

    // With no files and an empty probe, the tick stops the builder and plays nothing, and the
    // rig's old row is no longer in the list.
    void noVideoCdStopsTheTimer() {
        BuilderRig rig(0);
        rig.state.vcdProbe.clear(); // after eject
        rig.builder.start();
        rig.builder.tick();
        QVERIFY(!rig.builder.isActive());
        QVERIFY(rig.playList.isEmpty());
        QVERIFY(rig.engine.calls.isEmpty());
    }

    // A file already loaded in the engine makes the tick stop the builder without touching the
    // list or the engine.
    void aLoadedFileKeepsPlayingAndKeepsItsList() {
        BuilderRig rig(5);
        rig.engine.source = "/old/entry.avi";
        rig.builder.start();
        rig.builder.tick();
        QVERIFY(!rig.builder.isActive());
        QCOMPARE(rig.playList.rows(), QStringList{"/old/entry.avi"});
        QVERIFY(rig.engine.calls.isEmpty());
    }

    // QTRY_COMPARE runs the event loop while it polls, which lets the 1 ms timer fire its ticks.
    void timerTicksBuildTheList() {
        BuilderRig rig(2);
        rig.builder.timer().setInterval(1);
        rig.builder.start();
        QTRY_COMPARE(rig.playList.count(), 2);
        QVERIFY(!rig.builder.isActive());
    }
};

// QTEST_MAIN creates the application object that the widgets need and then runs every private slot
// in turn.
QTEST_MAIN(TestVideoWindow)
#include "test_video_window.moc"
