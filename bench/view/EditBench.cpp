// The two costs that must not grow with the length of a part: painting the window scrolled to
// the middle of the part, and placing a note into a staff that already holds many symbols.
#include "model/Melody.h"
#include "platform/Surface.h"
#include "platform/testing/ScriptedHost.h"
#include "symbols/NotesAndRests.h"
#include "symbols/SymbolTools.h"
#include "view/BlockSelection.h"
#include "view/EditPainter.h"
#include "view/StaffEditor.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

/// A surface that draws nothing, so that only the painter's own work is measured.
class NullSurface final : public Surface {
  public:
    [[nodiscard]] std::optional<Picture> picture(std::string_view) const override {
        return std::nullopt;
    }
    void copyAnd(const Picture&, std::int16_t, std::int16_t, std::int16_t, std::int16_t) override {}
    void moveTo(std::int16_t, std::int16_t) override {}
    void lineTo(std::int16_t, std::int16_t) override {}
    void rectangle(std::int16_t, std::int16_t, std::int16_t, std::int16_t) override {}
    Colour selectBrush(Colour brush) override { return brush; }
    void invertRect(std::int16_t, std::int16_t, std::int16_t, std::int16_t) override {}
    void fillSolid(std::int16_t, std::int16_t, std::int16_t, std::int16_t, Colour) override {}
    void text(std::int16_t, std::int16_t, std::string_view) override {}
    void textFromCurrentPosition(std::string_view) override {}
    void drawIcon(std::string_view, std::int16_t, std::int16_t) override {}
    void setOrigin(std::int16_t, std::int16_t) override {}
    void setScale(Size, Size) override {}
    [[nodiscard]] Size deviceSize() const override { return {640, 480}; }
};

constexpr int notesPerStaff = 24;

/// An open melody of one part with `staves` staves 65 pixels apart, each full of notes.
std::unique_ptr<Melody> longPart(int staves) {
    auto melody = std::make_unique<Melody>();
    melody->makeNew(496);
    Part& part = melody->parts().at(0);
    for (int i = 0; i < staves; ++i) {
        auto staff = std::make_unique<Staff>(static_cast<std::int16_t>(65 + 65 * i), 496);
        for (int k = 0; k < notesPerStaff; ++k)
            staff->pointObjects().insertAt(
                std::make_unique<Note>(static_cast<std::int16_t>(10 + 20 * k), 12, 64, 0), k);
        part.staves().insertAt(std::move(staff), i);
    }
    return melody;
}

void PaintScrolledToTheMiddle(benchmark::State& state) {
    const int staves = static_cast<int>(state.range(0));
    const std::unique_ptr<Melody> melody = longPart(staves);
    ScriptedHost host;
    const BlockSelection selection(*melody, host);
    const EditPainter painter(*melody, selection);
    NullSurface surface;
    const ScrollUnits middle{0, static_cast<std::int16_t>(65 * staves / 2 / 20)};
    for (auto _ : state)
        benchmark::DoNotOptimize(painter.Paint(surface, middle, {640, 480}));
}
// Staff tops are 16-bit: 500 staves 65 pixels apart reach down to 32,500.
BENCHMARK(PaintScrolledToTheMiddle)->Arg(50)->Arg(150)->Arg(500);

void PlaceIntoAStaffOf10000Symbols(benchmark::State& state) {
    auto melody = std::make_unique<Melody>();
    melody->makeNew(32000);
    auto staff = std::make_unique<Staff>(65, 32000);
    for (int k = 0; k < 10000; ++k)
        staff->pointObjects().insertAt(
            std::make_unique<Note>(static_cast<std::int16_t>(10 + 3 * k), 12, 64, 0), k);
    Staff& filled = *staff;
    melody->parts().at(0).staves().insertAt(std::move(staff), 0);
    ScriptedHost host;
    BlockSelection selection(*melody, host);
    StaffEditor editor(*melody, selection, host);
    const SymbolTool& quarterNote = *SymbolTools::instance().notes()[2];
    for (auto _ : state) {
        editor.PlacePointSymbol(quarterNote, 15000, 70);
        state.PauseTiming();
        filled.pointObjects().removeAt(filled.pointObjects().count() / 2);
        host.clearLog();
        state.ResumeTiming();
    }
}
BENCHMARK(PlaceIntoAStaffOf10000Symbols);

} // namespace

BENCHMARK_MAIN();
