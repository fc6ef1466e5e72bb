// Undo and redo on a melody of 100,000 symbols, what one step costs to record, and what the
// history holds after 1,000 small edits of it.
#include "LongPart.h"
#include "model/Melody.h"
#include "symbols/NotesAndRests.h"
#include "view/EditHistory.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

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

void removeNote(Melody& melody) {
    ObjectList<PointObject>& symbols = melody.parts().at(0).staves().at(0).pointObjects();
    symbols.removeAt(symbols.count() - 1);
    melody.setModified(true);
}

/// The bytes the program has taken from the heap and not given back.
double heapMiB() {
    return static_cast<double>(mallinfo2().uordblks) / (1 << 20);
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

// What each key of note input costs: finding what the edit changed in the whole melody.
void RecordOneSmallEdit(benchmark::State& state) {
    const auto melody = hundredThousandSymbols();
    EditHistory history(*melody);
    history.reset();
    // Each iteration is two steps, a note placed and taken away again.
    for (auto _ : state) {
        history.record("Place Symbol", [&] { addNote(*melody); });
        history.record("Erase", [&] { removeNote(*melody); });
    }
}
BENCHMARK(RecordOneSmallEdit)->Unit(benchmark::kMillisecond);

// history_MiB is what the history counts as held; heap_MiB is what the heap grew by from the
// opened melody to the end, the history's own bookkeeping included.
void ThousandSmallEdits(benchmark::State& state) {
    for (auto _ : state) {
        const auto melody = hundredThousandSymbols();
        EditHistory history(*melody);
        const double heapBefore = heapMiB();
        history.reset();
        for (int edit = 0; edit < 1000; ++edit)
            history.record("Place Symbol", [&] { addNote(*melody); });
        state.counters["heap_MiB"] = heapMiB() - heapBefore;
        state.counters["steps_kept"] = static_cast<double>(history.stepCount());
        state.counters["history_MiB"] = static_cast<double>(history.byteCount()) / (1 << 20);
    }
}
BENCHMARK(ThousandSmallEdits)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
