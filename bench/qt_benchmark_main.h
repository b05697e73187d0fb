// main() for benchmarks that need a Qt application (widgets, the event loop libvlc's events arrive on):
// offscreen unless a platform is asked for.
#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>

namespace velto::bench {

inline int runQtBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace velto::bench
