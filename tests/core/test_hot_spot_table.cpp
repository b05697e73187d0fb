/*
 * Checks HotSpotTable, which maps a point to indexed rectangles: hitTest returns the winning index
 * or -1, and hitsAt returns every index containing the point. Most tests load the 41-entry table
 * from testing::controlWindowTable. Others build tables with fromLists from four parallel text
 * lists, showing how unconvertible or missing values become 0. The rows expect edges to be
 * inclusive on all four sides, with the highest index winning where spots overlap. Tooltips and
 * the per-edge rounding to pixels are checked on the same table.
 */
#include "control_window_table_fixture.h"
#include "core/skin/hot_spot_table.h"

#include <QtTest>

using namespace velto;

class TestHotSpotTable : public QObject {
    Q_OBJECT
private slots:
    void hitTest_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("winner");
        QTest::addColumn<QList<int>>("hits");
        // On a shared edge both spots count as hits, and the later one, 14, wins.
        QTest::newRow("shared edge of digits 3 and 4") << 7665.0 << 500.0 << 14 << QList<int>{13, 14};
        QTest::newRow("top pixel row of the down arrow") << 7800.0 << 0.0 << 39 << QList<int>{39};
        QTest::newRow("background") << 3000.0 << 50.0 << -1 << QList<int>{};
        // The origin hits nothing here, unlike the tables with zero-valued entries further down.
        QTest::newRow("origin hits nothing in the real table") << 0.0 << 0.0 << -1 << QList<int>{};
        QTest::newRow("top-left corner belongs to the key") << 1100.0 << 960.0 << 0 << QList<int>{0};
        QTest::newRow("bottom-right corner belongs to the key") << 1755.0 << 1155.0 << 0 << QList<int>{0};
        QTest::newRow("gap between rewind and previous") << 1770.0 << 1000.0 << -1 << QList<int>{};
        // 1156 is one past the key's bottom edge at 1155, so the bottom edge is the last row
        // inside.
        QTest::newRow("just below the play key") << 3000.0 << 1156.0 << -1 << QList<int>{};
        QTest::newRow("edge between two volume bars") << 915.0 << 750.0 << 25 << QList<int>{24, 25};
        QTest::newRow("wide volume bar") << 1500.0 << 230.0 << 36 << QList<int>{36};
        QTest::newRow("badge") << 8300.0 << 900.0 << 38 << QList<int>{38};
        QTest::newRow("pause key") << 5100.0 << 1050.0 << 5 << QList<int>{5};
        QTest::newRow("+10 overlaps nothing at its middle") << 8100.0 << 800.0 << 21 << QList<int>{21};
        // Coordinates are doubles: 7664.5 lies inside 13 but short of the edge 7665 it shares with
        // 14.
        QTest::newRow("fractional twips inside") << 7664.5 << 615.0 << 13 << QList<int>{13};
    }
    void hitTest() {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, winner);
        QFETCH(QList<int>, hits);
        const HotSpotTable table = testing::controlWindowTable();
        // The size is pinned to 41, so index 41 in toolTips is just outside the table.
        QCOMPARE(table.size(), 41);
        QCOMPARE(table.hitTest(x, y), winner);
        QCOMPARE(table.hitsAt(x, y), hits);
    }

    void textsThatDoNotConvertGiveZero() {
        // The lists give left, top, right and bottom per entry. Each text is read as a float:
        // surrounding blanks and exponents are accepted (1e2 gives 100), while abc, x1, 1,5 and
        // the empty text give 0.
        const HotSpotTable table = HotSpotTable::fromLists(
            4, {"abc", "10", " 20 ", "1e2"}, {"", "5.5", "x1", "7"}, {"100", "1,5", "30", "200"},
            {"100", "9", "40", "-3"});
        QCOMPARE(table.at(0).left, 0.0f);
        QCOMPARE(table.at(0).top, 0.0f);
        QCOMPARE(table.at(0).right, 100.0f);
        QCOMPARE(table.at(1).top, 5.5f);
        QCOMPARE(table.at(1).right, 0.0f); // a comma is no decimal point here
        QCOMPARE(table.at(2).left, 20.0f); // surrounding blanks are ignored
        QCOMPARE(table.at(2).top, 0.0f);
        QCOMPARE(table.at(3).left, 100.0f);
        QCOMPARE(table.at(3).bottom, -3.0f);
        // Entry 0 became (0, 0, 100, 100): the field left at 0 still takes part in the hit test.
        QCOMPARE(table.hitTest(0, 0), 0);
        QCOMPARE(table.hitTest(50, 50), 0);
    }

    void shortListsLeaveEmptyEntries() {
        // The count, not the list lengths, sets the size. Missing texts leave fields at 0, and the
        // extra 99 in the bottom list fills entry 2 only.
        const HotSpotTable table = HotSpotTable::fromLists(5, {"10", "20"}, {"10", "20"}, {"15", "25"},
                                                           {"15", "25", "99"});
        QCOMPARE(table.size(), 5);
        for (int i = 2; i < 5; ++i) {
            const HotSpot& spot = table.at(i);
            QCOMPARE(spot.left, 0.0f);
            QCOMPARE(spot.top, 0.0f);
            QCOMPARE(spot.right, 0.0f);
            QCOMPARE(spot.bottom, i == 2 ? 99.0f : 0.0f);
        }
        // (0, 0, 0, 0) entries are hit only by the origin; the last of them wins.
        QCOMPARE(table.hitsAt(0, 0), (QList<int>{2, 3, 4}));
        QCOMPARE(table.hitTest(0, 0), 4);
        // x 0.5 lies outside every zero-width entry, while (0, 50) lies only in entry 2, which
        // reaches down to 99.
        QCOMPARE(table.hitTest(0.5, 0), -1);
        QCOMPARE(table.hitTest(0, 50), 2);
        // (12, 12) lies in entry 0 (10 to 15) but not in entry 1 (20 to 25).
        QCOMPARE(table.hitTest(12, 12), 0);
    }

    void emptyTable() {
        const HotSpotTable table;
        QCOMPARE(table.size(), 0);
        QCOMPARE(table.hitTest(0, 0), -1);
        QVERIFY(table.hitsAt(0, 0).isEmpty());
        // A negative count gives an empty table rather than failing.
        QCOMPARE(HotSpotTable::fromLists(-3, {}, {}, {}, {}).size(), 0);
    }

    void toolTips() {
        const HotSpotTable table = testing::controlWindowTable();
        QCOMPARE(table.toolTip(5), QString("暂停"));
        QCOMPARE(table.toolTip(40), QString("展开进度"));
        // hasToolTip is false both for entries without text, such as 30 and 38, and for indices
        // outside 0 to 40.
        QVERIFY(!table.hasToolTip(30));
        QVERIFY(!table.hasToolTip(38));
        QVERIFY(!table.hasToolTip(41));
        QVERIFY(!table.hasToolTip(-1));
    }

    void pixelRectRoundsEachEdge() {
        const HotSpotTable table = testing::controlWindowTable();
        // Each edge is rounded on its own, so a width is the rounded right minus the rounded left,
        // not a rounded width.
        QCOMPARE(table.at(0).pixelRect(), QRect(73, 64, 44, 13));
        QCOMPARE(table.at(39).pixelRect(), QRect(520, 0, 10, 7));
    }
};

QTEST_GUILESS_MAIN(TestHotSpotTable)
#include "test_hot_spot_table.moc"
