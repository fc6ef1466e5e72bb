/*
 * Defaults QT_QPA_PLATFORM to offscreen when it is unset or empty, and runs the benchmarks between
 * the library's Initialize and Shutdown, returning 1 on unrecognised arguments.
 */
#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QtGlobal>

void useOffscreenUnlessTold() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

int runBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
