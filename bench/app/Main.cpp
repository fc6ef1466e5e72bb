#include "FirstPaint.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <string_view>

int main(int argc, char** argv) {
    // The editor's windows are made offscreen unless told otherwise; the start-up runs
    // inherit it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && argv[1] == firstPaintOption)
        runToFirstPaint(argc, argv, argv[2]);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
