/*
 * Replays the input as a series of edits, undos and redos on one melody and checks the history
 * against a simple model of it. The model is a list of the melody's written bytes, one entry for
 * each state reached, with `current` marking where the melody should be. After each action the
 * melody is written out again and compared with that entry, and the names of the undo and redo
 * steps must agree with the position in the list. A mismatch aborts, which the fuzzer reports as a
 * crash.
 */
#include "model/ByteBuffer.h"
#include "model/Melody.h"
#include "platform/testing/ScriptedHost.h"
#include "symbols/SymbolTools.h"
#include "view/BlockSelection.h"
#include "view/Document.h"
#include "view/EditHistory.h"
#include "view/EditWindow.h"
#include "view/EditingState.h"
#include "view/Palette.h"
#include "view/StatusBar.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Two melodies count as equal when they write the same bytes, so state that `write` leaves out is
// not compared.
std::vector<std::uint8_t> bytesOf(const Melody& melody) {
    ByteBuffer buffer;
    melody.write(buffer);
    return {buffer.bytes().begin(), buffer.bytes().end()};
}

// Unlike `assert`, this still checks when NDEBUG is defined.
void require(bool condition) {
    if (!condition)
        std::abort();
}

class NotePalette final : public Palette {
  public:
    [[nodiscard]] const Cursor* cursor() const override { return nullptr; }
    [[nodiscard]] const SymbolTool* currentSymbolTool() const override { return tool; }
    const SymbolTool* tool = nullptr;
};

} // namespace

// Any sequence of edits with the mouse, Edit commands, undos and redos, three bytes each
// (what, x, y): the melody is always exactly the state the sequence should have reached,
// and undo and redo name a step exactly when there is one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Melody melody;
    melody.makeNew(496);
    ScriptedHost host;
    host.setClientSize(Window::Edit, {600, 400});
    EditingState state;
    BlockSelection selection(melody, host);
    StatusBar statusBar(melody);
    Document document(melody);
    EditWindow window(document, state, selection, statusBar, host);
    EditHistory& history = document.history();
    history.reset();
    NotePalette palette;
    const SymbolTools& tools = SymbolTools::instance();

    // Entry 0 is the new melody, taken after the reset, so `current` at 0 means there is nothing
    // to undo.
    std::vector<std::vector<std::uint8_t>> states{bytesOf(melody)};
    std::size_t current = 0;
    // Pastes can double the melody, and a run of them makes it grow without end: longer
    // sequences and larger melodies only make slow runs, not new paths.
    constexpr std::size_t MaxActions = 48;
    constexpr std::size_t MaxStateBytes = 32 * 1024;
    // One or two bytes left over at the end are ignored: 10 bytes make three actions.
    for (std::size_t at = 0; at + 3 <= std::min(size, 3 * MaxActions); at += 3) {
        const std::uint8_t what = data[at];
        const Point p{static_cast<std::int16_t>(data[at + 1] * 2),
                      static_cast<std::int16_t>(data[at + 2] * 2)};
        // The high four bits of `what` set the length of a drag while `what % 10` picks the
        // action: 83 is the Hand, dragged 5 * 40 = 200 pixels to the right. Below 16 the drag has
        // no length.
        const Point q{static_cast<std::int16_t>(p.x + 40 * (what >> 4)), p.y};
        const auto press = [&](EditingTool tool, Point from, Point to) {
            state.chooseTool(tool);
            window.WMLButtonDown(from, {});
            window.WMMouseMove(to, {});
            window.WMLButtonUp(to, {});
        };
        switch (what % 10) {
        case 0:
            press(EditingTool::Pencil, p, p);
            break;
        case 1:
            palette.tool = tools.notes()[what % tools.notes().size()];
            state.setCurrentPalette(&palette);
            press(EditingTool::PaletteTool, p, p);
            break;
        case 2:
            press(EditingTool::Eraser, p, p);
            break;
        case 3:
            press(EditingTool::Hand, p, q);
            break;
        case 4:
            palette.tool = tools.dynamics()[4];
            state.setCurrentPalette(&palette);
            press(EditingTool::PaletteTool, p, q);
            break;
        case 5:
            // The drag makes the selection that the command then works on, so it must come first.
            press(EditingTool::Block, p, q);
            window.CmCut();
            break;
        case 6:
            press(EditingTool::Block, p, q);
            window.CmCopy();
            press(EditingTool::Paste, q, q);
            break;
        case 7:
            state.setCurrentPalette(nullptr);
            window.WMLButtonDblClk(p, {});
            break;
        case 8:
            history.undo();
            // At the first state an undo must change nothing, so the model stays too; redo does
            // the same at the last state.
            current -= current > 0 ? 1 : 0;
            break;
        case 9:
            history.redo();
            current += current + 1 < states.size() ? 1 : 0;
            break;
        }
        const std::vector<std::uint8_t> now = bytesOf(melody);
        // A changed melody drops the states ahead of it, as a new edit ends redo: with four states
        // and `current` at 1, two are kept and the new one becomes number 2. Undo and redo are
        // left out, so a wrong result from them fails the check below and is not taken for a new
        // state. An edit that changes nothing must leave redo as it was.
        if (what % 10 < 8 && now != states[current]) {
            states.resize(current + 1);
            states.push_back(now);
            ++current;
        }
        require(now == states[current]);
        require(history.undoName().has_value() == (current > 0));
        require(history.redoName().has_value() == (current + 1 < states.size()));
        // Comes after the checks, so the state that passes the limit is still verified.
        if (now.size() > MaxStateBytes)
            break;
    }
    return 0;
}
