// The committed skin pictures against the hot-spot tables: sizes, pressed looks inside their keys,
// every key reachable inside the window outline, and notice masks usable by the pixel method.
#include "skins/tables/control_window_table.h"
#include "skins/tables/dvd_main_table.h"
#include "skins/tables/skin_layout.h"

#include <QDir>
#include <QImage>
#include <QRect>
#include <QtTest>

#include <cmath>

using namespace velto::skins;

namespace {

// Takes the source root from VELTO_SOURCE_DIR and falls back to the current folder when the
// variable is unset or empty; every picture is then looked up under that root's "skins" subfolder.
QString skinsDir() {
    const QByteArray src = qgetenv("VELTO_SOURCE_DIR");
    return QDir(src.isEmpty() ? QStringLiteral(".") : QString::fromLocal8Bit(src))
        .filePath(QStringLiteral("skins"));
}

// Takes a path relative to the skins folder. A missing or unreadable file yields a null QImage, so
// each caller checks isNull or compares sizes before using the pixels.
QImage load(const QString& rel) {
    return QImage(QDir(skinsDir()).filePath(rel));
}

// The pixels a press copies for a table entry, rounded outwards (the most any rounding can copy).
template <std::size_t N>
QRect copiedPixels(const std::array<const char*, N>& l1, const std::array<const char*, N>& l2,
                   const std::array<const char*, N>& l3, const std::array<const char*, N>& l4, int i) {
    // The texts are parsed without checking the conversion, so unreadable text reads as 0 here;
    // tablesAreWellFormed is the test that checks the conversions.
    const double l = QByteArray(l1[i]).toDouble(), t = QByteArray(l2[i]).toDouble();
    const double r = QByteArray(l3[i]).toDouble(), b = QByteArray(l4[i]).toDouble();
    // Table values are divided by 15 to reach pixels, floored at the top-left and ceiled at the
    // bottom-right. For example, left 750 and right 1000 give x0 = 50 and x1 = ceil(66.67) = 67.
    const int x0 = int(std::floor(l / 15)), y0 = int(std::floor(t / 15));
    const int x1 = int(std::ceil(r / 15)), y1 = int(std::ceil(b / 15));
    // The two-corner QRect constructor includes both corners, so the exclusive bounds lose one:
    // the example covers columns 50 to 66. An entry whose left and right are the same multiple of
    // 15 yields a zero-width rectangle that contains no pixel.
    return QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
}

// Keeps the rectangles in table order, so index i is entry i of the lists.
struct Table {
    QList<QRect> keys;
};

// Builds one pixel rectangle for each control-window entry, up to the table's entry count.
Table controlTable() {
    Table t;
    for (int i = 0; i < kControlWindowEntryCount; ++i)
        t.keys << copiedPixels(kControlWindowList1, kControlWindowList2, kControlWindowList3,
                               kControlWindowList4, i);
    return t;
}

// Builds one pixel rectangle for each DVD main-window entry, up to the table's entry count.
Table dvdTable() {
    Table t;
    for (int i = 0; i < kDvdMainEntryCount; ++i)
        t.keys << copiedPixels(kDvdMainList1, kDvdMainList2, kDvdMainList3, kDvdMainList4, i);
    return t;
}

} // namespace

class TestSkinPictures : public QObject {
    Q_OBJECT
private slots:
    void sizes_data();
    void sizes();
    void tablesAreWellFormed();
    void pressedLookStaysInsideKeys_data();
    void pressedLookStaysInsideKeys();
    void keysLieInsideTheOutline();
    void noticeMasks_data();
    void noticeMasks();
};

// Each row pairs a path under the skins folder with its expected pixel size. The path is also the
// row name, so a failure names the file.
void TestSkinPictures::sizes_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    const QList<QPair<const char*, QSize>> files = {
        {"skinplayer/control_normal.png", {573, 95}}, {"skinplayer/control_pressed.png", {573, 95}},
        {"skinplayer/control_shape.bmp", {573, 96}},  {"skinplayer/splash.png", {588, 237}},
        {"skinplayer/disc_strip.png", {342, 24}},     {"skinplayer/seek_bar.png", {301, 13}},
        {"skinplayer/seek_thumb.png", {21, 7}},       {"skinplayer/marquee.png", {137, 15}},
        {"skinplayer/volume_area.png", {59, 50}},     {"skinplayer/hand_cursor.png", {32, 32}},
        {"skinplayer/video_strip.png", {1024, 28}},   {"skinplayer/settings_panel.png", {389, 359}},
        {"skinplayer/settings_title.png", {345, 42}}, {"skinplayer/extension_panel.png", {80, 39}},
        {"dvdplayer/main_normal.png", {427, 431}},    {"dvdplayer/main_pressed.png", {427, 431}},
        {"dvdplayer/main_shape.png", {426, 431}},     {"dvdplayer/disc_strip.png", {342, 27}},
        {"dvdplayer/main_strip.png", {805, 28}},      {"dvdplayer/settings_strip.png", {516, 27}},
        {"dvdplayer/size_grip.png", {14, 14}},        {"dvdplayer/play_mark.png", {18, 11}},
        {"dvdplayer/pause_mark.png", {18, 11}},       {"dvdplayer/return_skin.png", {49, 10}},
        {"dvdplayer/return_strip.png", {32, 13}},     {"dvdplayer/fullscreen_words.png", {50, 15}},
        {"dvdplayer/volume_knob.png", {59, 50}},      {"dvdplayer/fullscreen_bar.png", {1024, 44}},
    };
    for (const auto& f : files)
        QTest::newRow(f.first) << QString::fromLatin1(f.first) << f.second;
}

void TestSkinPictures::sizes() {
    QFETCH(QString, file);
    QFETCH(QSize, size);
    // The null check comes first, so a missing file reports its name rather than a size mismatch
    // against an empty size.
    const QImage img = load(file);
    QVERIFY2(!img.isNull(), qPrintable(file));
    QCOMPARE(img.size(), size);
}

void TestSkinPictures::tablesAreWellFormed() {
    // Every list text converts, and every rectangle has left <= right and top <= bottom.
    auto check = [](auto& l1, auto& l2, auto& l3, auto& l4) {
        for (std::size_t i = 0; i < l1.size(); ++i) {
            // There is one conversion flag per edge, so any unconvertible text fails, and the
            // entry index goes into the message.
            bool ok[4];
            const double l = QByteArray(l1[i]).toDouble(&ok[0]), t = QByteArray(l2[i]).toDouble(&ok[1]);
            const double r = QByteArray(l3[i]).toDouble(&ok[2]), b = QByteArray(l4[i]).toDouble(&ok[3]);
            QVERIFY2(ok[0] && ok[1] && ok[2] && ok[3], qPrintable(QString::number(i)));
            QVERIFY2(l <= r && t <= b, qPrintable(QString::number(i)));
        }
    };
    check(kControlWindowList1, kControlWindowList2, kControlWindowList3, kControlWindowList4);
    check(kDvdMainList1, kDvdMainList2, kDvdMainList3, kDvdMainList4);
    // The volume staircases that the bars' repaint relies on.
    QCOMPARE(QByteArray(kControlWindowList2[24]), QByteArray("750"));
    QCOMPARE(QByteArray(kControlWindowList4[36]), QByteArray("255"));
    QCOMPARE(QByteArray(kDvdMainList2[45]), QByteArray("5160"));
    QCOMPARE(QByteArray(kDvdMainList4[41]), QByteArray("5375"));
}

void TestSkinPictures::pressedLookStaysInsideKeys_data() {
    QTest::addColumn<QString>("normalFile");
    QTest::addColumn<QString>("pressedFile");
    QTest::addColumn<bool>("dvd");
    QTest::newRow("control window") << QStringLiteral("skinplayer/control_normal.png")
                                    << QStringLiteral("skinplayer/control_pressed.png") << false;
    QTest::newRow("dvd main window") << QStringLiteral("dvdplayer/main_normal.png")
                                     << QStringLiteral("dvdplayer/main_pressed.png") << true;
}

void TestSkinPictures::pressedLookStaysInsideKeys() {
    QFETCH(QString, normalFile);
    QFETCH(QString, pressedFile);
    QFETCH(bool, dvd);
    // Both pictures are converted to one format, so pixel() compares like with like whatever each
    // file's stored format is.
    const QImage normal = load(normalFile).convertToFormat(QImage::Format_ARGB32);
    const QImage pressed = load(pressedFile).convertToFormat(QImage::Format_ARGB32);
    // The sizes must match because both pictures are indexed by the normal picture's width and
    // height.
    QVERIFY(!normal.isNull() && normal.size() == pressed.size());
    const QList<QRect> keys = dvd ? dvdTable().keys : controlTable().keys;
    // A changed pixel that lies in several overlapping keys is counted for every key that contains
    // it.
    QList<int> changedPerKey(keys.size(), 0);
    for (int y = 0; y < normal.height(); ++y)
        for (int x = 0; x < normal.width(); ++x) {
            if (normal.pixel(x, y) == pressed.pixel(x, y))
                continue;
            bool inside = false;
            for (int i = 0; i < keys.size(); ++i)
                if (keys[i].contains(x, y)) {
                    inside = true;
                    ++changedPerKey[i];
                }
            // The first changed pixel outside all keys stops this test row, and the message gives
            // that pixel's position.
            QVERIFY2(inside,
                     qPrintable(QStringLiteral("pressed pixel outside every key at %1,%2").arg(x).arg(y)));
        }
    // Every entry has a pressed look of its own (the volume bars: their lit look).
    for (int i = 0; i < keys.size(); ++i)
        QVERIFY2(changedPerKey[i] > 0, qPrintable(QStringLiteral("entry %1 has no pressed look").arg(i)));
}

void TestSkinPictures::keysLieInsideTheOutline() {
    // Control window: byte method over an 8-bit picture, key = first byte.
    const QImage shape = load(QStringLiteral("skinplayer/control_shape.bmp"));
    // The picture must be 8-bit indexed, because scan-line bytes are read as palette indexes and
    // compared with the key byte.
    QCOMPARE(shape.format(), QImage::Format_Indexed8);
    const uchar key = shape.constScanLine(0)[0];
    // The palette colour behind the key index must be black.
    QCOMPARE(qGray(shape.color(key)), 0); // black outside
    // Only the centre pixel of each key rectangle is tested, not its whole area. For example,
    // columns 50 to 66 have their centre at column 58.
    for (const QRect& k : controlTable().keys) {
        const QPoint c = k.center();
        QVERIFY2(shape.constScanLine(c.y())[c.x()] != key,
                 qPrintable(QStringLiteral("key centre %1,%2 outside the outline").arg(c.x()).arg(c.y())));
    }
    // Row 95 is the last row of the 96-high shape, and its first column must also carry the key.
    QVERIFY(shape.constScanLine(95)[0] == key); // the curved left end leaves the corner out
    // DVD window: pixel method, key = colour of (0,0).
    const QImage dvdShape = load(QStringLiteral("dvdplayer/main_shape.png"));
    // The key is the full QRgb at (0,0), alpha included, so a centre pixel that differs only in
    // alpha also counts as inside.
    const QRgb dvdKey = dvdShape.pixel(0, 0);
    for (const QRect& k : dvdTable().keys) {
        const QPoint c = k.center();
        // Centres past the right edge are skipped, because this shape is 426 wide while the DVD
        // pictures that carry the keys are 427 wide. Rows are not bounded this way.
        if (c.x() >= dvdShape.width())
            continue;
        QVERIFY2(
            dvdShape.pixel(c) != dvdKey,
            qPrintable(QStringLiteral("dvd key centre %1,%2 outside the outline").arg(c.x()).arg(c.y())));
    }
}

// Two programs times eight notices give sixteen rows. "previous" and "next" are 142×34, and the
// rest are 83×46.
void TestSkinPictures::noticeMasks_data() {
    QTest::addColumn<QString>("base");
    QTest::addColumn<QSize>("size");
    for (const char* program : {"skinplayer", "dvdplayer"})
        for (const char* name : {"play", "rewind", "previous", "next", "forward", "pause", "stop", "eject"}) {
            // Both sides are wrapped in QByteArray so that contents are compared, not pointers.
            const bool wide = QByteArray(name) == "previous" || QByteArray(name) == "next";
            const QString base =
                QStringLiteral("%1/notices/%2").arg(QLatin1String(program), QLatin1String(name));
            QTest::newRow(qPrintable(base)) << base << (wide ? QSize(142, 34) : QSize(83, 46));
        }
}

void TestSkinPictures::noticeMasks() {
    QFETCH(QString, base);
    QFETCH(QSize, size);
    // Converting to RGB32 drops alpha, so the exact black and white comparisons below see opaque
    // colours.
    const QImage shown = load(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    const QImage mask = load(base + QStringLiteral("_mask.png")).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), size);
    QCOMPARE(mask.size(), size);
    // The top-left pixel of the mask must be black.
    QCOMPARE(mask.pixel(0, 0), qRgb(0, 0, 0));
    int opaque = 0;
    qint64 green = 0, other = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QRgb m = mask.pixel(x, y);
            QVERIFY2(m == qRgb(0, 0, 0) || m == qRgb(255, 255, 255), "mask is not pure black and white");
            // White mask pixels are the ones let through; only these add to the count and to the
            // colour sums.
            if (m == qRgb(255, 255, 255)) {
                ++opaque;
                green += qGreen(shown.pixel(x, y));
                other += qRed(shown.pixel(x, y)) + qBlue(shown.pixel(x, y));
            }
        }
    // More than a twentieth of the pixels must be white. For 83×46 = 3818 pixels, the integer
    // division gives 190, so at least 191 white pixels are needed.
    QVERIFY(opaque > size.width() * size.height() / 20);
    // Over the white mask pixels, the summed green must exceed the summed red plus blue.
    QVERIFY2(green > other, "what the mask lets through is not green");
}

// Runs the tests under a core application without a GUI application object.
QTEST_GUILESS_MAIN(TestSkinPictures)
#include "test_skin_pictures.moc"
