/*
 * Builds everything the editor window runs on, then hands control to Qt's event loop. The Qt
 * application comes first, since widgets and screens need it, and the main window last, because
 * its setup carries plain pointers to the services made before it. App owns them all, and its
 * members are destroyed in reverse order of declaration, so the window goes before what it points
 * to. A message handler is in place just while the Qt application is made, to turn a fatal failure
 * there into one line and an exit status.
 */
#include "app/qt/App.h"

#include "app/ControlLibrary.h"
#include "app/FileLock.h"
#include "app/RecoveryStore.h"
#include "app/qt/QtMainWindow.h"
#include "dialogs/qt/DialogForms.h"
#include "platform/SystemClock.h"
#include "platform/SystemProcesses.h"
#include "platform/ThreadWorker.h"
#include "platform/XdgDirectory.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/QtPrintHost.h"
#include "platform/qt/QtSettings.h"
#include "platform/qt/QtTimerHost.h"
#include "print/qt/PrintForms.h"
#include "synth/FluidPlayer.h"
#include "synth/SoundFont.h"
#include "synth/WavExport.h"

#include "model/FatalExit.h"

#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

constexpr int NoDisplay = 1;

/// While the application starts, the toolkit's one fatal failure is a window system it cannot
/// reach, which it would end with an abort and advice to reinstall the program; its notes on
/// the way there only repeat that. The user gets one line that says what to do instead.
void startMessages(QtMsgType type, const QMessageLogContext&, const QString&) {
    // Lesser messages are dropped for as long as this handler is installed.
    if (type != QtFatalMsg)
        return;
    std::fputs(App::noDisplayMessage(std::getenv("DISPLAY")).c_str(), stderr);
    // Qt aborts the process once a handler returns from a fatal message, so the program has to end
    // in here.
    fatalExit(NoDisplay);
}

// QApplication keeps the reference to argc, so it is passed on by reference all the way, and the
// caller's variable must outlive the application.
std::unique_ptr<QApplication> startApplication(int& argc, char** argv) {
    // The connection to the window system is made in QApplication's constructor, so the handler
    // goes in before it. The previous one is put back right after, and later messages take their
    // usual way.
    const QtMessageHandler previous = qInstallMessageHandler(startMessages);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    return application;
}

} // namespace

App::App(int& argc, char** argv, const std::optional<std::filesystem::path>& soundFontOption)
    : m_application(startApplication(argc, argv)) {
    nameApplication();
    m_host = std::make_unique<QtHost>();
    reportCustomControls(loadCustomControls(), m_host->messages());
    registerDialogForms(m_host->dialogs());
    registerPrintForms(m_host->dialogs());
    m_printHost =
        std::make_unique<QtPrintHost>(m_host->windows(), m_host->files(), m_host->messages());
    const std::filesystem::path soundFont = soundFontPath(soundFontOption);
    m_timer = std::make_unique<QtTimerHost>();
    m_player = makeFluidPlayer(soundFont);
    m_clock = std::make_unique<SystemClock>();
    m_autosaveTimer = std::make_unique<QtTimerHost>();
    m_worker = std::make_unique<ThreadWorker>();
    m_processes = std::make_unique<SystemProcesses>();
    m_settings = std::make_unique<QtSettings>(xdgDirectory(XdgDirectory::Config));
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen the window is laid out for 640 x 480.
    const QRect desktop = screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
    const MainWindowSetup setup{
        .screenWidth = static_cast<std::int16_t>(desktop.width()),
        .printHost = m_printHost.get(),
        .programDirectory = QCoreApplication::applicationDirPath().toStdString(),
        .dataDirectory =
            (QCoreApplication::applicationDirPath() + QStringLiteral("/" SORVEN_DATA_FROM_PROGRAM))
                .toStdString(),
        .playback = {.player = m_player.get(),
                     .timer = m_timer.get(),
                     .convert = &buildPlaybackScore},
        .exportWav =
            [soundFont](const Melody& melody, const std::string& path, Progress& progress) {
                // The function holds its own copy of the path, since the constructor's local is
                // gone by the time the user exports. The player was made with the same path, so
                // playback and export share one sound font.
                return exportWav(melody, soundFont, path, progress);
            },
        .session = {.clock = m_clock.get(),
                    .autosaveTimer = m_autosaveTimer.get(),
                    .worker = m_worker.get(),
                    .processes = m_processes.get(),
                    .recoveryDirectory = RecoveryStore::defaultDirectory(),
                    .lockDirectory = FileLock::defaultDirectory(),
                    .settings = m_settings.get()},
    };
    m_mainWindow = std::make_unique<QtMainWindow>(m_melody, *m_host, m_host->windows(), setup);
    // The whole desktop, also where no window manager maximises it.
    m_mainWindow->setGeometry(desktop);
}

// Defined here, where the classes the header only declares are complete, as unique_ptr needs to
// delete them.
App::~App() = default;

void App::nameApplication() {
    QApplication::setApplicationName(QStringLiteral("SORVEN"));
    QGuiApplication::setDesktopFileName(QStringLiteral(SORVEN_DESKTOP_ID));
}

std::string App::noDisplayMessage(const char* display) {
    const std::string advice = "; use -o to convert without a window\n";
    // Unset and empty are told alike. A display ":7" gives: sorven: cannot open the display ":7";
    // use -o to convert without a window.
    if (display == nullptr || *display == '\0')
        return "sorven: cannot open a display: DISPLAY is not set" + advice;
    return std::string("sorven: cannot open the display \"").append(display).append("\"") + advice;
}

int App::run(const std::optional<std::string>& file) {
    m_mainWindow->showMaximized();
    // Leftover changes are offered before the named file is opened, and both happen before the
    // event loop starts.
    m_mainWindow->logic().offerRecovery();
    if (file)
        m_mainWindow->logic().openFile(*file);
    return QApplication::exec();
}
