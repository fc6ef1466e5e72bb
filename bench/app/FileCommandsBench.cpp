// Open and Save of a 100,000-symbol score file through the main window's commands, with the
// file chooser answered by the scripted host and the file in a directory of its own.
#include "LongPart.h"
#include "ScoreFiles.h"
#include "TemporaryDirectory.h"

#include "app/MainWindow.h"
#include "platform/testing/ScriptedHost.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

constexpr int staves = 800;
constexpr int symbolsPerStaff = 125;

int symbolCount(const Melody& melody) {
    int count = 0;
    for (const Staff& staff : melody.parts().at(0).staves())
        count += staff.pointObjects().count() + staff.continuousObjects().count();
    return count;
}

/// The editor's logic and a file of the long part, not yet opened.
struct Editor {
    Editor() {
        if (!writeScore(*longPart(staves, symbolsPerStaff), file))
            file.clear();
    }

    /// Open, with the file chosen in its chooser.
    void open() {
        host.queueFile(file.string());
        logic.CmOpen();
        host.clearLog();
    }

    TemporaryDirectory directory;
    std::filesystem::path file = directory.path() / "LONG.SRN";
    ScriptedHost host;
    Melody melody;
    MainWindow logic{melody, host, {}};
};

void report(benchmark::State& state, const Editor& editor) {
    const auto bytes = std::filesystem::file_size(editor.file);
    state.SetBytesProcessed(std::int64_t(state.iterations() * bytes));
    state.counters["symbols"] = symbolCount(editor.melody);
    state.counters["file_bytes"] = double(bytes);
}

// Into an editor with nothing open, as at start-up: the melody opened before is destroyed
// between the runs, not timed.
void OpenThroughCmOpen(benchmark::State& state) {
    Editor editor;
    for (auto _ : state) {
        editor.open();
        state.PauseTiming();
        if (symbolCount(editor.melody) != staves * symbolsPerStaff) {
            state.SkipWithError("the file did not open");
            break;
        }
        editor.melody.clearParts();
        editor.melody.setMelodyOpen(false);
        state.ResumeTiming();
    }
    editor.open();
    report(state, editor);
}
BENCHMARK(OpenThroughCmOpen)->Unit(benchmark::kMillisecond);

// Save of the opened melody over its file: written whole to a new file, flushed to the disk
// and renamed over the old one.
void SaveThroughCmSave(benchmark::State& state) {
    Editor editor;
    editor.open();
    for (auto _ : state) {
        editor.melody.setModified(true);
        editor.logic.CmSave();
        if (editor.melody.modified()) {
            state.SkipWithError("the melody was not saved");
            break;
        }
    }
    report(state, editor);
}
BENCHMARK(SaveThroughCmSave)->Unit(benchmark::kMillisecond);

} // namespace
