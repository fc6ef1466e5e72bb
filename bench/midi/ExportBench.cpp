// Exports a melody of 16 parts with 5,000 notes each and compares the time with writing the
// same number of bytes to a file.
#include "midi/MidiFileWriter.h"
#include "midi/TMidi.h"
#include "model/Melody.h"
#include "platform/AtomicFile.h"
#include "symbols/AccidentalNotes.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/NotesAndRests.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int partCount = 16;
constexpr int notesPerPart = 5000;
constexpr int columnsPerStaff = 40;

void add(Staff& staff, std::unique_ptr<PointObject> symbol) {
    staff.pointObjects().append(std::move(symbol));
}

// Staves of 40 grid columns as the editor fills them: a clef with a key signature, bars every
// four columns, mostly quarter and eighth notes, some chords, accidentals and rests. The first
// four parts have two staves per system, as a piano has.
std::unique_ptr<Melody> largeMelody() {
    auto melody = std::make_unique<Melody>();
    for (int p = 0; p < partCount; ++p) {
        const std::int16_t multiplicity = p < 4 ? 2 : 1;
        auto part = std::make_unique<Part>("P" + std::to_string(p), multiplicity);
        part->setInstrument(static_cast<std::int16_t>(p * 7));
        int notes = 0;
        while (notes < notesPerPart || part->staves().count() % multiplicity != 0) {
            auto staff = std::make_unique<Staff>(
                static_cast<std::int16_t>(40 + 65 * part->staves().count()), 880);
            add(*staff, std::make_unique<Clef>(static_cast<std::int16_t>(p % 2), 1, 2));
            for (int column = 3; column < columnsPerStaff && notes < notesPerPart; ++column) {
                const auto x = static_cast<std::int16_t>(column * 20 + 10);
                const auto y = static_cast<std::int16_t>(3 * ((notes * 5 + column) % 11));
                const std::int16_t duration = column % 3 == 0 ? 32 : 64;
                if (column % 4 == 0) {
                    add(*staff, std::make_unique<Bar>(x, 0));
                } else if (column % 9 == 0) {
                    add(*staff, std::make_unique<Rest>(x, 64, 0));
                } else {
                    add(*staff, std::make_unique<Note>(x, y, duration, 0));
                    ++notes;
                    if (column % 5 == 0 && notes < notesPerPart) {
                        add(*staff, std::make_unique<SharpNote>(x, static_cast<std::int16_t>(y + 6),
                                                                duration, 0));
                        ++notes;
                    }
                }
            }
            part->staves().append(std::move(staff));
        }
        melody->parts().append(std::move(part));
    }
    return melody;
}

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
    const auto melody = largeMelody();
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
    const std::vector<std::uint8_t> bytes(exportedSize(*largeMelody()), 0x40);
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
