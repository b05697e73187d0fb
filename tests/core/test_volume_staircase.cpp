/*
 * Tests the volume staircase: the free functions that map a drag height in twips to a bar level
 * and to a volume, and the VolumeStaircase widget that lights bars and emits volumeRequested and
 * sliderRequested. The fixture builds a hot-spot table with the bars at fixed indices. It gives
 * the widget two skin-sized pixmaps of solid colour, so one pixel per bar tells lit from unlit.
 * Heights go in through dragOver in twips, or through mouse events in pixels at 15 twips each, and
 * each test then reads litTop, the canvas and the signal spies.
 */
#include "core/skin/volume_staircase.h"

#include <QSignalSpy>
#include <QtTest>

using namespace velto;

namespace {

constexpr QRgb kUnlit = 0xff202020;
constexpr QRgb kLit = 0xff00ff00;

QPixmap filled(QRgb colour, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return QPixmap::fromImage(image);
}

// Bars only; the entries before them are empty.
HotSpotTable controlBars() {
    // Entries 24 to 36 are the bars, lowest first. Bar 24 has top 750 and each next one is 45
    // twips higher, so bar 36 has top 210. The lowest five get widening right edges and the rest
    // 1710.
    HotSpotTable table(41);
    const float rights[5] = {1020, 1035, 1065, 1125, 1155};
    for (int i = 24; i <= 36; ++i) {
        const float top = 750 - 45 * (i - 24);
        table.setSpot(i, {915, i <= 28 ? rights[i - 24] : 1710.0f, top, top + 45});
    }
    return table;
}

HotSpotTable dvdBars() {
    HotSpotTable table(46);
    const float rights[5] = {315, 315, 360, 420, 480};
    for (int i = 33; i <= 45; ++i) {
        const float top = 5700 - 45 * (i - 33);
        table.setSpot(i, {210, i <= 37 ? rights[i - 33] : 1005.0f, top, i == 41 ? 5375.0f : top + 30});
    }
    return table;
}

struct Fixture {
    HotSpotTable table;
    QWidget skin;
    // Parented to skin, so the widget is deleted with it; skin is declared before area, so it
    // exists when area is built.
    VolumeStaircase* area;
    Fixture(const VolumeVariant& variant, const HotSpotTable& bars, QSize skinSize)
        : table(bars),
          area(new VolumeStaircase(variant, bars, filled(kUnlit, skinSize), filled(kLit, skinSize), &skin)) {}

    // Colour shown in bar i where the area draws it (x = 75 twips, y = top - offset), one pixel inside.
    QRgb bar(int i) const {
        // Dividing by 15 turns twips into canvas pixels, rounded, so the sampled row is the bar's
        // top row.
        const QPoint at(5 + 1, qRound((table.at(i).top - area->variant().offsetTwips) / 15.0));
        return area->canvas().toImage().pixel(at);
    }
};

// Lit state of each bar, lowest first, starting from the variant's first bar index.
QList<bool> litPattern(const Fixture& f) {
    QList<bool> lit;
    for (int i = 0; i < kVolumeBarCount; ++i)
        lit << (f.bar(f.area->variant().firstBar + i) == kLit);
    return lit;
}

// Expected pattern with the n lowest bars lit; lowest(1) is the bottom bar only.
QList<bool> lowest(int n) {
    QList<bool> lit;
    for (int i = 0; i < kVolumeBarCount; ++i)
        lit << (i < n);
    return lit;
}

} // namespace

class TestVolumeStaircase : public QObject {
    Q_OBJECT
private slots:
    void levels_data() {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("k");
        // Levels sit exactly at 645 - 45k for k from 0 to 12. Any other height, such as 610, or
        // one step past either end (60, 690), gives -1.
        QTest::newRow("lowest") << 645 << 0;
        QTest::newRow("second") << 600 << 1;
        QTest::newRow("highest") << 105 << 12;
        QTest::newRow("between") << 610 << -1;
        QTest::newRow("above the highest") << 60 << -1;
        QTest::newRow("below the lowest") << 690 << -1;
        QTest::newRow("below the area") << 780 << -1;
        QTest::newRow("negative") << -45 << -1;
    }
    void levels() {
        QFETCH(int, y);
        QFETCH(int, k);
        QCOMPARE(volumeLevelAt(y), k);
    }

    void volumeFormulas_data() {
        QTest::addColumn<bool>("dvd");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("volume");
        // For the control window the volume is the negated height. The DVD rows fit -3.5 × y
        // rounded down: 105 gives -367.5, so -368, and -15 gives 52.5, so 52.
        QTest::newRow("skin 610") << false << 610 << -610;
        QTest::newRow("skin 0") << false << 0 << 0;
        QTest::newRow("skin 780") << false << 780 << -780;
        QTest::newRow("dvd 105") << true << 105 << -368;
        QTest::newRow("dvd 645") << true << 645 << -2258;
        QTest::newRow("dvd 103") << true << 103 << -361;
        QTest::newRow("dvd 750") << true << 750 << -2625;
        QTest::newRow("dvd above the area") << true << -15 << 52;
    }
    void volumeFormulas() {
        QFETCH(bool, dvd);
        QFETCH(int, y);
        QFETCH(int, volume);
        QCOMPARE(volumeForHeight(dvd ? VolumeVariant::dvdMain() : VolumeVariant::controlWindow(), y), volume);
    }

    void staircase_data() {
        QTest::addColumn<QList<int>>("heights"); // drag-over notices in order
        QTest::addColumn<int>("litBars");        // lowest bars lit afterwards (-1: the skin's own drawing)
        QTest::addColumn<int>("litTop");
        // litTop is the table index of the highest lit bar, 24 to 36 here, or -1 before any level
        // is met. A height that is not a level (610, 780) leaves the bars and litTop as they were.
        QTest::newRow("645 lights the lowest bar") << QList<int>{645} << 1 << 24;
        QTest::newRow("105 lights all") << QList<int>{105} << 13 << 36;
        QTest::newRow("600 after 105 unlights the upper eleven") << QList<int>{105, 600} << 2 << 25;
        QTest::newRow("610 redraws nothing") << QList<int>{600, 610} << 2 << 25;
        QTest::newRow("leave below the area draws nothing") << QList<int>{105, 780} << 13 << 36;
        QTest::newRow("no level met yet") << QList<int>{611, 700} << -1 << -1;
    }
    void staircase() {
        QFETCH(QList<int>, heights);
        QFETCH(int, litBars);
        QFETCH(int, litTop);
        Fixture f(VolumeVariant::controlWindow(), controlBars(), QSize(573, 95));
        const QImage before = f.area->canvas().toImage();
        for (int y : heights)
            f.area->dragOver(y);
        QCOMPARE(f.area->litTop(), litTop);
        // With no level met, the canvas must equal the one taken before the drags, pixel for
        // pixel.
        if (litBars < 0)
            QCOMPARE(f.area->canvas().toImage(), before);
        else
            QCOMPARE(litPattern(f), lowest(litBars));
    }

    void controlWindowReportsVolumeAndSlider() {
        Fixture f(VolumeVariant::controlWindow(), controlBars(), QSize(573, 95));
        QSignalSpy volume(f.area, &VolumeStaircase::volumeRequested);
        QSignalSpy slider(f.area, &VolumeStaircase::sliderRequested);
        // Neither height is a level, yet each still emits a volume. The slider values fit 720 - y:
        // 110 and -60.
        f.area->dragOver(610);
        f.area->dragOver(780);
        QCOMPARE(volume.count(), 2);
        QCOMPARE(volume.at(0).at(0).toInt(), -610);
        QCOMPARE(slider.at(0).at(0).toInt(), 110);
        QCOMPARE(volume.at(1).at(0).toInt(), -780);
        QCOMPARE(slider.at(1).at(0).toInt(), -60);
    }

    void placedOverTheSkin() {
        Fixture f(VolumeVariant::controlWindow(), controlBars(), QSize(573, 95));
        // Geometry is in skin pixels, and the canvas takes the widget's size.
        QCOMPARE(f.area->geometry(), QRect(56, 8, 59, 50));
        QCOMPARE(f.area->objectName(), QString("Picture8"));
        QCOMPARE(f.area->toolTip(), QString("音量设置"));
        QCOMPARE(f.area->canvas().size(), QSize(59, 50));
        Fixture dvd(VolumeVariant::dvdMain(), dvdBars(), QSize(427, 431));
        QCOMPARE(dvd.area->geometry(), QRect(9, 337, 59, 50));
    }

    void dvdVariant() {
        // DVD bars are indices 33 to 45, so all lit gives litTop 45; bar 41 is five twips taller
        // than the others.
        Fixture f(VolumeVariant::dvdMain(), dvdBars(), QSize(427, 431));
        QSignalSpy volume(f.area, &VolumeStaircase::volumeRequested);
        QSignalSpy slider(f.area, &VolumeStaircase::sliderRequested);
        f.area->dragOver(105);
        QCOMPARE(volume.at(0).at(0).toInt(), -368);
        QCOMPARE(f.area->litTop(), 45);
        QCOMPARE(litPattern(f), lowest(13));
        f.area->dragOver(645);
        QCOMPARE(volume.at(1).at(0).toInt(), -2258);
        QCOMPARE(litPattern(f), lowest(1));
        const QImage drawn = f.area->canvas().toImage();
        // 103 is not a level, so the volume is still emitted but the drawing stays. The DVD
        // variant never emits a slider value.
        f.area->dragOver(103);
        QCOMPARE(volume.at(2).at(0).toInt(), -361);
        QCOMPARE(f.area->canvas().toImage(), drawn);
        QCOMPARE(slider.count(), 0);
    }

    void mouseDragSendsNotices() {
        Fixture f(VolumeVariant::controlWindow(), controlBars(), QSize(573, 95));
        f.skin.resize(573, 95);
        f.skin.show();
        QSignalSpy volume(f.area, &VolumeStaircase::volumeRequested);
        // Mouse positions are in widget pixels at 15 twips each: 43 gives 645, 7 gives 105 and 52
        // gives 780.
        QTest::mouseMove(f.area, QPoint(20, 43)); // no button held: not a drag
        QCOMPARE(volume.count(), 0);
        QTest::mousePress(f.area, Qt::LeftButton, {}, QPoint(20, 43)); // 645 twips
        QCOMPARE(volume.count(), 1);
        QCOMPARE(litPattern(f), lowest(1));
        QTest::mouseMove(f.area, QPoint(20, 7)); // 105
        QCOMPARE(volume.last().at(0).toInt(), -105);
        QCOMPARE(litPattern(f), lowest(13));
        QTest::mouseMove(f.area, QPoint(20, 52)); // leaves the area: one notice at 780
        QCOMPARE(volume.last().at(0).toInt(), -780);
        const int notices = volume.count();
        // Once the pointer is past the area, further moves bring no notice, and the release leaves
        // the bars as the last level lit them.
        QTest::mouseMove(f.area, QPoint(20, 60)); // elsewhere: not the area's
        QCOMPARE(volume.count(), notices);
        QTest::mouseRelease(f.area, Qt::LeftButton, {}, QPoint(20, 60));
        QCOMPARE(litPattern(f), lowest(13));
    }
};

QTEST_MAIN(TestVolumeStaircase)
#include "test_volume_staircase.moc"
