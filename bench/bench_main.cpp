// SPDX-License-Identifier: MIT
// Entry point of quarnel_bench: Google Benchmark, with a Qt application for the raster device's text.
#include <benchmark/benchmark.h>

#ifdef QUARNEL_BENCH_QT
#include <QGuiApplication>
#endif

int main(int argc, char** argv) {
#ifdef QUARNEL_BENCH_QT
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
