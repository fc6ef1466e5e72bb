#include "EditorRun.h"

#include "model/ByteBuffer.h"
#include "model/Staff.h"

EditorMachine::EditorMachine()
    : recoveryDirectory(directory.path() / "state" / "recovery"),
      lockDirectory(directory.path() / "state" / "locks"),
      // 2024-05-01 12:00:00 UTC.
      clock(std::chrono::system_clock::time_point(std::chrono::seconds(1714564800))) {}

EditorRun::EditorRun(EditorMachine& machine_, int processId)
    : machine(machine_), processes(processId) {
    // A named setup, not a temporary: GCC 12 takes the temporary's empty std::function members
    // for uninitialised in an optimised build.
    MainWindowSetup setup;
    setup.session = {.clock = &machine.clock,
                     .autosaveTimer = &timer,
                     .worker = &machine.worker,
                     .processes = &processes,
                     .recoveryDirectory = machine.recoveryDirectory,
                     .lockDirectory = machine.lockDirectory,
                     .settings = &machine.settings};
    window = std::make_unique<MainWindow>(melody, host, std::move(setup));
}

EditorRun::~EditorRun() {
    // A run that a test ends as a crash asks nothing when it goes.
    melody.setModified(false);
}

void EditorRun::edit(std::int16_t top) {
    window->document().history().record("Pencil", [&] {
        melody.parts().at(0).staves().insertAt(std::make_unique<Staff>(top, 496), 0);
        melody.setModified(true);
    });
}

void EditorRun::newMelody() {
    host.queueDialogResult(496);
    window->CmNew();
}

void EditorRun::autosave() {
    timer.elapse();
    machine.worker.finish();
}

std::vector<std::uint8_t> EditorRun::bytes() const {
    return melodyBytes(melody);
}

std::vector<std::uint8_t> melodyBytes(const Melody& melody) {
    ByteBuffer buffer;
    melody.write(buffer);
    return {buffer.bytes().begin(), buffer.bytes().end()};
}
