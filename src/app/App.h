#pragma once

#include "model/Melody.h"

#include <QApplication>

#include <memory>
#include <optional>
#include <string>

class QtHost;
class QtMainWindow;
class QtPrintHost;

/// The application object: the Qt application, the window system's services and printers, the
/// one melody of the run and the main window.
class App {
  public:
    App(int& argc, char** argv);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Shows the main window maximised, opens `file` when one is given, and runs until the
    /// main window has closed; answers the exit status.
    [[nodiscard]] int run(const std::optional<std::string>& file);

  private:
    QApplication m_application;
    std::unique_ptr<QtHost> m_host;
    std::unique_ptr<QtPrintHost> m_printHost;
    Melody m_melody;
    std::unique_ptr<QtMainWindow> m_mainWindow;
};
