#pragma once

#include "model/Melody.h"

#include <QApplication>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class BackgroundWorker;
class Clock;
class Player;
class Processes;
class QtHost;
class QtMainWindow;
class QtPrintHost;
class QtSettings;
class QtTimerHost;

/// The application object: the Qt application, the window system's services and printers, the
/// player and its timer, the one melody of the run and the main window.
class App {
  public:
    /// Plays through the sound font `soundFontPath` chooses for the option. Without a window
    /// system to show the editor on, ends the program with status 1 and one line on standard
    /// error that names the display.
    App(int& argc, char** argv, const std::optional<std::filesystem::path>& soundFontOption);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Shows the main window maximised, offers what editors that did not close normally left
    /// for recovery, opens `file` when one is given, and runs until the main window has closed;
    /// answers the exit status.
    [[nodiscard]] int run(const std::optional<std::string>& file);

    /// The names the desktop knows the editor by: the class of its windows, which the desktop
    /// entry gives as StartupWMClass, and the entry itself, so that a dock or task bar shows
    /// the windows under the launcher's icon.
    static void nameApplication();

    /// The line that tells why the editor has no window, for the display `display` (the
    /// DISPLAY variable, null or empty when unset).
    [[nodiscard]] static std::string noDisplayMessage(const char* display);

  private:
    std::unique_ptr<QApplication> m_application;
    std::unique_ptr<QtHost> m_host;
    std::unique_ptr<QtPrintHost> m_printHost;
    // Before the main window, which plays on them until it goes.
    std::unique_ptr<QtTimerHost> m_timer;
    std::unique_ptr<Player> m_player;
    // What outlives a run: before the main window, whose autosave and lists use them.
    std::unique_ptr<Clock> m_clock;
    std::unique_ptr<QtTimerHost> m_autosaveTimer;
    std::unique_ptr<BackgroundWorker> m_worker;
    std::unique_ptr<Processes> m_processes;
    std::unique_ptr<QtSettings> m_settings;
    Melody m_melody;
    std::unique_ptr<QtMainWindow> m_mainWindow;
};
