// Time from VlcDvdEngine::playDisc() to the first picture of the disc menu, on the generated DVD
// (VELTO_MEDIA_DIR, default build/media; make it with tools/make_test_media.sh). Each iteration opens the
// disc anew in a fresh engine; only playDisc() and the wait for the first frame are timed.
#include "bench/qt_benchmark_main.h"
#include "core/media/video_surface.h"
#include "dvdplayer/engine/vlc_dvd_engine.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

QString discPath() {
    const QByteArray dir = qgetenv("VELTO_MEDIA_DIR");
    return (dir.isEmpty() ? QStringLiteral("build/media") : QString::fromLocal8Bit(dir)) +
           QStringLiteral("/dvd");
}

void BM_DvdFirstMenuFrame(benchmark::State& state) {
    for (auto _ : state) {
        velto::VlcDvdEngine engine(discPath());
        bool shown = false;
        QObject::connect(engine.surface(), &velto::VideoSurface::firstFrame, [&shown] { shown = true; });
        QElapsedTimer clock;
        clock.start();
        if (engine.playDisc() != velto::DvdStartResult::Ok) {
            state.SkipWithError("the test DVD does not play (generate the media first)");
            return;
        }
        while (!shown && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        const double seconds = clock.nsecsElapsed() / 1e9;
        if (!shown) {
            state.SkipWithError("no menu picture within 5 s");
            return;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_DvdFirstMenuFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    return velto::bench::runQtBenchmarks(argc, argv);
}
