#include "view/EditWindow.h"

#include "model/Melody.h"
#include "platform/Host.h"
#include "view/BlockSelection.h"
#include "view/Document.h"
#include "view/EditingMode.h"
#include "view/EditingState.h"
#include "view/ScoreExtent.h"
#include "view/Scrolling.h"
#include "view/StatusBar.h"
#include "view/Tool.h"

#include <algorithm>
#include <cassert>
#include <utility>

EditWindow::EditWindow(Document& document, EditingState& state, BlockSelection& selection,
                       StatusBar& statusBar, Host& host)
    : m_melody(document.melody()), m_state(state), m_selection(selection), m_statusBar(statusBar),
      m_host(host), m_painter(m_melody, selection), m_hits(m_melody),
      m_editor(m_melody, selection, host), m_blockTools(selection, m_melody),
      m_history(document.history()), m_tools(m_editor, m_hits, m_melody, state, m_blockTools, host),
      m_noteInput(m_melody, state, m_editor, m_hits, m_history, host) {}

void EditWindow::Paint(Surface& surface, ScrollUnits scroll) {
    m_painter.setCaret(caretLine());
    m_painter.setHighlight(shownSelection());
    const std::optional<VisibleSystems> visible =
        m_painter.Paint(surface, scroll, m_host.windows().clientSize(Window::Edit), m_zoom);
    if (!visible)
        return;
    m_statusBar.SetVisibleSystems(visible->first, visible->last);
    m_host.windows().invalidate(Window::StatusBar, Erase::Yes);
}

void EditWindow::setZoom(Zoom zoom) {
    if (zoom == m_zoom)
        return;
    WindowHost& windows = m_host.windows();
    const Size client = windows.clientSize(Window::Edit);
    const ScoreExtent end = ScoreExtent::of(m_melody);
    const Point offset = scrollOffset(windows.scrollPosition(Window::Edit));
    // Where the zoom holds still, in client pixels: under the pointer, or at the window's
    // middle, but where the window shows the score whole across (or down), at its left (or
    // top) edge. In score pixels before and after; the new position rounds to whole units.
    const auto still = [&](int length, int extent) {
        return static_cast<std::int16_t>(m_zoom.scoreExtent(length) >= extent ? 0 : length / 2);
    };
    const Point anchor = m_zoomAnchor.value_or(
        Point{still(client.width, end.width), still(client.height, end.height)});
    const int anchorX = offset.x + m_zoom.toScore(anchor.x);
    const int anchorY = offset.y + m_zoom.toScore(anchor.y);
    m_zoom = zoom;
    m_statusBar.SetZoom(zoom);
    // Keeping the anchor must not scroll the score out of the window: blank space past its
    // end shows nothing the user was looking at, and a score that fits needs no scrolling.
    const auto position = [](int wanted, int shown, int extent, int unit) {
        const int shift = std::clamp(wanted, 0, std::max(0, extent - shown));
        return static_cast<std::int16_t>((shift + unit / 2) / unit);
    };
    windows.setScrollPosition(
        Window::Edit, {position(anchorX - zoom.toScore(anchor.x), zoom.scoreExtent(client.width),
                                end.width, horizontalScrollUnit),
                       position(anchorY - zoom.toScore(anchor.y), zoom.scoreExtent(client.height),
                                end.height, verticalScrollUnit)});
    windows.invalidate(Window::Edit, Erase::Yes);
    windows.invalidate(Window::StatusBar, Erase::Yes);
    WMSetCursor();
}

EditWindow::ZoomAnchor::ZoomAnchor(EditWindow& window, Point anchor) : m_window(window) {
    m_window.m_zoomAnchor = anchor;
}

EditWindow::ZoomAnchor::~ZoomAnchor() {
    m_window.m_zoomAnchor.reset();
}

void EditWindow::showFromStart() {
    WindowHost& windows = m_host.windows();
    windows.setScrollPosition(Window::Edit, {0, 0});
    windows.invalidate(Window::Edit, Erase::Yes);
}

void EditWindow::UpdateScrollRange() {
    m_editor.UpdateScrollRange();
}

void EditWindow::replaceTool(EditingTool choice, std::unique_ptr<Tool> tool) {
    m_tools.replace(choice, std::move(tool));
}

Tool& EditWindow::currentTool() {
    return m_tools.of(m_state.currentTool());
}

void EditWindow::WMSetCursor() {
    CursorHost& cursors = m_host.cursors();
    // The tool cursors grow with the score they point into.
    cursors.setWindowCursor(Window::Edit, currentTool().cursor(cursors), m_zoom.percent());
}

// Answers true when the caller must stop. With no melody open it refuses silently; only score
// display brings up the message.
bool EditWindow::editingRefused() {
    if (!m_melody.melodyOpen())
        return true;
    if (m_melody.scoreDisplay() == ScoreDisplay::SinglePart)
        return false;
    m_host.messages().messageBox(
        {.owner = Window::Edit, .text = "Cannot edit a score display", .icon = Icon::Stop});
    return true;
}

void EditWindow::WMLButtonDown(Point client, ScrollUnits scroll) {
    if (editingRefused())
        return;
    const Point p = toScore(client, scroll, m_zoom);
    // In note input, and with no tool chosen, a click selects; with no tool, a click that
    // selects nothing goes on to the palette tool.
    if (m_noteInput.isOn()) {
        static_cast<void>(m_noteInput.click(p));
        showKeyResult();
        return;
    }
    if (m_state.currentTool() == EditingTool::None && m_noteInput.click(p))
        return;
    Tool& tool = currentTool();
    Press press = Press::Done;
    m_history.record(tool.stepName(), [&] { press = tool.leftButtonDown(p); });
    if (press == Press::Done)
        return;
    m_dragTool = &tool;
    m_host.windows().setCapture(Window::Edit);
}

void EditWindow::WMMouseMove(Point client, ScrollUnits scroll) {
    if (m_dragTool)
        m_dragTool->dragMoved({toScore(client, scroll, m_zoom), scroll, m_zoom});
}

void EditWindow::WMLButtonUp(Point client, ScrollUnits scroll) {
    if (m_host.windows().captureWindow() != Window::Edit)
        return;
    const Point p = toScore(client, scroll, m_zoom);
    Tool* tool = std::exchange(m_dragTool, nullptr);
    if (tool)
        tool->dragEnding({p, scroll, m_zoom});
    // The drag is over before it is applied: a message box that the placement or the move
    // shows (a refused hairpin) must get the mouse, which the capture would keep from it.
    m_host.windows().releaseCapture();
    if (tool)
        m_history.record(tool->dragStepName(), [&] { tool->applyDrag(p); });
}

void EditWindow::Scrolled(ScrollUnits scroll) {
    if (m_dragTool)
        m_dragTool->dragScrolled(scroll, m_zoom);
}

void EditWindow::WMRButtonDown(Point client, ScrollUnits scroll) {
    if (editingRefused())
        return;
    const Point p = toScore(client, scroll, m_zoom);
    m_history.record("Erase", [&] {
        if (const std::optional<StaffPoint> point = m_hits.pointOnStaff(p.x, p.y))
            m_editor.EraseAt(*point);
    });
}

void EditWindow::WMLButtonDblClk(Point client, ScrollUnits scroll) {
    Tool& tool = currentTool();
    const std::optional<std::string_view> name = tool.doubleClickStepName();
    if (!name || !m_melody.melodyOpen() || m_melody.scoreDisplay() == ScoreDisplay::Score)
        return;
    const Point p = toScore(client, scroll, m_zoom);
    m_history.record(*name, [&] { tool.doubleClick(p); });
}

KeyResult EditWindow::WMKeyDown(const Key& key) {
    if (!m_melody.melodyOpen())
        return KeyResult::Ignored;
    if (EditingMode* mode = m_state.mode(); mode && mode->keyDown(key) == KeyResult::Used) {
        showKeyResult();
        return KeyResult::Used;
    }
    if (!m_state.mode() && shownSelection() && m_noteInput.selectionKeyDown(key) == KeyResult::Used)
        return KeyResult::Used;
    Tool& tool = currentTool();
    KeyResult result = KeyResult::Ignored;
    m_history.record(tool.keyStepName(), [&] { result = tool.keyDown(key); });
    if (result == KeyResult::Used)
        return result;
    if (key.code == keyOf('N') && key.modifiers.none()) {
        CmNoteInput();
        return KeyResult::Used;
    }
    return KeyResult::Ignored;
}

void EditWindow::CmNoteInput() {
    if (m_noteInput.isOn()) {
        m_noteInput.stop();
        return;
    }
    if (editingRefused())
        return;
    const int firstSystem = firstVisibleSystem();
    const int m = m_melody.parts().at(m_melody.currentPart()).multiplicity();
    m_noteInput.start(firstSystem > 0 ? (firstSystem - 1) * m : 0);
    showKeyResult();
}

std::optional<SymbolAt> EditWindow::shownSelection() const {
    if (!m_state.mode() && m_state.currentTool() != EditingTool::None)
        return std::nullopt;
    return m_noteInput.selected();
}

std::optional<MarkerLine> EditWindow::caretLine() const {
    const std::optional<Caret> caret = m_noteInput.caret();
    if (!caret || m_melody.scoreDisplay() == ScoreDisplay::Score)
        return std::nullopt;
    const Staff& staff = m_melody.parts().at(m_melody.currentPart()).staves().at(caret->staff);
    // Across the five lines and a step beyond them, where a ledger line would be.
    constexpr int overhang = 6;
    return MarkerLine{.x = static_cast<std::int16_t>(staff.left() + caret->x),
                      .top = static_cast<std::int16_t>(staff.top() - overhang),
                      .bottom = static_cast<std::int16_t>(staff.top() + Staff::Height + overhang)};
}

void EditWindow::showKeyResult() {
    if (const std::optional<MarkerLine> line = caretLine())
        scrollToMarker(*line);
    m_statusBar.SetNoteInput(m_noteInput.statusText());
    m_host.windows().invalidate(Window::StatusBar, Erase::Yes);
}

void EditWindow::CmCut() {
    m_history.record("Cut", [&] { runBlockCommand(m_blockTools.cut()); });
    // The tool is no part of the melody, so it is chosen outside the recorded action, and it
    // changes even when the selection was empty and nothing was cut.
    m_state.chooseTool(EditingTool::Paste);
}

void EditWindow::CmCopy() {
    // Copying changes nothing, so no step comes of it and `modified` stays as it was.
    m_history.record("Copy", [&] { runBlockCommand(m_blockTools.copy()); });
    m_state.chooseTool(EditingTool::Paste);
}

void EditWindow::CmPaste() {
    m_state.chooseTool(EditingTool::Paste);
}

void EditWindow::CmDelete() {
    m_history.record("Delete", [&] { runBlockCommand(m_blockTools.remove()); });
}

void EditWindow::runBlockCommand(const SymbolTool& tool) {
    if (m_selection.isEmpty())
        return;
    [[maybe_unused]] const std::optional<NewSymbol> made = tool.create(0, 0, 0, 0, Dotted::No);
    assert(!made && "a block tool makes no symbol");
    m_melody.setModified(true);
    m_host.windows().invalidate(Window::Edit, Erase::Yes);
}

std::int16_t EditWindow::firstVisibleSystem() const {
    const WindowHost& windows = m_host.windows();
    return m_painter.firstVisibleSystem(windows.scrollPosition(Window::Edit),
                                        windows.clientSize(Window::Edit), m_zoom);
}

void EditWindow::showPlaybackMarker(std::optional<PlaybackMarker> marker) {
    // Playback may report the same place again; leaving here spares a scroll and a repaint.
    if (marker == m_painter.marker())
        return;
    // markerLine works from the painter's stored marker, so it must be set first. When the marker
    // is cleared there is no line to scroll to, but the repaint below is still needed to remove
    // the old one.
    m_painter.setMarker(marker);
    if (const std::optional<MarkerLine> line = m_painter.markerLine())
        scrollToMarker(*line);
    // Painted over, not erased: the window keeps its picture until the new one is ready, so
    // the marker's steps do not flicker.
    m_host.windows().invalidate(Window::Edit, Erase::No);
}

void EditWindow::scrollToMarker(const MarkerLine& line) {
    WindowHost& windows = m_host.windows();
    const Size client = windows.clientSize(Window::Edit);
    const ScrollUnits scroll = windows.scrollPosition(Window::Edit);
    const Point offset = scrollOffset(scroll);
    const int width = m_zoom.toScore(client.width);
    const int height = m_zoom.toScore(client.height);
    // Each direction changes only when the line is hidden that way. Sideways the line lands a
    // little inside the left edge: with a unit of 20, x = 505 gives (505 - 10) / 20 = 24 units,
    // that is offset 480.
    ScrollUnits wanted = scroll;
    // A line the window shows only in part counts as hidden: the eye looks for the whole.
    if (line.x < offset.x || line.x >= offset.x + width)
        wanted.horizontal = static_cast<std::int16_t>(
            std::max(0, line.x - horizontalScrollUnit / 2) / horizontalScrollUnit);
    // Rounding down keeps the line's top inside the window. A line taller than the window fails
    // this test each time, but it yields the same position again, so the comparison below stops
    // repeated scrolling.
    if (line.top < offset.y || line.bottom >= offset.y + height)
        wanted.vertical =
            static_cast<std::int16_t>(std::max<int>(0, line.top) / verticalScrollUnit);
    if (wanted != scroll)
        windows.setScrollPosition(Window::Edit, wanted);
}
