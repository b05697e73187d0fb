// The I420 to RGB32 conversion the video surface paints with: the fast path against the per-pixel
// reference on sizes that exercise the 16-pixel blocks, odd rows and columns and picture offsets, and the
// reference against known colours.
#include "core/media/yuv_to_rgb.h"

#include <QRandomGenerator>
#include <QtTest>
#include <vector>

using namespace velto;

class TestYuvToRgb : public QObject {
    Q_OBJECT
private slots:
    void knownColours_data();
    void knownColours();
    void fastPathMatchesReference_data();
    void fastPathMatchesReference();
};

void TestYuvToRgb::knownColours_data() {
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("u");
    QTest::addColumn<int>("v");
    QTest::addColumn<QRgb>("rgb");
    QTest::newRow("black") << 16 << 128 << 128 << qRgb(0, 0, 0);
    QTest::newRow("white") << 235 << 128 << 128 << qRgb(255, 255, 255);
    QTest::newRow("below black clamps") << 0 << 128 << 128 << qRgb(0, 0, 0);
    QTest::newRow("red") << 81 << 90 << 240 << qRgb(255, 0, 0);
    QTest::newRow("green") << 145 << 54 << 34 << qRgb(0, 255, 0);
    QTest::newRow("blue") << 41 << 240 << 110 << qRgb(0, 0, 255);
}

void TestYuvToRgb::knownColours() {
    QFETCH(int, y);
    QFETCH(int, u);
    QFETCH(int, v);
    QFETCH(QRgb, rgb);
    // A 32x2 picture of one colour through both paths.
    std::vector<std::uint8_t> yPlane(32 * 2, std::uint8_t(y)), uPlane(16, std::uint8_t(u)),
        vPlane(16, std::uint8_t(v));
    const I420Planes planes{yPlane.data(), uPlane.data(), vPlane.data(), 32, 16};
    for (auto convert : {&convertI420ToRgb32, &convertI420ToRgb32Reference}) {
        QImage image(32, 2, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        convert(planes, 0, 0, 32, 2, image.bits(), int(image.bytesPerLine()));
        for (int x : {0, 17, 31}) {
            const QRgb got = image.pixel(x, 1);
            QVERIFY2(qAbs(qRed(got) - qRed(rgb)) <= 3 && qAbs(qGreen(got) - qGreen(rgb)) <= 3 &&
                         qAbs(qBlue(got) - qBlue(rgb)) <= 3 && qAlpha(got) == 255,
                     qPrintable(QStringLiteral("pixel %1: %2").arg(x).arg(got, 8, 16)));
        }
    }
}

void TestYuvToRgb::fastPathMatchesReference_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("x0");
    QTest::addColumn<int>("y0");
    QTest::newRow("whole blocks") << 64 << 8 << 0 << 0;
    QTest::newRow("odd size, tail columns") << 45 << 7 << 0 << 0;
    QTest::newRow("picture inside padded planes") << 30 << 5 << 2 << 4;
    QTest::newRow("odd start row") << 33 << 6 << 0 << 1;
    QTest::newRow("narrower than a block") << 5 << 3 << 0 << 0;
}

void TestYuvToRgb::fastPathMatchesReference() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, x0);
    QFETCH(int, y0);
    const int yPitch = 96, uvPitch = 48, lines = 16;
    std::vector<std::uint8_t> yPlane(yPitch * lines), uPlane(uvPitch * lines / 2),
        vPlane(uvPitch * lines / 2);
    QRandomGenerator random(7);
    for (auto* plane : {&yPlane, &uPlane, &vPlane})
        for (auto& b : *plane)
            b = std::uint8_t(random.bounded(256));
    const I420Planes planes{yPlane.data(), uPlane.data(), vPlane.data(), yPitch, uvPitch};

    QImage fast(width, height, QImage::Format_RGB32), reference(width, height, QImage::Format_RGB32);
    fast.fill(Qt::magenta);
    convertI420ToRgb32(planes, x0, y0, width, height, fast.bits(), int(fast.bytesPerLine()));
    convertI420ToRgb32Reference(planes, x0, y0, width, height, reference.bits(),
                                int(reference.bytesPerLine()));
    int worst = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const QRgb a = fast.pixel(x, y), b = reference.pixel(x, y);
            worst = std::max(
                {worst, qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))});
            QCOMPARE(qAlpha(a), 255);
        }
    // The fast path rounds each term on its own: off by at most a few steps of 255.
    QVERIFY2(worst <= 3, qPrintable(QString::number(worst)));
}

QTEST_GUILESS_MAIN(TestYuvToRgb)
#include "test_yuv_to_rgb.moc"
