// Hot paths of the skin: the hit test that runs on every mouse move, and the two outline builders that
// run when a shaped window loads (control window 573 x 96 by bytes, DVD window 427 x 431 by pixels).
#include "core/skin/hot_spot_table.h"
#include "core/skin/region_builder.h"

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

using namespace velto;

namespace {

HotSpotTable fortyOneEntries() {
    // Same shape as the control window's table: a row of keys, a digit grid, the volume bars, small marks.
    HotSpotTable table(41);
    for (int i = 0; i < 8; ++i)
        table.setSpot(i, {1100.0f + 690 * i, 1755.0f + 690 * i, 960, 1155});
    for (int i = 8; i < 24; ++i)
        table.setSpot(i, {7155.0f + 165 * (i % 6), 7305.0f + 165 * (i % 6), 420.0f + 285 * (i / 12), 615.0f + 285 * (i / 12)});
    for (int i = 24; i <= 36; ++i) {
        const float top = 750 - 45 * (i - 24);
        table.setSpot(i, {915, 1710, top, top + 45});
    }
    table.setSpot(37, {8325, 8550, 300, 780});
    table.setSpot(38, {8265, 8550, 855, 1170});
    table.setSpot(39, {7800, 7950, 0, 105});
    table.setSpot(40, {7980, 8115, 0, 105});
    return table;
}

// A skin-like outline: rounded body plus a few holes and islands, white on black.
QImage outline(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRect(2, 2, w - 4, h - 4), w / 8.0, h / 6.0);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRect(w / 3, h / 3, w / 5, h / 4));
    painter.setBrush(Qt::white);
    QRandomGenerator random(7);
    for (int i = 0; i < 40; ++i)
        painter.drawEllipse(QPoint(int(random.bounded(w)), int(random.bounded(h))), 3, 2);
    return image;
}

void BM_HitTest41(benchmark::State& state) {
    const HotSpotTable table = fortyOneEntries();
    QRandomGenerator random(1);
    QList<QPointF> points;
    for (int i = 0; i < 1024; ++i)
        points << QPointF(random.bounded(8625.0), random.bounded(1440.0));
    int i = 0;
    for (auto _ : state) {
        const QPointF& p = points[i++ & 1023];
        benchmark::DoNotOptimize(table.hitTest(p.x(), p.y()));
    }
}
BENCHMARK(BM_HitTest41);

void BM_PixelMethod(benchmark::State& state) {
    const QImage image = outline(int(state.range(0)), int(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(regionFromPixels(image));
    state.counters["rects"] = double(regionFromPixels(image).rectCount());
}
BENCHMARK(BM_PixelMethod)->Args({573, 96})->Args({427, 431})->Unit(benchmark::kMicrosecond);

void BM_ByteMethod(benchmark::State& state) {
    const QImage image = outline(573, 96).convertToFormat(QImage::Format_Grayscale8);
    for (auto _ : state)
        benchmark::DoNotOptimize(regionFromBytes(image));
}
BENCHMARK(BM_ByteMethod)->Unit(benchmark::kMicrosecond);

// What the outline would cost built literally: one union per run.
void BM_PixelMethodOneUnionPerRun(benchmark::State& state) {
    const QImage image = outline(int(state.range(0)), int(state.range(1)));
    const QRgb key = image.pixel(0, 0);
    for (auto _ : state) {
        QRegion region;
        for (int y = 0; y < image.height(); ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            int x = 0;
            while (x < image.width()) {
                while (x < image.width() && row[x] == key)
                    ++x;
                const int start = x;
                while (x < image.width() && row[x] != key)
                    ++x;
                if (x > start)
                    region += QRect(start, y, x - start, 1);
            }
        }
        benchmark::DoNotOptimize(region);
    }
}
BENCHMARK(BM_PixelMethodOneUnionPerRun)->Args({573, 96})->Args({427, 431})->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
