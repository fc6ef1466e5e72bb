// Importing a 10,000-note MusicXML file and a 10,000-note MIDI file: the whole process, as
// `sorven -o x.srn in.musicxml` runs it, and the import alone in this process.
#include "ChildProcess.h"
#include "LargeMelody.h"
#include "TemporaryDirectory.h"
#include "import/ImportFile.h"
#include "import/ImportWarnings.h"
#include "model/ByteBuffer.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// Four parts of 2,500 notes, the first ones on two staves, exported once by `sorven` itself
/// to the two formats read: the files a user would import.
class ImportFiles {
  public:
    ImportFiles() {
        const std::unique_ptr<Melody> melody = largeMelody(4, 2500);
        ByteBuffer bytes;
        melody->write(bytes);
        writeBytes(score(), {bytes.bytes().begin(), bytes.bytes().end()});
        m_made = export_(".musicxml") && export_(".mid");
    }

    [[nodiscard]] bool made() const { return m_made; }
    [[nodiscard]] fs::path score() const { return m_directory.path() / "large.SRN"; }
    [[nodiscard]] fs::path file(const std::string& extension) const {
        return m_directory.path() / ("large" + extension);
    }
    [[nodiscard]] fs::path output() const { return m_directory.path() / "out.srn"; }

  private:
    bool export_(const std::string& extension) const {
        return runChild(programDirectory() / "sorven",
                        {"-o", file(extension).string(), score().string()})
            .exitedCleanly;
    }

    TemporaryDirectory m_directory;
    bool m_made = false;
};

const ImportFiles& files() {
    static const ImportFiles made;
    return made;
}

const char* extensionOf(const benchmark::State& state) {
    return state.range(0) == 0 ? ".musicxml" : ".mid";
}

/// A new `sorven` process for each run, from its start until it has written the score file.
void ImportStartToExit(benchmark::State& state) {
    if (!files().made()) {
        state.SkipWithError("cannot export the melody");
        return;
    }
    const std::vector<std::string> arguments{"-o", files().output().string(),
                                             files().file(extensionOf(state)).string()};
    for (auto _ : state) {
        const ChildRun run = runChild(programDirectory() / "sorven", arguments);
        if (!run.exitedCleanly) {
            state.SkipWithError("sorven failed");
            return;
        }
        state.SetIterationTime(run.seconds);
    }
    state.counters["bytes"] = double(fs::file_size(files().file(extensionOf(state))));
}
BENCHMARK(ImportStartToExit)
    ->ArgNames({"midi"})
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

/// The import alone: reading the file, the layout and Reformat's spacing, into a melody.
void ImportInProcess(benchmark::State& state) {
    if (!files().made()) {
        state.SkipWithError("cannot export the melody");
        return;
    }
    const std::string path = files().file(extensionOf(state)).string();
    const ImportFormat format = state.range(0) == 0 ? ImportFormat::MusicXml : ImportFormat::Midi;
    for (auto _ : state) {
        Melody melody;
        ImportWarnings warnings;
        if (importFile(path, format, melody, warnings)) {
            state.SkipWithError("the import failed");
            return;
        }
        benchmark::DoNotOptimize(melody);
    }
}
BENCHMARK(ImportInProcess)
    ->ArgNames({"midi"})
    ->Arg(0)
    ->Arg(1)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
