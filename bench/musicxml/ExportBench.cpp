// The MusicXML export of melodies of growing length: its time must grow linearly with the
// notes, also when the parts' bar lines never meet.
#include "LargeMelody.h"
#include "model/Melody.h"
#include "musicxml/ExportWarnings.h"
#include "musicxml/MusicXmlExport.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/NotesAndRests.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>

namespace {

constexpr int partCount = 16;

/// Exports the melody into a sink that only counts the bytes.
void exportMelody(benchmark::State& state, const Melody& melody, std::int64_t notes) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        ExportWarnings warnings;
        MusicXmlExport::write(melody, warnings, [&](std::string_view piece) {
            bytes += piece.size();
            return true;
        });
    }
    state.SetComplexityN(notes);
    state.SetItemsProcessed(state.iterations() * notes);
    state.counters["file_bytes"] = static_cast<double>(bytes);
}

void BM_ExportMelody(benchmark::State& state) {
    const auto notesPerPart = static_cast<int>(state.range(0));
    const auto melody = largeMelody(partCount, notesPerPart);
    exportMelody(state, *melody, std::int64_t{partCount} * notesPerPart);
}
BENCHMARK(BM_ExportMelody)
    ->RangeMultiplier(2)
    ->Range(500, 4000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

/// Sixteen one-staff parts whose bar lines never meet: part p has one after every p + 2
/// quarter notes.
std::unique_ptr<Melody> barsApart(int notesPerPart) {
    auto melody = std::make_unique<Melody>();
    for (int p = 0; p < partCount; ++p) {
        auto part = std::make_unique<Part>("P", 1);
        int notes = 0;
        while (notes < notesPerPart) {
            auto staff = std::make_unique<Staff>(static_cast<std::int16_t>(40 + 65 * notes), 880);
            for (int column = 0; column < 40 && notes < notesPerPart; ++column, ++notes) {
                const auto x = static_cast<std::int16_t>(40 + column * 20);
                staff->pointObjects().append(std::make_unique<Note>(x, 12, 64, 0));
                if ((notes + 1) % (p + 2) == 0)
                    staff->pointObjects().append(
                        std::make_unique<Bar>(static_cast<std::int16_t>(x + 10), 0));
            }
            part->staves().append(std::move(staff));
        }
        melody->parts().append(std::move(part));
    }
    return melody;
}

void BM_ExportPartsWithBarsApart(benchmark::State& state) {
    const auto notesPerPart = static_cast<int>(state.range(0));
    const auto melody = barsApart(notesPerPart);
    exportMelody(state, *melody, std::int64_t{partCount} * notesPerPart);
}
BENCHMARK(BM_ExportPartsWithBarsApart)
    ->RangeMultiplier(2)
    ->Range(500, 4000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
