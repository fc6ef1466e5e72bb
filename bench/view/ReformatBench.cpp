// Layout > Reformat of a part of 10,000 notes: what the user waits for after the command, which
// should stay well under what a person notices (50 ms).
#include "layout/Reformat.h"
#include "model/Melody.h"
#include "symbols/AccidentalNotes.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/NotesAndRests.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

/// One part of 100 staves, each a clef, a time signature and 100 notes clicked in 4 pixels
/// apart: quarters, eighths and halves, some sharp, a bar line after each 4/4 measure.
std::unique_ptr<Melody> crammedPart() {
    auto melody = std::make_unique<Melody>();
    melody->makeNew(880);
    melody->setMelodyOpen(true);
    Part& part = melody->parts().at(0);
    constexpr std::int16_t lengths[] = {64, 32, 32, 128, 64, 64};
    for (int s = 0; s < 100; ++s) {
        auto& staff = part.staves().append(
            std::make_unique<Staff>(std::int16_t(40 + 40 * s), melody->staffWidth()));
        auto& symbols = staff.pointObjects();
        symbols.append(std::make_unique<Clef>(Clef::Treble, Clef::Sharps, 2));
        symbols.append(std::make_unique<Beat>(std::int16_t(40), std::int16_t(7)));
        int x = 50;
        int ticks = 0;
        for (int n = 0; n < 100; ++n, x += 4) {
            const std::int16_t length = lengths[n % 6];
            const auto y = std::int16_t(3 * (n % 9));
            if (n % 7 == 0)
                symbols.append(std::make_unique<SharpNote>(std::int16_t(x), y, length, 0));
            else
                symbols.append(std::make_unique<Note>(std::int16_t(x), y, length, 0));
            ticks += length;
            if (ticks % 256 == 0)
                symbols.append(std::make_unique<Bar>(std::int16_t(x += 2), Bar::SingleBar));
        }
    }
    return melody;
}

void ReformatTenThousandNotes(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const auto melody = crammedPart();
        state.ResumeTiming();
        reformat(*melody);
        benchmark::DoNotOptimize(melody->parts().at(0).staves().count());
    }
}

} // namespace

BENCHMARK(ReformatTenThousandNotes)->Unit(benchmark::kMillisecond);
