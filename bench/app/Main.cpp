#include "BenchMain.h"
#include "FirstPaint.h"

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
    // The start-up runs inherit the platform.
    useOffscreenUnlessTold();
    qtMessages = qInstallMessageHandler(dropSizeHintNotes);
    if (argc == 3 && argv[1] == firstPaintOption)
        runToFirstPaint(argc, argv, argv[2]);
    QApplication application(argc, argv);
    return runBenchmarks(argc, argv);
}
