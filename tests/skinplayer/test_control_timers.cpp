// The control window's two timers: the status tick (times, track texts, title, thumb, the video window's
// copies) and the animation tick (disc cells, title marquee), driven by hand against fake engines.
#include "skinplayer/windows/animation_ticker.h"
#include "skinplayer/windows/control_state.h"
#include "skinplayer/windows/status_ticker.h"
#include "support/fake_engines.h"
#include "support/fake_player_windows.h"

#include <QtTest>

using namespace velto;
using namespace velto::testing;

// Builds StatusTicker and AnimationTicker directly on a ControlState with fake engine and CD,
// calls tick by hand, and reads back the state's texts and thumb.
class TestControlTimers : public QObject {
    Q_OBJECT
private slots:
    void fileModeFigures() {
        ControlState state;
        FakePlayerEngine engine;
        FakeCdDevice cd; // not open: file mode
        FakeVideoStatusView video;
        engine.source = "/films/a.avi";
        engine.dur = 125.5;
        engine.pos = 62.4;
        // A temporary ticker is enough; every result is read afterwards from the state, the engine
        // and the video fake.
        StatusTicker(state, engine, cd).tick(&video);
        // 62.4 s shows as 01:02 and 125.5 s as 02:06.
        QCOMPARE(state.elapsedText(), QString("01:02"));
        QCOMPARE(state.lengthText(), QString("02:06")); // 125.5 rounds to the even 126
        QCOMPARE(state.titleText(), QString("/films/a.avi"));
        // The thumb is 4200 scaled by position over duration, with 0.00000001 added to the
        // duration: 4200 ÷ 125.50000001 × 62.4 ≈ 2088.3, hence 2088.
        QVERIFY(qAbs(state.thumbLeft() - 4200.0 / 125.50000001 * 62.4) < 1e-9);
        QCOMPARE(qRound(state.thumbLeft()), 2088);
        QVERIFY(!engine.property1021);
        // The video view fake gets the same elapsed text plus the unrounded duration and position.
        QCOMPARE(video.timeText, QString("01:02"));
        QCOMPARE(video.duration, 125.5);
        QCOMPARE(video.position, 62.4);
    }

    void heldSeekBarKeepsTheThumbAndNoVideoWindowIsFine() {
        ControlState state;
        FakePlayerEngine engine;
        FakeCdDevice cd;
        engine.dur = 100;
        engine.pos = 50;
        // seekHeld "2" marks a held bar: the thumb stays at 123 while the elapsed text still
        // updates.
        state.seekHeld = "2";
        state.setThumbLeft(123);
        // A null video view must be accepted.
        StatusTicker(state, engine, cd).tick(nullptr);
        QCOMPARE(state.thumbLeft(), 123.0);
        QCOMPARE(state.elapsedText(), QString("00:50"));
    }

    void nothingLoadedStaysDefined() {
        ControlState state;
        FakePlayerEngine engine;
        FakeCdDevice cd;
        // With duration 0 the added 0.00000001 keeps the thumb at a finite 0.
        StatusTicker(state, engine, cd).tick(nullptr);
        QCOMPARE(state.thumbLeft(), 0.0);
        QCOMPARE(state.lengthText(), QString("00:00"));
        QVERIFY(state.titleText().isEmpty());
    }

    void audioCdFigures() {
        ControlState state;
        FakePlayerEngine engine;
        FakeCdDevice cd;
        cd.modeValue = CdDevice::ModePlaying;
        cd.trackValue = 3;
        cd.currentTrack = 3; // what the track time format reports
        cd.trackCount = 7;
        // CD figures are in milliseconds: 65400 past the track start shows as 01:05, and the
        // expected thumb for a 200000 ms track is 4200 ÷ (200 ÷ 66) = 1386.
        cd.start = 100000;
        cd.length = 200000;
        cd.position = cd.start + 65400;
        StatusTicker(state, engine, cd).tick(nullptr);
        QCOMPARE(state.titleText(), QString("Player CD Audio Track:3"));
        QCOMPARE(state.cdElapsedText(), QString("01:05"));
        QCOMPARE(state.currentCdTrackText(), QString("3"));
        QCOMPARE(state.trackCountText(), QString("7"));
        // The tick leaves the CD in the milliseconds time format.
        QCOMPARE(cd.timeFormat(), int(CdDevice::TimeFormatMilliseconds));
        QVERIFY(qAbs(state.thumbLeft() - 4200.0 / (200.0 / 66.0)) < 1e-9);
        QVERIFY(engine.calls.isEmpty());
    }

    void audioCdTrackComesFromTheTrackFormat() {
        ControlState state;
        FakePlayerEngine engine;
        FakeCdDevice cd;
        cd.modeValue = CdDevice::ModePlaying;
        cd.trackValue = 1;
        cd.currentTrack = 0x0204; // low byte track 4 (minutes in the next byte)
        cd.length = 0;            // a zero length leaves the thumb where it is
        state.setThumbLeft(77);
        StatusTicker(state, engine, cd).tick(nullptr);
        QCOMPARE(state.titleText(), QString("Player CD Audio Track:1")); // read before the update
        QCOMPARE(cd.track(), 4);
        QCOMPARE(state.currentCdTrackText(), QString("4"));
        QCOMPARE(state.thumbLeft(), 77.0);
    }

    void stoppedOrPausedCdChangesNothing() {
        // Neither the stopped nor the paused mode touches the title, and both set property1021 on
        // the engine.
        for (int mode : {CdDevice::ModeStopped, CdDevice::ModePaused}) {
            ControlState state;
            FakePlayerEngine engine;
            FakeCdDevice cd;
            cd.modeValue = mode;
            engine.source = "/a.avi";
            StatusTicker(state, engine, cd).tick(nullptr);
            QVERIFY(state.titleText().isEmpty());
            QVERIFY(engine.property1021);
        }
    }

    // Cells go from 2 to 5 and then wrap to 0, a cycle of six that starts at 2.
    void discCellsRunFromTwo() {
        ControlState state;
        state.setTitleText("x");
        // 2055 twips is where the marquee starts its title.
        AnimationTicker ticker(state, 2055);
        QList<int> cells;
        for (int i = 0; i < 8; ++i)
            cells << ticker.tick(10).cell;
        QCOMPARE(cells, (QList<int>{2, 3, 4, 5, 0, 1, 2, 3}));
    }

    void marqueeScrollsAndWraps() {
        ControlState state;
        state.setTitleText("title");
        AnimationTicker ticker(state, 2055);
        const double width = 300;
        // 2055 - 50k < -(300 + 200) first for k = 52 (2055 - 2600 = -545).
        AnimationTicker::Step step;
        for (int k = 1; k <= 52; ++k) {
            step = ticker.tick(width);
            QVERIFY(step.titleMoved);
            QCOMPARE(step.titleX, 2055.0 - 50 * k);
        }
        QCOMPARE(ticker.marqueeX(), 2055.0); // wrapped after placing the label at -545
        QCOMPARE(step.titleX, -545.0);
        // After the wrap, the next tick moves 50 left from 2055 again.
        QCOMPARE(ticker.tick(width).titleX, 2005.0);
    }

    void stillTitleDoesNotScrollButTheDiscTurns() {
        ControlState state;
        state.setTitleText("title");
        // setMarqueeOn("2") holds the title still, while the disc cell still advances.
        state.setMarqueeOn("2");
        AnimationTicker ticker(state, 2055);
        const AnimationTicker::Step step = ticker.tick(100);
        QVERIFY(!step.titleMoved);
        QCOMPARE(step.cell, 2);
        QCOMPARE(ticker.marqueeX(), 2055.0);
    }

    void emptyTitleStopsTheAnimation() {
        // An empty title stops the animation timer and clears both Playing and Paused, after this
        // tick has turned the disc.
        ControlState state;
        state.animationTimer.start();
        state.setIndicator(Indicator::Playing, true);
        state.setIndicator(Indicator::Paused, true);
        AnimationTicker ticker(state, 2055);
        const AnimationTicker::Step step = ticker.tick(100);
        QCOMPARE(step.cell, 2); // this tick still turns the disc
        QVERIFY(!step.titleMoved);
        QVERIFY(!state.animationTimer.isActive());
        QVERIFY(!state.indicator(Indicator::Playing));
        QVERIFY(!state.indicator(Indicator::Paused));
    }
};

QTEST_MAIN(TestControlTimers)
#include "test_control_timers.moc"
