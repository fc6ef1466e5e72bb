// A key of note input on a long part, through to the window painted again: the letter places
// its note (with the walk of its system for the bar line, and the step of the history), and
// the edit window paints into an image as a widget's paint does. It must stay well under a
// frame, 16 ms, however long the part.
#include "LongPart.h"

#include "platform/qt/QtSurface.h"
#include "platform/testing/ScriptedHost.h"
#include "view/BlockSelection.h"
#include "view/Document.h"
#include "view/EditWindow.h"
#include "view/EditingState.h"
#include "view/StatusBar.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <chrono>
#include <memory>

namespace {

/// The edit window of a maximised main window on a 1280 x 1024 screen.
constexpr Size window{1240, 900};

// 800 staves of 125 symbols: 100,000 symbols, the caret on the staff shown at the middle.
void NoteInputKeyOnALongPart(benchmark::State& state) {
    const int staves = static_cast<int>(state.range(0));
    const std::unique_ptr<Melody> melody = longPart(staves, 125);
    ScriptedHost host;
    host.setClientSize(Window::Edit, window);
    host.windows().setScrollRange(Window::Edit, {100, 2000});
    host.windows().setScrollPosition(Window::Edit, scrolledToTheMiddle(*melody, window));
    BlockSelection selection(*melody, host);
    StatusBar statusBar(*melody);
    EditingState editing;
    Document document(*melody);
    document.startHistory();
    EditWindow edit(document, editing, selection, statusBar, host);
    edit.CmNoteInput();
    if (!edit.noteInput().isOn()) {
        state.SkipWithError("note input did not start");
        return;
    }
    QImage image(window.width, window.height, QImage::Format_RGB32);
    const Key letter{keyOf('C'), "c", {}};
    for (auto _ : state) {
        if (melody->parts().isEmpty()) {
            state.SkipWithError("no part before the key");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        static_cast<void>(edit.WMKeyDown(letter));
        {
            QPainter painter(&image);
            painter.fillRect(image.rect(), Qt::white);
            QtSurface surface(painter);
            edit.Paint(surface, host.windows().scrollPosition(Window::Edit));
        }
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        // The part goes back to its 100,000 symbols between the keys.
        document.history().undo();
        host.clearLog();
        if (melody->parts().isEmpty()) {
            state.SkipWithError("undo lost the part");
            break;
        }
    }
    state.counters["symbols"] = staves * 125;
}
BENCHMARK(NoteInputKeyOnALongPart)
    ->ArgName("staves")
    ->Arg(200)
    ->Arg(800)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
