// Undo and redo on a melody of 100,000 symbols, and what the history holds after 1,000 small
// edits of it.
#include "LongPart.h"
#include "model/Melody.h"
#include "symbols/NotesAndRests.h"
#include "view/EditHistory.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// 800 staves of 125 symbols.
std::unique_ptr<Melody> hundredThousandSymbols() {
    return longPart(800, 125);
}

/// One small edit: a quarter note more on the first staff.
void addNote(Melody& melody) {
    Staff& staff = melody.parts().at(0).staves().at(0);
    staff.pointObjects().append(std::make_unique<Note>(500, 12, 64, 0));
    melody.setModified(true);
}

void UndoAndRedoOneStep(benchmark::State& state) {
    const auto melody = hundredThousandSymbols();
    EditHistory history(*melody);
    history.reset();
    history.record("Place Symbol", [&] { addNote(*melody); });
    // Each iteration is one undo and one redo.
    for (auto _ : state) {
        history.undo();
        history.redo();
    }
}
BENCHMARK(UndoAndRedoOneStep)->Unit(benchmark::kMillisecond);

void ThousandSmallEdits(benchmark::State& state) {
    for (auto _ : state) {
        const auto melody = hundredThousandSymbols();
        EditHistory history(*melody);
        history.reset();
        for (int edit = 0; edit < 1000; ++edit)
            history.record("Place Symbol", [&] { addNote(*melody); });
        state.counters["steps_kept"] = static_cast<double>(history.stepCount());
        state.counters["history_MiB"] = static_cast<double>(history.byteCount()) / (1 << 20);
    }
}
BENCHMARK(ThousandSmallEdits)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
