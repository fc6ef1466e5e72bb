/*
 * Builds the services in dependency order, hands them to the main window, then shows it and runs
 * the Qt event loop. The window receives plain pointers to the print host, player and timer, while
 * the App keeps ownership. Playback and WAV export share one sound font path.
 */
#include "app/App.h"

#include "app/ControlLibrary.h"
#include "app/QtMainWindow.h"
#include "dialogs/qt/DialogForms.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/QtPrintHost.h"
#include "platform/qt/QtTimerHost.h"
#include "print/qt/PrintForms.h"
#include "synth/FluidPlayer.h"
#include "synth/SoundFont.h"
#include "synth/WavExport.h"

#include <QScreen>

#include <filesystem>

App::App(int& argc, char** argv, const std::optional<std::filesystem::path>& soundFontOption)
    : m_application(argc, argv) {
    QApplication::setApplicationName(QStringLiteral("SORVEN"));
    m_host = std::make_unique<QtHost>();
    reportCustomControls(loadCustomControls(), m_host->messages());
    registerDialogForms(m_host->dialogs());
    registerPrintForms(m_host->dialogs());
    m_printHost =
        std::make_unique<QtPrintHost>(m_host->windows(), m_host->files(), m_host->messages());
    // The export lambda below captures this path by value, since the local is gone once the
    // constructor returns.
    const std::filesystem::path soundFont = soundFontPath(soundFontOption);
    m_timer = std::make_unique<QtTimerHost>();
    m_player = makeFluidPlayer(soundFont);
    // Without a primary screen the window falls back to 640 by 480 at the origin.
    const QScreen* screen = QGuiApplication::primaryScreen();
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
                return exportWav(melody, soundFont, path, progress);
            },
    };
    m_mainWindow = std::make_unique<QtMainWindow>(m_melody, *m_host, m_host->windows(), setup);
    // The whole desktop, also where no window manager maximises it.
    m_mainWindow->setGeometry(desktop);
}

// Defined here because unique_ptr needs the complete types that the header only forward-declares.
// Members are destroyed in reverse order, so the window goes first.
App::~App() = default;

int App::run(const std::optional<std::string>& file) {
    m_mainWindow->showMaximized();
    // exec blocks until the event loop ends, so the file must be opened before it.
    if (file)
        m_mainWindow->logic().openFile(*file);
    return QApplication::exec();
}
