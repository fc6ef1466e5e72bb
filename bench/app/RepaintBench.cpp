// A repaint of the real edit window, scrolled to the middle of a long part: the widget's
// paint event through the main window's logic and the Qt surface, and the copy to the
// window system.
#include "LongPart.h"
#include "ScoreFiles.h"
#include "TemporaryDirectory.h"

#include "app/qt/QtEditWindow.h"
#include "app/qt/QtMainWindow.h"
#include "platform/qt/QtHost.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>

namespace {

/// Counts the paint events a widget receives.
class PaintCounter final : public QObject {
  public:
    [[nodiscard]] int paints() const { return m_paints; }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++m_paints;
        return false;
    }

  private:
    int m_paints = 0;
};

// The same parts as the painter's own benchmark: staff tops are 16-bit, so 800 staves 40
// pixels apart are the longest part; the last case holds 100,000 symbols.
void repaint(benchmark::State& state, const Melody& part) {
    const TemporaryDirectory directory;
    const std::filesystem::path file = directory.path() / "LONG.SRN";
    if (!writeScore(part, file)) {
        state.SkipWithError("cannot write the melody");
        return;
    }
    QtHost host;
    Melody melody;
    QtMainWindow window(melody, host, host.windows(), {.screenWidth = 1280});
    window.setGeometry(0, 0, 1280, 1024);
    window.show();
    window.logic().openFile(file.string());
    QCoreApplication::processEvents();
    QWidget* viewport = window.editWindow().viewport();
    const Size client{std::int16_t(viewport->width()), std::int16_t(viewport->height())};
    window.editWindow().verticalScrollBar()->setValue(scrolledToTheMiddle(melody, client).vertical);
    QCoreApplication::processEvents();

    PaintCounter counter;
    viewport->installEventFilter(&counter);
    for (auto _ : state)
        viewport->repaint();
    viewport->removeEventFilter(&counter);
    if (counter.paints() != state.iterations())
        state.SkipWithError("the edit window did not paint on every repaint");
    const StatusBar& shown = window.logic().statusBar();
    state.counters["first_shown"] = shown.firstVisibleSystem();
    state.counters["staves_shown"] = shown.lastVisibleSystem() - shown.firstVisibleSystem() + 1;
    state.counters["symbols"] = double(state.range(0) * state.range(1));
    state.counters["width"] = client.width;
    state.counters["height"] = client.height;
}

void RepaintEditWindow(benchmark::State& state) {
    repaint(state, *longPart(int(state.range(0)), int(state.range(1))));
}

/// The same staves of eighths and sixteenths under 4/4, nearly every note beamed.
void RepaintBeamedEditWindow(benchmark::State& state) {
    repaint(state, *beamedPart(int(state.range(0)), int(state.range(1))));
}

void partLengths(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"staves", "per_staff"});
    benchmark->Args({200, 50})->Args({400, 50})->Args({800, 50})->Args({800, 125});
    benchmark->Unit(benchmark::kMillisecond);
}
BENCHMARK(RepaintEditWindow)->Apply(partLengths);
BENCHMARK(RepaintBeamedEditWindow)->Apply(partLengths);

} // namespace
