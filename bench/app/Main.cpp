#include "FirstPaint.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <string_view>

namespace {

QtMessageHandler qtMessages = nullptr;

/// The offscreen platform says on every new window that it cannot pass size hints on;
/// everything else still shows.
void dropSizeHintNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QLatin1String("propagateSizeHints")))
        return;
    qtMessages(type, context, text);
}

} // namespace

int main(int argc, char** argv) {
    // The editor's windows are made offscreen unless told otherwise; the start-up runs
    // inherit it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qtMessages = qInstallMessageHandler(dropSizeHintNotes);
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
