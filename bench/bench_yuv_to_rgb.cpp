// The video surface's I420 -> RGB32 conversion of one 1280x720 frame: the fast path and the per-pixel
// reference, into an ordinary buffer (the surface writes into the window's backing store). And the scaling
// conversion the surface uses for a picture shown at another size: a DVD frame into dvdplayer's picture
// area, and a 720p frame full screen.
#include "core/media/yuv_to_rgb.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

struct Frame {
    static constexpr int kW = 1280, kH = 720;
    std::vector<std::uint8_t> y = std::vector<std::uint8_t>(kW * kH, 120);
    std::vector<std::uint8_t> u = std::vector<std::uint8_t>(kW * kH / 4, 100);
    std::vector<std::uint8_t> v = std::vector<std::uint8_t>(kW * kH / 4, 150);
    std::vector<std::uint8_t> rgb = std::vector<std::uint8_t>(kW * kH * 4);
    velto::I420Planes planes() const { return {y.data(), u.data(), v.data(), kW, kW / 2}; }
};

void BM_ConvertFast(benchmark::State& state) {
    Frame f;
    for (auto _ : state) {
        velto::convertI420ToRgb32(f.planes(), 0, 0, Frame::kW, Frame::kH, f.rgb.data(), Frame::kW * 4);
        benchmark::DoNotOptimize(f.rgb.data());
    }
    state.SetBytesProcessed(state.iterations() * Frame::kW * Frame::kH * 4);
}
BENCHMARK(BM_ConvertFast);

void BM_ConvertReference(benchmark::State& state) {
    Frame f;
    for (auto _ : state) {
        velto::convertI420ToRgb32Reference(f.planes(), 0, 0, Frame::kW, Frame::kH, f.rgb.data(),
                                           Frame::kW * 4);
        benchmark::DoNotOptimize(f.rgb.data());
    }
    state.SetBytesProcessed(state.iterations() * Frame::kW * Frame::kH * 4);
}
BENCHMARK(BM_ConvertReference);

void BM_ScaleDvdIntoPictureArea(benchmark::State& state) { // 720x576 shown 397x298 (4:3)
    const int w = 720, h = 576, dw = 397, dh = 298;
    std::vector<std::uint8_t> y(w * h, 120), u(w * h / 4, 100), v(w * h / 4, 150), rgb(dw * dh * 4);
    velto::I420Scaler scaler;
    for (auto _ : state) {
        scaler.convert({y.data(), u.data(), v.data(), w, w / 2}, w, h, {0, 0, double(w), double(h)},
                       rgb.data(), dw, dh, dw * 4);
        benchmark::DoNotOptimize(rgb.data());
    }
    state.SetBytesProcessed(state.iterations() * dw * dh * 4);
}
BENCHMARK(BM_ScaleDvdIntoPictureArea);

void BM_Scale720pFullScreen(benchmark::State& state) { // 1280x720 shown 1920x1080
    Frame f;
    const int dw = 1920, dh = 1080;
    std::vector<std::uint8_t> rgb(dw * dh * 4);
    velto::I420Scaler scaler;
    for (auto _ : state) {
        scaler.convert(f.planes(), Frame::kW, Frame::kH, {0, 0, Frame::kW, Frame::kH}, rgb.data(), dw, dh,
                       dw * 4);
        benchmark::DoNotOptimize(rgb.data());
    }
    state.SetBytesProcessed(state.iterations() * dw * dh * 4);
}
BENCHMARK(BM_Scale720pFullScreen);

void BM_CopyFrame(benchmark::State& state) { // what a plain copy of the RGB frame costs, for scale
    Frame f;
    std::vector<std::uint8_t> other(f.rgb.size());
    for (auto _ : state) {
        std::copy(f.rgb.begin(), f.rgb.end(), other.begin());
        benchmark::DoNotOptimize(other.data());
    }
    state.SetBytesProcessed(state.iterations() * Frame::kW * Frame::kH * 4);
}
BENCHMARK(BM_CopyFrame);

} // namespace

BENCHMARK_MAIN();
