/*
 * Tests that regionFromPixels and regionFromBytes turn a mask image into a QRegion covering every
 * pixel whose value differs from the top-left pixel. unionOfRuns is a slow reference outline built
 * from one rectangle per horizontal run. Fixed cases check single pixels, runs ending at the row
 * end, the key colour, alpha and band merging. Random masks are compared with the reference in
 * both colour and byte form. Other cases check that row padding bytes never join a run and that
 * raw-byte inputs with bad sizes give an empty region.
 */
#include "core/skin/region_builder.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>

using namespace velto;

namespace {

// The outline as the algorithm describes it: every run of non-key pixels in a row, united one by one.
QRegion unionOfRuns(const QImage& image) {
    // The top-left pixel is the transparent key, as in the functions under test.
    const QRgb key = image.pixel(0, 0);
    QRegion region;
    for (int y = 0; y < image.height(); ++y) {
        int start = -1;
        for (int x = 0; x < image.width(); ++x) {
            const bool opaque = image.pixel(x, y) != key;
            if (opaque && start < 0)
                start = x;
            if (!opaque && start >= 0) {
                region = region.united(QRect(start, y, x - start, 1));
                start = -1;
            }
        }
        // A run still open at the row end is closed at the image width.
        if (start >= 0)
            region = region.united(QRect(start, y, image.width() - start, 1));
    }
    return region;
}

QImage blank(int w, int h, QRgb colour = qRgb(0, 0, 0)) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Seeded, so every run sees the same mask; percentOpaque is the chance in 100 that a pixel turns
// white.
QImage randomMask(int w, int h, quint32 seed, int percentOpaque) {
    QRandomGenerator random(seed);
    QImage image = blank(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (int(random.bounded(100)) < percentOpaque && (x | y))
                image.setPixel(x, y, qRgb(255, 255, 255));
    return image;
}

// Region rectangles in QRegion's band order, so tests can check the exact decomposition as well as
// the covered area.
QList<QRect> rectsOf(const QRegion& region) { return QList<QRect>(region.begin(), region.end()); }

} // namespace

class TestRegionBuilder : public QObject {
    Q_OBJECT
private slots:
    void singlePixel() {
        QImage image = blank(20, 12);
        image.setPixel(5, 7, qRgb(255, 255, 255));
        const QRegion region = regionFromPixels(image);
        // QRect from two equal points is inclusive: one pixel, the same as QRect(5, 7, 1, 1).
        QCOMPARE(rectsOf(region), QList<QRect>{QRect(QPoint(5, 7), QPoint(5, 7))}); // (5, 7, 6, 8) exclusive
        QCOMPARE(region.boundingRect(), QRect(5, 7, 1, 1));
    }

    void runOpenAtRowEndClosesAtWidth() {
        QImage image = blank(10, 3);
        for (int x = 4; x < 10; ++x)
            image.setPixel(x, 1, qRgb(255, 255, 255));
        image.setPixel(0, 2, qRgb(255, 255, 255));
        image.setPixel(1, 2, qRgb(255, 255, 255));
        const QRegion region = regionFromPixels(image);
        // The run on row 1 reaches the last pixel and must still be 6 wide; the run on row 2
        // starts at column 0.
        QCOMPARE(rectsOf(region), (QList<QRect>{QRect(4, 1, 6, 1), QRect(0, 2, 2, 1)}));
    }

    void noOpaquePixelGivesEmpty() {
        QVERIFY(regionFromPixels(blank(30, 20, qRgb(10, 200, 30))).isEmpty());
        QVERIFY(regionFromPixels(QImage()).isEmpty());
        QVERIFY(regionFromBytes(QImage()).isEmpty());
        // 5 pixels padded to 6 bytes a row gives 12 bytes, all equal to the key, so no run exists.
        QVERIFY(regionFromEvenPaddedBytes(QByteArray(12, '\x07'), 5, 2).isEmpty());
    }

    // Any colour can be the key, so on a white background the black pixels form the region.
    void keyIsTheTopLeftColour() {
        // White picture with a black bar: here black is the opaque part.
        QImage image = blank(8, 4, qRgb(255, 255, 255));
        for (int x = 2; x < 6; ++x)
            image.setPixel(x, 3, qRgb(0, 0, 0));
        QCOMPARE(rectsOf(regionFromPixels(image)), QList<QRect>{QRect(2, 3, 4, 1)});
    }

    // Transparent and opaque black differ only in alpha; the comparison uses the whole ARGB value,
    // so the opaque pixel counts.
    void alphaIsPartOfTheColour() {
        QImage image(4, 1, QImage::Format_ARGB32);
        image.fill(qRgba(0, 0, 0, 0));
        image.setPixel(2, 0, qRgba(0, 0, 0, 255));
        QCOMPARE(rectsOf(regionFromPixels(image)), QList<QRect>{QRect(2, 0, 1, 1)});
    }

    // Rows 1 to 3 have the same run, so they merge into one 2 x 3 rectangle instead of three
    // 1-pixel-high ones.
    void equalRowsMakeOneBand() {
        QImage image = blank(6, 5);
        for (int y = 1; y < 4; ++y)
            for (int x = 1; x < 3; ++x)
                image.setPixel(x, y, qRgb(255, 255, 255));
        const QRegion region = regionFromPixels(image);
        QCOMPARE(rectsOf(region), QList<QRect>{QRect(1, 1, 2, 3)});
        QCOMPARE(region, unionOfRuns(image));
    }

    void equalsTheUnionOfRuns_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("percent");
        QTest::addColumn<quint32>("seed");
        QTest::newRow("sparse") << 37 << 23 << 10 << 1u;
        QTest::newRow("half") << 64 << 40 << 50 << 2u;
        QTest::newRow("dense odd width") << 33 << 17 << 90 << 3u;
        QTest::newRow("one row") << 100 << 1 << 40 << 4u;
        QTest::newRow("one column") << 1 << 50 << 60 << 5u;
    }
    void equalsTheUnionOfRuns() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, percent);
        QFETCH(quint32, seed);
        const QImage image = randomMask(width, height, seed, percent);
        const QRegion expected = unionOfRuns(image);
        QCOMPARE(regionFromPixels(image), expected);
        // In grayscale, black and white become distinct bytes, so the byte path must give the same
        // region.
        QCOMPARE(regionFromBytes(image.convertToFormat(QImage::Format_Grayscale8)), expected);
        // Banding must not change the pixels covered either.
        int covered = 0;
        for (const QRect& r : regionFromPixels(image))
            covered += r.width() * r.height();
        int opaque = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                opaque += image.pixel(x, y) != image.pixel(0, 0);
        // Rectangles in a QRegion do not overlap, so their total area must equal the number of
        // non-key pixels.
        QCOMPARE(covered, opaque);
    }

    void shapedLikeAWindow() {
        // A rounded outline like the control window's shape picture: white inside, black outside.
        QImage image = blank(573, 96);
        QPainter painter(&image);
        // Without antialiasing only black and white are drawn, so no edge pixel gets an in-between
        // shade.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(Qt::white);
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(QRect(3, 2, 567, 92), 30, 30);
        painter.end();
        const QRegion expected = unionOfRuns(image);
        QCOMPARE(regionFromPixels(image), expected);
        // The indexed conversion gives one byte per pixel for the byte path.
        QCOMPARE(regionFromBytes(image.convertToFormat(QImage::Format_Indexed8)), expected);
    }

    void paddingByteNeverJoinsARun() {
        // Width 5 is stored as 6 bytes a row. The padding byte (9) differs from the key (0): a run reaching
        // the last pixel must stop at 5, and the next row must not start inside a run.
        const QByteArray data("\x00\x01\x01\x01\x01\x09"
                              "\x02\x02\x00\x00\x00\x09"
                              "\x00\x00\x00\x00\x00\x09",
                              18);
        // Row 0: key 0, run 1..4, which closes at width 5 before the padding byte. Row 1: run at
        // 0..1. Row 2 is all key.
        const QRegion region = regionFromEvenPaddedBytes(data, 5, 3);
        QCOMPARE(rectsOf(region), (QList<QRect>{QRect(1, 0, 4, 1), QRect(0, 1, 2, 1)}));
    }

    void bytesOfAnIndexedPicture() {
        // QImage rows are padded to 4 bytes; the padding is outside the runs here as well.
        QImage image(7, 2, QImage::Format_Indexed8);
        image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        image.fill(0);
        for (int x = 3; x < 7; ++x)
            image.setPixel(x, 0, 1);
        uchar* padding = image.scanLine(0) + 7;
        *padding = 1;
        QCOMPARE(rectsOf(regionFromBytes(image)), QList<QRect>{QRect(3, 0, 4, 1)});
    }

    // The last argument is the number of bytes in a row, which must be at least the width.
    void rawBytesRejectBadShapes() {
        const uchar bytes[4] = {0, 1, 1, 0};
        QVERIFY(regionFromBytes(bytes, 4, 1, 3).isEmpty()); // rows shorter than the width
        QVERIFY(regionFromBytes(nullptr, 4, 1, 4).isEmpty());
        // The key is bytes[0] = 0, so the two 1 bytes form one run from 1 to 2.
        QCOMPARE(rectsOf(regionFromBytes(bytes, 4, 1, 4)), QList<QRect>{QRect(1, 0, 2, 1)});
        // 3 pixels padded to 4 bytes over 2 rows needs 8 bytes; 5 is too few.
        QVERIFY(regionFromEvenPaddedBytes(QByteArray(5, '\x01'), 3, 2).isEmpty()); // data too short
    }
};

QTEST_MAIN(TestRegionBuilder)
#include "test_region_builder.moc"
