#include "platform/qt/PaintingApplication.h"

#include <cstdio>

namespace {

/// The command line reports its own failures, each naming the file and the reason; the
/// toolkit's notes about its surroundings (a missing runtime directory, say) would only
/// bury them. Fatal messages still go out before the toolkit ends the program.
void fatalMessagesOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

std::unique_ptr<QGuiApplication> paintingApplication() {
    if (QCoreApplication::instance() != nullptr)
        return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(fatalMessagesOnly);
    static int argc = 1;
    static char name[] = "sorven";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}
