#include "app/App.h"

#include "app/ControlLibrary.h"
#include "app/QtMainWindow.h"
#include "dialogs/qt/DialogForms.h"
#include "platform/qt/QtHost.h"

#include <QScreen>

App::App(int& argc, char** argv) : m_application(argc, argv) {
    QApplication::setApplicationName(QStringLiteral("SORVEN"));
    m_host = std::make_unique<QtHost>();
    reportCustomControls(loadCustomControls(), m_host->messages());
    registerDialogForms(m_host->dialogs());
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
    const MainWindowSetup setup{
        .screenWidth = static_cast<std::int16_t>(desktop.width()),
        .programDirectory = QCoreApplication::applicationDirPath().toStdString(),
    };
    m_mainWindow = std::make_unique<QtMainWindow>(m_melody, *m_host, m_host->windows(), setup);
    // The whole desktop, also where no window manager maximises it.
    m_mainWindow->setGeometry(desktop);
}

App::~App() = default;

int App::run(const std::optional<std::string>& file) {
    m_mainWindow->showMaximized();
    if (file)
        m_mainWindow->logic().openFile(*file);
    return QApplication::exec();
}
