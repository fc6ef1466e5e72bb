// Exports a melody of 16 parts with 5,000 notes each and compares the time with writing the
// same number of bytes to a file.
#include "LargeMelody.h"
#include "midi/MidiFileWriter.h"
#include "midi/TMidi.h"
#include "model/Melody.h"
#include "platform/AtomicFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int partCount = 16;
constexpr int notesPerPart = 5000;

std::string outputPath() {
    return (std::filesystem::temp_directory_path() /
            ("sorven-bench-" + std::to_string(::getpid()) + ".mid"))
        .string();
}

std::size_t exportedSize(const Melody& melody) {
    MidiFileWriter writer;
    if (TMidi::write(melody, writer))
        return 0;
    return writer.bytes().size();
}

void BM_ExportMelody(benchmark::State& state) {
    const auto melody = largeMelody(partCount, notesPerPart);
    const std::string path = outputPath();
    const std::size_t bytes = exportedSize(*melody);
    for (auto _ : state) {
        if (TMidi::CreateFile(*melody, path))
            state.SkipWithError("the export failed");
    }
    state.SetItemsProcessed(state.iterations() * partCount * notesPerPart);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["file_bytes"] = static_cast<double>(bytes);
    std::filesystem::remove(path);
}
BENCHMARK(BM_ExportMelody)->Unit(benchmark::kMillisecond);

// The same number of bytes written the same safe way: a temporary, flushed and renamed.
void BM_WriteSameBytesToAFile(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes(exportedSize(*largeMelody(partCount, notesPerPart)),
                                          0x40);
    const std::string path = outputPath();
    for (auto _ : state) {
        if (writeFileAtomically(path, bytes))
            state.SkipWithError("the write failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    std::filesystem::remove(path);
}
BENCHMARK(BM_WriteSameBytesToAFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
