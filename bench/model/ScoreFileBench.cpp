// Reading and writing a large score file, beside a plain copy of the same number of bytes.
// The aim: each direction stays within 30 times the copy.

#include "model/ByteBuffer.h"
#include "model/ByteCursor.h"
#include "model/Melody.h"
#include "symbols/AccidentalNotes.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/Dynamics.h"
#include "symbols/NotesAndRests.h"
#include "symbols/SymbolRecords.h"
#include "symbols/Text.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int symbolCount = 100'000;
constexpr int partCount = 4;
constexpr int stavesPerPart = 10;
// The division must leave no remainder, as the reports count symbolCount symbols: 100,000 / (4 *
// 10) = 2,500 per staff.
constexpr int symbolsPerStaff = symbolCount / (partCount * stavesPerPart);

/// One symbol of every kind in turn, with x rising along the staff.
NewSymbol makeSymbol(int i) {
    // The index restarts on each staff, so x ends at 2,499 * 4 = 9,996, well inside 16 bits. Much
    // longer staves would overflow it.
    const auto x = static_cast<std::int16_t>(i * 4);
    switch (i % 12) {
    case 0:
        return NewSymbol(std::make_unique<Note>(x, 12, 64, 0));
    case 1:
        return NewSymbol(std::make_unique<SharpNote>(x, 18, 32, 1));
    case 2:
        return NewSymbol(std::make_unique<NaturalNote>(x, -3, 16, 0));
    case 3:
        return NewSymbol(std::make_unique<FlatNote>(x, 30, 8, 0));
    case 4:
        return NewSymbol(std::make_unique<Rest>(x, 128, 1));
    case 5:
        // The clef is built from constants alone and does not use x.
        return NewSymbol(std::make_unique<Clef>(1, 2, 3));
    case 6:
        return NewSymbol(std::make_unique<Beat>(x, 7));
    case 7:
        return NewSymbol(std::make_unique<Bar>(x, 0));
    case 8:
        return NewSymbol(std::make_unique<Dynamic>(x, -1));
    case 9:
        return NewSymbol(std::make_unique<Text>(x, 30, "cantabile"));
    case 10:
        return NewSymbol(std::make_unique<Hairpin>(x, static_cast<std::int16_t>(x + 60), 1));
    default:
        return NewSymbol(std::make_unique<Note>(x, 0, 256, 1));
    }
}

// Gives the same melody on every call, so the three benchmarks work on the same content and their
// figures can be compared.
std::unique_ptr<Melody> makeMelody() {
    auto melody = std::make_unique<Melody>();
    melody->setStaffWidth(880);
    for (int p = 0; p < partCount; ++p) {
        // append takes ownership and returns the stored object, so the part and staff are filled
        // in place after they have joined the melody.
        ObjectList<Staff>& staves =
            melody->parts().append(std::make_unique<Part>("PART", 2)).staves();
        for (int s = 0; s < stavesPerPart; ++s) {
            Staff& staff = staves.append(
                std::make_unique<Staff>(static_cast<std::int16_t>(65 * (s + 1)), 880));
            for (int i = 0; i < symbolsPerStaff; ++i)
                makeSymbol(i).appendTo(staff);
        }
    }
    return melody;
}

std::vector<std::uint8_t> fileBytes(const Melody& melody) {
    ByteBuffer out;
    melody.write(out);
    // The bytes are copied out because the buffer holding them ends with this function.
    return {out.bytes().begin(), out.bytes().end()};
}

void reportSize(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    // The library multiplies this by the iterations and divides by the time: 10 iterations in 0.5
    // s show as 2,000,000 symbols/s.
    state.counters["symbols/s"] =
        benchmark::Counter(symbolCount, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_WriteMelody(benchmark::State& state) {
    const std::unique_ptr<Melody> melody = makeMelody();
    std::size_t size = 0;
    for (auto _ : state) {
        // A new buffer for each iteration puts its allocation and growth into the measured time.
        ByteBuffer out;
        melody->write(out);
        // The size is kept outside the loop because the buffer is gone when the report is made.
        size = out.size();
        benchmark::DoNotOptimize(out.bytes().data());
    }
    reportSize(state, size);
}

void BM_ReadMelody(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = fileBytes(*makeMelody());
    for (auto _ : state) {
        // Each read starts from an empty melody, so nothing from the previous iteration is left in
        // it.
        auto melody = std::make_unique<Melody>();
        ByteCursor in(bytes);
        // A failed read would stop early and give a time that means nothing, so the whole run ends
        // here.
        if (melody->read(in, RecordSymbolReader()) == ReadResult::Failure)
            std::abort();
        benchmark::DoNotOptimize(melody->parts().count());
        // Destroying the melody is not part of reading it.
        state.PauseTiming();
        // The reset has to come before timing resumes; left to the end of the scope, the
        // destruction would be timed.
        melody.reset();
        state.ResumeTiming();
    }
    reportSize(state, bytes.size());
}

// The baseline for both directions: its time covers allocating and zeroing the vector as well as
// the memcpy.
void BM_CopyBytes(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = fileBytes(*makeMelody());
    for (auto _ : state) {
        std::vector<std::uint8_t> copy(bytes.size());
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(copy.data());
    }
    reportSize(state, bytes.size());
}

} // namespace

BENCHMARK(BM_WriteMelody)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMelody)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyBytes)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
