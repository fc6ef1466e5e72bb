#pragma once

#include "app/MainWindow.h"
#include "model/Melody.h"
#include "platform/testing/ScriptedClock.h"
#include "platform/testing/ScriptedHost.h"
#include "platform/testing/ScriptedProcesses.h"
#include "platform/testing/ScriptedSettings.h"
#include "platform/testing/ScriptedTimerHost.h"
#include "platform/testing/ScriptedWorker.h"

#include "TemporaryDirectory.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

/// What outlives the runs of the editor in a test: the state folder in a scratch directory,
/// the settings, the clock, the worker and the processes of the system.
struct EditorMachine {
    EditorMachine();

    TemporaryDirectory directory;
    std::filesystem::path recoveryDirectory;
    std::filesystem::path lockDirectory;
    ScriptedClock clock;
    ScriptedWorker worker;
    ScriptedSettings settings;
};

/// One run of the editor's main window on the scripted host, as process `processId`, with the
/// autosave, the locks and the recent files of `machine`. Ending the run normally is
/// `endSession`; destroying it without is a crash or a kill.
class EditorRun {
  public:
    EditorRun(EditorMachine& machine, int processId);
    ~EditorRun();

    /// One change to the melody as the user's commands make it: a staff at `top`.
    void edit(std::int16_t top);
    /// File > New with the staff width 496.
    void newMelody();
    /// The autosave's timer fires, and the write off the window's thread ends.
    void autosave();

    [[nodiscard]] std::vector<std::uint8_t> bytes() const;

    EditorMachine& machine;
    ScriptedHost host;
    ScriptedTimerHost timer{host.callLog()};
    ScriptedProcesses processes;
    Melody melody;
    std::unique_ptr<MainWindow> window;
};

/// The melody's score file bytes.
[[nodiscard]] std::vector<std::uint8_t> melodyBytes(const Melody& melody);
