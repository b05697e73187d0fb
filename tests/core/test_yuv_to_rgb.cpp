// The I420 to RGB32 conversion the video surface paints with: the fast path against the per-pixel
// reference on sizes that exercise the 16-pixel blocks, odd rows and columns and picture offsets, and the
// reference against known colours. The scaling conversion against bilinear sampling computed in floating
// point, and against reading outside the visible picture (a decoder's padding).
#include "core/media/yuv_to_rgb.h"

#include <QRandomGenerator>
#include <QtTest>
#include <cmath>
#include <vector>

using namespace velto;

class TestYuvToRgb : public QObject {
    Q_OBJECT
private slots:
    void knownColours_data();
    void knownColours();
    void fastPathMatchesReference_data();
    void fastPathMatchesReference();
    void scalerMatchesBilinearSampling_data();
    void scalerMatchesBilinearSampling();
    void scalerNeverReadsPastTheVisiblePicture();
};

namespace {

// Planes of a picture with room around it, filled with one value per plane.
struct Picture {
    int yPitch, uvPitch, lines;
    std::vector<std::uint8_t> y, u, v;
    Picture(int pitch, int rows, std::uint8_t fillY = 16, std::uint8_t fillUV = 128)
        : yPitch(pitch), uvPitch(pitch / 2), lines(rows), y(std::size_t(pitch) * rows, fillY),
          u(std::size_t(pitch / 2) * (rows / 2), fillUV), v(std::size_t(pitch / 2) * (rows / 2), fillUV) {}
    I420Planes planes() const { return {y.data(), u.data(), v.data(), yPitch, uvPitch}; }
};

// A plane sampled bilinearly at a position in its own samples, edge samples repeated.
double bilinear(const std::vector<std::uint8_t>& plane, int pitch, int width, int height, double x,
                double y) {
    x = std::clamp(x, 0.0, width - 1.0);
    y = std::clamp(y, 0.0, height - 1.0);
    const int x0 = int(x), y0 = int(y), x1 = std::min(x0 + 1, width - 1), y1 = std::min(y0 + 1, height - 1);
    const double fx = x - x0, fy = y - y0;
    auto at = [&](int cx, int cy) { return double(plane[std::size_t(cy) * pitch + cx]); };
    return (at(x0, y0) * (1 - fx) + at(x1, y0) * fx) * (1 - fy) +
           (at(x0, y1) * (1 - fx) + at(x1, y1) * fx) * fy;
}

// One YUV sample through the per-pixel reference conversion.
QRgb referenceColour(double y, double u, double v) {
    const std::uint8_t ys[2] = {std::uint8_t(std::lround(y)), 0}, us[1] = {std::uint8_t(std::lround(u))},
                       vs[1] = {std::uint8_t(std::lround(v))};
    QImage pixel(1, 1, QImage::Format_RGB32);
    convertI420ToRgb32Reference({ys, us, vs, 2, 1}, 0, 0, 1, 1, pixel.bits(), int(pixel.bytesPerLine()));
    return pixel.pixel(0, 0);
}

} // namespace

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
    // Wide blocks (32 pixels with AVX2), then a 16-pixel block, then single columns.
    QTest::newRow("every block width") << 83 << 7 << 2 << 1;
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

void TestYuvToRgb::scalerMatchesBilinearSampling_data() {
    QTest::addColumn<QSize>("visible");
    QTest::addColumn<QRectF>("source");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("down, DVD-like 720x576 to 390x308")
        << QSize(90, 72) << QRectF(0, 0, 90, 72) << QSize(49, 39);
    QTest::newRow("up 2.5x") << QSize(40, 30) << QRectF(0, 0, 40, 30) << QSize(100, 75);
    QTest::newRow("zoomed, fractional part") << QSize(64, 48) << QRectF(10.5, 7.25, 32, 24) << QSize(80, 60);
    QTest::newRow("same size") << QSize(48, 32) << QRectF(0, 0, 48, 32) << QSize(48, 32);
    QTest::newRow("narrower but taller") << QSize(45, 20) << QRectF(0, 0, 45, 20) << QSize(30, 50);
    QTest::newRow("odd sizes, wider than tall") << QSize(45, 33) << QRectF(0, 0, 45, 33) << QSize(37, 11);
}

void TestYuvToRgb::scalerMatchesBilinearSampling() {
    QFETCH(QSize, visible);
    QFETCH(QRectF, source);
    QFETCH(QSize, shown);
    Picture picture(96, 80);
    QRandomGenerator random(11);
    // Smooth content with some noise: what bilinear sampling is for, with gradients steep enough to show
    // a misplaced sample.
    for (int y = 0; y < visible.height(); ++y)
        for (int x = 0; x < visible.width(); ++x)
            picture.y[y * picture.yPitch + x] = std::uint8_t(std::clamp(
                int(128 + 90 * std::sin(x * 0.35) * std::cos(y * 0.27)) + int(random.bounded(9)) - 4, 0,
                255));
    for (int y = 0; y < (visible.height() + 1) / 2; ++y)
        for (int x = 0; x < (visible.width() + 1) / 2; ++x) {
            picture.u[y * picture.uvPitch + x] = std::uint8_t(128 + 60 * std::sin(x * 0.5 + y * 0.2));
            picture.v[y * picture.uvPitch + x] = std::uint8_t(128 + 60 * std::cos(x * 0.3 - y * 0.4));
        }

    QImage image(shown, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    I420Scaler scaler;
    scaler.convert(picture.planes(), visible.width(), visible.height(),
                   {source.x(), source.y(), source.width(), source.height()}, image.bits(), shown.width(),
                   shown.height(), int(image.bytesPerLine()));

    const int chromaWidth = (visible.width() + 1) / 2, chromaHeight = (visible.height() + 1) / 2;
    int worst = 0;
    for (int j = 0; j < shown.height(); ++j)
        for (int i = 0; i < shown.width(); ++i) {
            // Pixel centres: output pixel i covers source [x + i * step, x + (i + 1) * step).
            const double cx = source.x() + (i + 0.5) * source.width() / shown.width();
            const double cy = source.y() + (j + 0.5) * source.height() / shown.height();
            const QRgb want = referenceColour(
                bilinear(picture.y, picture.yPitch, visible.width(), visible.height(), cx - 0.5, cy - 0.5),
                bilinear(picture.u, picture.uvPitch, chromaWidth, chromaHeight, cx / 2 - 0.5, cy / 2 - 0.5),
                bilinear(picture.v, picture.uvPitch, chromaWidth, chromaHeight, cx / 2 - 0.5, cy / 2 - 0.5));
            const QRgb got = image.pixel(i, j);
            QCOMPARE(qAlpha(got), 255);
            worst = std::max({worst, qAbs(qRed(got) - qRed(want)), qAbs(qGreen(got) - qGreen(want)),
                              qAbs(qBlue(got) - qBlue(want))});
        }
    // Weights in 1/128 and integer rounding after each of the two passes: a level or two of YUV, which
    // the conversion's gains (up to 2.0 for blue) make a few levels of RGB.
    QVERIFY2(worst <= 6, qPrintable(QString::number(worst)));
}

void TestYuvToRgb::scalerNeverReadsPastTheVisiblePicture() {
    // A black 40x30 picture in buffers padded with white (and purple chroma), as a decoder pads its pictures;
    // one scaler for every geometry, as the surface keeps one while a window is resized or zoomed.
    const QSize visible(40, 30);
    Picture picture(64, 40, 235, 255);
    for (int y = 0; y < visible.height(); ++y)
        std::fill_n(picture.y.begin() + y * picture.yPitch, visible.width(), std::uint8_t(16));
    for (int y = 0; y < visible.height() / 2; ++y) {
        std::fill_n(picture.u.begin() + y * picture.uvPitch, visible.width() / 2, std::uint8_t(128));
        std::fill_n(picture.v.begin() + y * picture.uvPitch, visible.width() / 2, std::uint8_t(128));
    }
    // Black as the fast path and the per-pixel path make it (they round apart by one step); any padding
    // mixed in would brighten a pixel by more.
    QImage black(17, 2, QImage::Format_RGB32);
    convertI420ToRgb32(picture.planes(), 0, 0, 17, 2, black.bits(), int(black.bytesPerLine()));
    const QRgb fastBlack = black.pixel(0, 0), tailBlack = black.pixel(16, 0);
    QVERIFY(qRed(fastBlack) < 2 && qGreen(fastBlack) < 2 && qBlue(fastBlack) < 2);
    QCOMPARE(tailBlack, qRgb(0, 0, 0));
    I420Scaler scaler;
    const struct {
        SourceRect source;
        QSize shown;
    } cases[] = {
        {{0, 0, 40, 30}, {100, 75}},  // up
        {{0, 0, 40, 30}, {13, 9}},    // down
        {{20, 15, 20, 15}, {77, 61}}, // zoomed into the bottom-right corner
        {{0, 0, 40, 30}, {40, 31}},   // one row more than the picture
    };
    for (const auto& c : cases) {
        QImage image(c.shown, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        scaler.convert(picture.planes(), visible.width(), visible.height(), c.source, image.bits(),
                       c.shown.width(), c.shown.height(), int(image.bytesPerLine()));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QVERIFY2(image.pixel(x, y) == fastBlack || image.pixel(x, y) == tailBlack,
                         qPrintable(QStringLiteral("%1x%2: pixel %3,%4 is %5")
                                        .arg(c.shown.width())
                                        .arg(c.shown.height())
                                        .arg(x)
                                        .arg(y)
                                        .arg(image.pixel(x, y), 8, 16)));
    }
}

QTEST_GUILESS_MAIN(TestYuvToRgb)
#include "test_yuv_to_rgb.moc"
