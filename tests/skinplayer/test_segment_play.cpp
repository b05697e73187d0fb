// Segment play: start and end points, the loop's two states, the message without a start point, and the
// 200 ms end check driven against the once-a-second status tick: one jump back per pass (the elapsed text is
// refreshed at the jump), every tick while start and end share a second, and a loop that ends when its
// panel goes.
#include "skinplayer/windows/segment_play.h"
#include "skinplayer/windows/status_ticker.h"
#include "support/control_parts_rig.h"

#include <QtTest>
#include <cmath>

using namespace velto;
using namespace velto::testing;

namespace {

// The CD is not open: the status tick reads the file.
struct Rig : ControlStateRig {
    StatusTicker status{state, engine, cd};
    SegmentPlay segment{engine, state};
    QList<UserMessage> messages;

    Rig() {
        segment.setMessageSink([this](const UserMessage& m) { messages << m; });
        engine.source = QStringLiteral("/films/holiday.avi");
        engine.dur = 900;
    }
    int jumpsTo(double seconds) const {
        return engine.calls.count("setPosition:" + QString::number(seconds));
    }

    // Plays on for `ticks` loop ticks of 200 ms, with the status tick once a second (phase 0..4 chooses
    // which loop tick it follows). Returns the indices of the ticks that jumped.
    QList<int> run(int ticks, int statusPhase = 0) {
        QList<int> jumps;
        for (int t = 0; t < ticks; ++t) {
            engine.pos += 0.2;
            if (t % 5 == statusPhase)
                status.tick(nullptr);
            const qsizetype before = engine.calls.size();
            segment.tick();
            if (engine.calls.size() != before)
                jumps << t;
        }
        return jumps;
    }
};

} // namespace

class TestSegmentPlay : public QObject {
    Q_OBJECT
private slots:
    void nothingWithoutAFile() {
        Rig rig;
        rig.engine.source.clear();
        rig.segment.setStart();
        rig.segment.setEnd();
        rig.segment.toggleLoop();
        QCOMPARE(rig.segment.startText(), QString("00:00"));
        QCOMPARE(rig.segment.endText(), QString("00:00"));
        QVERIFY(rig.segment.startPosition().isEmpty());
        QVERIFY(rig.messages.isEmpty());
        QVERIFY(!rig.segment.isRunning());
        QVERIFY(rig.engine.calls.isEmpty());
    }

    void loopWithoutStartAsksForIt() {
        Rig rig;
        rig.engine.pos = 30;
        rig.segment.setEnd();
        rig.segment.toggleLoop();
        QCOMPARE(rig.messages.size(), 1);
        QCOMPARE(rig.messages.first().text, QString("请选择起始、结束位置！"));
        QCOMPARE(rig.messages.first().title, QString("提示"));
        QCOMPARE(rig.messages.first().icon, MessageIcon::None);
        QVERIFY(!rig.segment.isRunning());
        QVERIFY(rig.state.seekBarEnabled());
        QCOMPARE(rig.segment.loopCaption(), QString("循环"));
    }

    void pointsShowTheirTimes_data() {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<QString>("startText");
        QTest::addColumn<QString>("endText");
        QTest::newRow("12:34") << 754.4 << 760.6 << "12:34"
                               << "12:41";
        QTest::newRow("halves to even") << 12.5 << 13.5 << "00:12"
                                        << "00:14";
        QTest::newRow("over an hour") << 3725.0 << 3726.0 << "62:05"
                                      << "62:06";
    }
    void pointsShowTheirTimes() {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(QString, startText);
        QFETCH(QString, endText);
        Rig rig;
        QSignalSpy changed(&rig.segment, &SegmentPlay::textsChanged);
        rig.engine.pos = start;
        rig.segment.setStart();
        rig.engine.pos = end;
        rig.segment.setEnd();
        QCOMPARE(rig.segment.startText(), startText);
        QCOMPARE(rig.segment.endText(), endText);
        QCOMPARE(rig.segment.startPosition().toDouble(), start);
        QCOMPARE(changed.count(), 2);
    }

    void loopOnAndOff() {
        Rig rig;
        rig.engine.pos = 754.4;
        rig.segment.setStart();
        rig.engine.pos = 800;
        rig.segment.toggleLoop();
        QCOMPARE(rig.engine.calls, (QStringList{"setPosition:754.4", "play"}));
        QVERIFY(rig.segment.isRunning());
        QCOMPARE(rig.segment.timer()->interval(), 200);
        QCOMPARE(rig.segment.loopCaption(), QString("停止"));
        QVERIFY(!rig.state.seekBarEnabled());
        QVERIFY(rig.state.indicator(Indicator::Segment));

        rig.segment.toggleLoop();
        QVERIFY(!rig.segment.isRunning());
        QCOMPARE(rig.segment.loopCaption(), QString("循环"));
        QVERIFY(rig.state.seekBarEnabled());
        QVERIFY(!rig.state.indicator(Indicator::Segment));
        QCOMPARE(rig.engine.calls.size(), 2); // stopping the loop leaves playback alone
    }

    // Start 10.0 s, end "00:13": each pass from the start to the end second jumps back exactly once, in every
    // phase of the status tick against the loop tick.
    void oneJumpPerPass_data() {
        QTest::addColumn<int>("phase");
        for (int phase = 0; phase < 5; ++phase)
            QTest::addRow("status after loop tick %d", phase) << phase;
    }
    void oneJumpPerPass() {
        QFETCH(int, phase);
        Rig rig;
        rig.engine.pos = 10.0;
        rig.segment.setStart();
        rig.engine.pos = 13.0;
        rig.segment.setEnd();
        rig.segment.toggleLoop();
        const QList<int> jumps = rig.run(100, phase); // 20 s of playback

        // About 3 s per pass: 5 to 7 passes, each ended by one jump, never two in a row.
        QVERIFY2(jumps.size() >= 5 && jumps.size() <= 7, qPrintable(QString::number(jumps.size())));
        for (int i = 1; i < jumps.size(); ++i)
            QVERIFY2(jumps[i] - jumps[i - 1] >= 10,
                     qPrintable(QString("jumps at %1 and %2").arg(jumps[i - 1]).arg(jumps[i])));
        // Right after a jump the elapsed text shows where playback went.
        rig.engine.pos = 13.0;
        rig.state.setElapsedText(QStringLiteral("00:13"));
        rig.segment.tick();
        QCOMPARE(rig.state.elapsedText(), QString("00:10"));
        QCOMPARE(rig.engine.pos, 10.0);
    }

    // Start and end in the same second: the refreshed text still equals the end, so every tick jumps back
    // and playback stays at the start.
    void sameSecondKeepsPlaybackAtTheStart() {
        Rig rig;
        rig.engine.pos = 10.2;
        rig.segment.setStart();
        rig.engine.pos = 10.4;
        rig.segment.setEnd();
        rig.segment.toggleLoop();
        rig.status.tick(nullptr); // "00:10"
        const QList<int> jumps = rig.run(10);
        QCOMPARE(jumps.size(), 10);
        QVERIFY(rig.engine.pos < 10.5);
    }

    // No end point: the end text is "00:00", so only a display of "00:00" jumps back.
    void withoutEndPointOnlyZeroJumps() {
        Rig rig;
        rig.engine.pos = 5.0;
        rig.segment.setStart();
        rig.segment.toggleLoop();
        QCOMPARE(rig.run(50).size(), 0);
        rig.state.setElapsedText(QStringLiteral("00:00"));
        rig.segment.tick();
        QCOMPARE(rig.jumpsTo(5.0), 2); // the start of the loop and this jump
    }

    void theTimerDrivesTheCheck() {
        Rig rig;
        rig.engine.pos = 1.0;
        rig.segment.setStart();
        rig.engine.pos = 2.0;
        rig.segment.setEnd();
        rig.segment.toggleLoop();
        rig.state.setElapsedText(QStringLiteral("00:02"));
        QMetaObject::invokeMethod(rig.segment.timer(), "timeout");
        QCOMPARE(rig.jumpsTo(1.0), 2);
        QCOMPARE(rig.engine.calls.count("play"), 2);
    }

    // The panel going away (eject's notice unloads it) ends a running loop: the seek bar and the skip
    // commands come back and the indicator goes.
    void endsWithItsPanel() {
        ControlState state;
        FakePlayerEngine engine;
        engine.source = QStringLiteral("/films/holiday.avi");
        {
            SegmentPlay segment(engine, state);
            segment.setStart();
            segment.toggleLoop();
            QVERIFY(!state.seekBarEnabled());
        }
        QVERIFY(state.seekBarEnabled());
        QVERIFY(!state.indicator(Indicator::Segment));
    }
};

QTEST_MAIN(TestSegmentPlay)
#include "test_segment_play.moc"
