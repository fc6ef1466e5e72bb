// The two costs that must not grow with the length of a part: painting the window scrolled to
// the middle of the part, and placing a note into a staff that already holds many symbols.
#include "BenchMain.h"
#include "LongPart.h"

#include "platform/qt/QtSurface.h"
#include "platform/testing/RecordingSurface.h"
#include "platform/testing/ScriptedHost.h"
#include "resources/Artwork.h"
#include "symbols/NotesAndRests.h"
#include "symbols/SymbolTools.h"
#include "view/BlockSelection.h"
#include "view/Document.h"
#include "view/EditPainter.h"
#include "view/EditWindow.h"
#include "view/EditingState.h"
#include "view/Palette.h"
#include "view/Scrolling.h"
#include "view/StaffEditor.h"
#include "view/StatusBar.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <chrono>
#include <memory>

namespace {

/// The edit window of a maximised main window on a 1280 x 1024 screen.
constexpr Size client{1240, 900};

/// A surface that draws nothing, so that only the painter's own work is measured.
class NullSurface final : public Surface {
  public:
    [[nodiscard]] std::optional<Picture> picture(std::string_view name) const override {
        return artworkPicture(name);
    }
    void copyAnd(const Picture&, std::int16_t, std::int16_t, std::int16_t, std::int16_t) override {}
    void moveTo(std::int16_t, std::int16_t) override {}
    void lineTo(std::int16_t, std::int16_t) override {}
    void rectangle(std::int16_t, std::int16_t, std::int16_t, std::int16_t) override {}
    Colour selectBrush(Colour brush) override { return brush; }
    void invertRect(std::int16_t, std::int16_t, std::int16_t, std::int16_t) override {}
    void fillPolygon(std::span<const Vertex>) override {}
    void fillSolid(std::int16_t, std::int16_t, std::int16_t, std::int16_t, Colour) override {}
    void text(std::int16_t, std::int16_t, std::string_view) override {}
    void textFromCurrentPosition(std::string_view) override {}
    void drawIcon(std::string_view, std::int16_t, std::int16_t) override {}
    void setOrigin(std::int16_t, std::int16_t) override {}
    void setScale(Size, Size) override {}
    void setZoom(int) override {}
    [[nodiscard]] Size deviceSize() const override { return client; }
};

/// Paints the window once on each of the surfaces below: the painter alone, the recording
/// of every call the tests use, and the real drawing into an image as a widget's paint does.
struct NullPaint {
    NullSurface surface;
    std::optional<VisibleSystems> operator()(const EditPainter& painter, ScrollUnits scroll) {
        return painter.Paint(surface, scroll, client, Zoom());
    }
};

struct RecordingPaint {
    RecordingSurface surface{client};
    std::optional<VisibleSystems> operator()(const EditPainter& painter, ScrollUnits scroll) {
        surface.clearCalls();
        return painter.Paint(surface, scroll, client, Zoom());
    }
};

struct ImagePaint {
    QImage image{client.width, client.height, QImage::Format_RGB32};
    std::optional<VisibleSystems> operator()(const EditPainter& painter, ScrollUnits scroll) {
        QPainter qp(&image);
        qp.fillRect(image.rect(), Qt::white);
        QtSurface surface(qp);
        return painter.Paint(surface, scroll, client, Zoom());
    }
};

// Staff tops are 16-bit: 800 staves 40 pixels apart (the closest the layout allows) reach
// down to 32,000, and no part can hold more. Flat times over 200, 400 and 800 staves show
// that the paint does not grow with the part; the last case holds 100,000 symbols.
template <class Paint>
void paintScrolled(benchmark::State& state,
                   std::unique_ptr<Melody> (*part)(int staves, int symbolsPerStaff)) {
    const int staves = static_cast<int>(state.range(0));
    const int symbolsPerStaff = static_cast<int>(state.range(1));
    const std::unique_ptr<Melody> melody = part(staves, symbolsPerStaff);
    ScriptedHost host;
    const BlockSelection selection(*melody, host);
    const EditPainter painter(*melody, selection);
    const ScrollUnits middle = scrolledToTheMiddle(*melody, client);
    Paint paint;
    std::optional<VisibleSystems> shown;
    for (auto _ : state) {
        shown = paint(painter, middle);
        benchmark::DoNotOptimize(shown);
    }
    state.counters["symbols"] = staves * symbolsPerStaff;
    state.counters["first_shown"] = shown ? shown->first : 0;
    state.counters["staves_shown"] = shown ? shown->last - shown->first + 1 : 0;
}

std::unique_ptr<Melody> mixedPart(int staves, int symbolsPerStaff) {
    return longPart(staves, symbolsPerStaff);
}

template <class Paint> void PaintScrolledToTheMiddle(benchmark::State& state) {
    paintScrolled<Paint>(state, mixedPart);
}

/// The same staves of eighths and sixteenths under 4/4, nearly every note beamed.
template <class Paint> void PaintBeamedScrolledToTheMiddle(benchmark::State& state) {
    paintScrolled<Paint>(state, beamedPart);
}

void partLengths(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"staves", "per_staff"});
    benchmark->Args({200, 50})->Args({400, 50})->Args({800, 50})->Args({800, 125});
    benchmark->Unit(benchmark::kMicrosecond);
}
BENCHMARK(PaintScrolledToTheMiddle<NullPaint>)->Apply(partLengths);
BENCHMARK(PaintScrolledToTheMiddle<RecordingPaint>)->Apply(partLengths);
BENCHMARK(PaintScrolledToTheMiddle<ImagePaint>)->Apply(partLengths);
BENCHMARK(PaintBeamedScrolledToTheMiddle<NullPaint>)->Apply(partLengths);
BENCHMARK(PaintBeamedScrolledToTheMiddle<RecordingPaint>)->Apply(partLengths);
BENCHMARK(PaintBeamedScrolledToTheMiddle<ImagePaint>)->Apply(partLengths);

constexpr std::int16_t wideStaff = 32000;
constexpr int crowdedStaff = 10'000;
/// The score point of the placement: in the middle of the staff, on its middle line.
constexpr Point placement{15032, 77};

/// A melody whose one staff holds 10,000 notes, several to a column.
std::unique_ptr<Melody> crowdedMelody() {
    auto melody = std::make_unique<Melody>();
    melody->makeNew(wideStaff);
    auto staff = std::make_unique<Staff>(65, wideStaff);
    for (int k = 0; k < crowdedStaff; ++k)
        staff->pointObjects().append(
            std::make_unique<Note>(static_cast<std::int16_t>(10 + 3 * k), 12, 64, 0));
    melody->parts().at(0).staves().insertAt(std::move(staff), 0);
    return melody;
}

const SymbolTool& quarterNote() {
    return *SymbolTools::instance().notes()[2];
}

/// Times each placement alone; between them the staff goes back to 10,000 symbols.
template <class Place>
void timePlacements(benchmark::State& state, Melody& melody, ScriptedHost& host, Place place) {
    ObjectList<PointObject>& symbols = melody.parts().at(0).staves().at(0).pointObjects();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        place();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (symbols.count() != crowdedStaff + 1) {
            state.SkipWithError("the note was not placed");
            break;
        }
        symbols.removeAt(symbols.count() / 2);
        host.clearLog();
    }
    state.counters["symbols_on_staff"] = crowdedStaff;
}

void PlaceIntoAStaffOf10000Symbols(benchmark::State& state) {
    const std::unique_ptr<Melody> melody = crowdedMelody();
    ScriptedHost host;
    BlockSelection selection(*melody, host);
    StaffHitTest hits(*melody);
    StaffEditor editor(*melody, selection, host);
    // The hit test and the placement, as a click of the mouse runs them.
    timePlacements(state, *melody, host, [&] {
        if (const std::optional<StaffPoint> at = hits.pointOnStaff(placement.x, placement.y))
            editor.PlacePointSymbol(quarterNote(), *at, Dotted::No);
    });
}
BENCHMARK(PlaceIntoAStaffOf10000Symbols)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// The Notes palette with its quarter note pressed.
class QuarterNotePalette final : public Palette {
  public:
    [[nodiscard]] const Cursor* cursor() const override { return nullptr; }
    [[nodiscard]] const SymbolTool* currentSymbolTool() const override { return &quarterNote(); }
};

// The same placement as a click of the edit window scrolled to show the place.
void ClickIntoAStaffOf10000Symbols(benchmark::State& state) {
    const std::unique_ptr<Melody> melody = crowdedMelody();
    ScriptedHost host;
    host.setClientSize(Window::Edit, client);
    BlockSelection selection(*melody, host);
    StatusBar statusBar(*melody);
    QuarterNotePalette palette;
    EditingState editing;
    editing.chooseTool(EditingTool::PaletteTool);
    editing.setCurrentPalette(&palette);
    Document document(*melody);
    EditWindow window(document, editing, selection, statusBar, host);
    const ScrollUnits scroll{static_cast<std::int16_t>(placement.x / horizontalScrollUnit), 0};
    const Point click = toClient(placement, scroll, Zoom());
    timePlacements(state, *melody, host, [&] {
        window.WMLButtonDown(click, scroll);
        window.WMLButtonUp(click, scroll);
    });
}
BENCHMARK(ClickIntoAStaffOf10000Symbols)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // Text is drawn with the application's fonts, which need a Gui application.
    useOffscreenUnlessTold();
    QGuiApplication application(argc, argv);
    return runBenchmarks(argc, argv);
}
