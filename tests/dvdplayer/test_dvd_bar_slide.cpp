/*
 * Tests DvdBarSlide, a bar placed along the top of a screen, through a recording Port that stores
 * each placement and the hide timer's state. create parks the bar above the screen with a two-row
 * band showing and starts the timer. pointerOverBackground slides a parked bar down one pixel at a
 * time and makes it topmost. hideTick either keeps an open bar while the pointer is near or slides
 * it back up and stops the timer. Positions count from the screen's top, so they also hold on a
 * screen placed below another.
 */
#include "dvdplayer/windows/dvd_bar_slide.h"

#include <QtTest>

using namespace velto;

namespace {

// Records every window move and the hide timer, as the bar window would carry them out.
struct RecordingPort : DvdBarSlide::Port {
    QList<DvdBarSlide::Placement> moves;
    bool timerRunning = false;
    int timerStarts = 0;
    // Placements are kept in order, so tests can check every step of a slide.
    void place(const DvdBarSlide::Placement& p) override { moves << p; }
    void startHideTimer() override {
        timerRunning = true;
        ++timerStarts;
    }
    void stopHideTimer() override { timerRunning = false; }
};

const QRect kScreen(0, 0, 1024, 768);

} // namespace

class TestDvdBarSlide : public QObject {
    Q_OBJECT
private slots:
    void creationParksTheBarAndStartsTheTimer() {
        RecordingPort port;
        DvdBarSlide slide(port);
        slide.create(kScreen);
        QCOMPARE(port.moves.size(), 1);
        QCOMPARE(port.moves.last().rect, QRect(0, -42, 1024, 44)); // the 2-pixel band at rows 0..1
        QVERIFY(!port.moves.last().show);
        QVERIFY(port.timerRunning);
        QVERIFY(!slide.isOpen());
    }

    void touchingTheBandSlidesDownIn36StepsAndMakesItTopmost() {
        RecordingPort port;
        DvdBarSlide slide(port);
        slide.create(kScreen);
        port.moves.clear();
        port.timerRunning = false;

        // From parked, the bar takes 36 steps with tops -36 to -1 at height 42. The open placement
        // at 0 follows, and only that one is topmost.
        QVERIFY(slide.pointerOverBackground());
        QCOMPARE(port.moves.size(), 37);
        for (int i = 0; i < 36; ++i) {
            QCOMPARE(port.moves[i].rect, QRect(0, -36 + i, 1024, 42));
            QVERIFY(!port.moves[i].topmost);
        }
        const DvdBarSlide::Placement open = port.moves.last();
        QCOMPARE(open.rect, QRect(0, 0, 1024, 42));
        QVERIFY(open.topmost);
        QVERIFY(open.show);
        QVERIFY(port.timerRunning);
        QVERIFY(slide.isOpen());

        // Moving over an open bar moves nothing.
        port.moves.clear();
        QVERIFY(!slide.pointerOverBackground());
        QVERIFY(port.moves.isEmpty());
    }

    void openBarStaysWhileThePointerIsOnItOrJustBelow_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<bool>("stays");
        QTest::newRow("on the bar") << kScreen << QPoint(500, 20) << true;
        QTest::newRow("top-left corner") << kScreen << QPoint(0, 0) << true;
        QTest::newRow("bottom edge") << kScreen << QPoint(500, 42) << true;
        // The bar holds while y ≤ top + height + 10 and x runs from the left edge to left + width
        // inclusive: 42 + 10 = 52 holds, 53 hides.
        QTest::newRow("10 px below") << kScreen << QPoint(500, 52) << true;
        QTest::newRow("11 px below") << kScreen << QPoint(500, 53) << false;
        QTest::newRow("far below") << kScreen << QPoint(10, 700) << false;
        // A screen to the right of another one: beside the bar's ends.
        const QRect right(1024, 0, 800, 600);
        QTest::newRow("left end") << right << QPoint(1024, 5) << true;
        QTest::newRow("right end") << right << QPoint(1824, 5) << true;
        QTest::newRow("left of it") << right << QPoint(1023, 5) << false;
        QTest::newRow("right of it") << right << QPoint(1825, 5) << false;
    }
    void openBarStaysWhileThePointerIsOnItOrJustBelow() {
        QFETCH(QRect, screen);
        QFETCH(QPoint, pointer);
        QFETCH(bool, stays);
        RecordingPort port;
        DvdBarSlide slide(port);
        slide.create(screen);
        slide.pointerOverBackground();
        port.moves.clear();

        // hideTick returns true only when it hides; an open bar that holds keeps the timer running
        // and moves nothing.
        QCOMPARE(slide.hideTick(pointer), !stays);
        QCOMPARE(port.timerRunning, stays);
        if (stays) {
            QVERIFY(port.moves.isEmpty());
            QVERIFY(slide.isOpen());
            return;
        }
        // 37 one-pixel steps up, then parked at -42 with the band showing, still topmost.
        QCOMPARE(port.moves.size(), 38);
        // Tops run from -1 to -37 at height 42, then the parked rectangle follows at -42, height
        // 44.
        for (int i = 0; i < 37; ++i)
            QCOMPARE(port.moves[i].rect, QRect(screen.left(), -1 - i, screen.width(), 42));
        QCOMPARE(port.moves.last().rect, QRect(screen.left(), -42, screen.width(), 44));
        QVERIFY(port.moves.last().topmost);
        QVERIFY(!slide.isOpen());
    }

    void firstTickParksUnlessThePointerIsInTheParkedRectangle() {
        RecordingPort port;
        DvdBarSlide slide(port);
        slide.create(kScreen);
        port.moves.clear();

        // The parked bar reaches y = 1; with the 10-pixel margin a pointer at y = 12 holds it.
        QVERIFY(!slide.hideTick(QPoint(300, 12)));
        QVERIFY(port.timerRunning);
        QVERIFY(port.moves.isEmpty());

        // At y = 13 the tick hides: the timer stops and the bar takes 38 placements to end parked.
        QVERIFY(slide.hideTick(QPoint(300, 13)));
        QVERIFY(!port.timerRunning);
        QCOMPARE(port.moves.size(), 38);
        QCOMPARE(slide.rect(), QRect(0, -42, 1024, 44));

        // Parked again, the band opens it again.
        QVERIFY(slide.pointerOverBackground());
        QCOMPARE(slide.rect(), QRect(0, 0, 1024, 42));
        // One start comes from create and one from opening again; hiding only stops the timer.
        QCOMPARE(port.timerStarts, 2);
    }

    void stepsCountFromTheTopOfAScreenBelowAnother() {
        RecordingPort port;
        DvdBarSlide slide(port);
        slide.create(QRect(0, 768, 1280, 1024));
        QCOMPARE(slide.rect(), QRect(0, 768 - 42, 1280, 44));
        QVERIFY(!slide.isOpen());
        QVERIFY(slide.pointerOverBackground());
        // moves[0] is the parked placement from create, so moves[1] is the first slide step, 36
        // pixels above the screen's top.
        QCOMPARE(port.moves[1].rect.top(), 768 - 36);
        QCOMPARE(slide.rect(), QRect(0, 768, 1280, 42));
        // 53 below this screen's top hides the bar, just as 53 does on a screen at 0.
        QVERIFY(slide.hideTick(QPoint(10, 768 + 53)));
        QCOMPARE(slide.rect().top(), 768 - 42);
    }
};

QTEST_GUILESS_MAIN(TestDvdBarSlide)
#include "test_dvd_bar_slide.moc"
