#pragma once

#include "model/Melody.h"

#include <QApplication>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class Player;
class QtHost;
class QtMainWindow;
class QtPrintHost;
class QtTimerHost;

/// The application object: the Qt application, the window system's services and printers, the
/// player and its timer, the one melody of the run and the main window.
class App {
  public:
    /// Plays through the sound font `soundFontPath` chooses for the option.
    App(int& argc, char** argv, const std::optional<std::filesystem::path>& soundFontOption);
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
    // Before the main window, which plays on them until it goes.
    std::unique_ptr<QtTimerHost> m_timer;
    std::unique_ptr<Player> m_player;
    Melody m_melody;
    std::unique_ptr<QtMainWindow> m_mainWindow;
};
