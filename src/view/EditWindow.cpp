#include "view/EditWindow.h"

#include "model/Melody.h"
#include "platform/Host.h"
#include "view/BlockSelection.h"
#include "view/Document.h"
#include "view/EditingState.h"
#include "view/Palette.h"
#include "view/ScoreExtent.h"
#include "view/Scrolling.h"
#include "view/StatusBar.h"

#include <algorithm>
#include <cassert>

EditWindow::EditWindow(Document& document, EditingState& state, BlockSelection& selection,
                       StatusBar& statusBar, Host& host)
    : m_melody(document.melody()), m_state(state), m_selection(selection),
      m_statusBar(statusBar), m_host(host), m_painter(m_melody, selection),
      m_editor(m_melody, selection, host), m_textTool(host.dialogs()),
      m_blockTools(selection, m_melody), m_history(document.history()) {}

void EditWindow::Paint(Surface& surface, ScrollUnits scroll) {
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

void EditWindow::WMSetCursor() {
    CursorHost& cursors = m_host.cursors();
    const Cursor* cursor = nullptr;
    switch (m_state.currentTool()) {
    case EditingTool::Pencil:
        cursor = cursors.namedCursor("C_PENCIL");
        break;
    case EditingTool::Eraser:
        cursor = cursors.namedCursor("C_ERASER");
        break;
    case EditingTool::Hand:
        cursor = cursors.namedCursor("C_HAND");
        break;
    case EditingTool::Text:
        cursor = &cursors.systemCursor(SystemCursor::IBeam);
        break;
    case EditingTool::Block:
        cursor = &cursors.systemCursor(SystemCursor::Cross);
        break;
    case EditingTool::Paste:
        cursor = cursors.namedCursor("C_PASTE");
        break;
    case EditingTool::KeySignature:
        cursor = cursors.namedCursor("C_KEYSIG");
        break;
    case EditingTool::None:
    case EditingTool::PaletteTool:
        cursor = m_state.currentPalette() ? m_state.currentPalette()->cursor()
                                          : &cursors.systemCursor(SystemCursor::Arrow);
        break;
    }
    // The tool cursors grow with the score they point into.
    cursors.setWindowCursor(Window::Edit, cursor, m_zoom.percent());
}

bool EditWindow::editingRefused() {
    if (!m_melody.melodyOpen())
        return true;
    if (m_melody.scoreDisplay() == ScoreDisplay::SinglePart)
        return false;
    m_host.messages().messageBox(
        {.owner = Window::Edit, .text = "Cannot edit a score display", .icon = Icon::Stop});
    return true;
}

namespace {

/// What a press of the left button does with the tool, as undo and redo name it.
std::string_view stepName(EditingTool tool) {
    switch (tool) {
    case EditingTool::Pencil:
        return "Insert System";
    case EditingTool::Eraser:
        return "Erase";
    case EditingTool::Hand:
        return "Move";
    case EditingTool::Block:
        return "Select";
    case EditingTool::Text:
        return "Text";
    case EditingTool::Paste:
        return "Paste";
    case EditingTool::KeySignature:
        return "Key Signature";
    case EditingTool::None:
    case EditingTool::PaletteTool:
        return "Place Symbol";
    }
    return "Edit";
}

} // namespace

void EditWindow::WMLButtonDown(Point client, ScrollUnits scroll) {
    if (editingRefused())
        return;
    const Point p = toScore(client, scroll, m_zoom);
    m_history.record(stepName(m_state.currentTool()), [&] { pressLeftButton(p); });
}

void EditWindow::pressLeftButton(Point p) {
    switch (m_state.currentTool()) {
    case EditingTool::Pencil:
        m_editor.InsertSystem(p.y);
        return;
    case EditingTool::Eraser:
        m_editor.EraseAt(p.x, p.y);
        return;
    case EditingTool::Hand:
        startDrag(DragMode::Hand, p);
        return;
    case EditingTool::Block:
        startDrag(DragMode::Span, p);
        m_rubberBand = true;
        m_dragTool = &m_blockTools.select();
        m_dragX = p.x;
        m_dragY = p.y;
        return;
    case EditingTool::Text:
        applyTool(m_textTool, p);
        return;
    case EditingTool::Paste:
        applyTool(m_blockTools.paste(), p);
        return;
    case EditingTool::KeySignature:
        m_editor.ApplyKeySignature(p.y, m_state.pendingKeySignature());
        return;
    case EditingTool::None:
    case EditingTool::PaletteTool:
        if (m_state.currentPalette() == nullptr)
            return;
        if (const SymbolTool* tool = m_state.currentPalette()->currentSymbolTool())
            applyTool(*tool, p);
        return;
    }
}

void EditWindow::applyTool(const SymbolTool& tool, Point p) {
    switch (tool.placementCategory()) {
    case PlacementCategory::Point:
        m_editor.PlacePointSymbol(tool, p.x, p.y);
        return;
    case PlacementCategory::Continuous:
        startDrag(DragMode::Span, p);
        m_dragTool = &tool;
        return;
    }
}

void EditWindow::startDrag(DragMode mode, Point p) {
    m_dragMode = mode;
    m_anchorX = p.x;
    m_anchorY = p.y;
    m_host.windows().setCapture(Window::Edit);
}

void EditWindow::WMMouseMove(Point client, ScrollUnits scroll) {
    if (!m_rubberBand)
        return;
    // The rectangle follows only while its previous end lies above the anchor by less than
    // the staff width times the multiplicity, compared unsigned; below that it stays where it
    // was until the release, which selects by x alone.
    const int m = m_melody.parts().at(m_melody.currentPart()).multiplicity();
    const auto limit = static_cast<std::uint16_t>(m_anchorY + m_melody.staffWidth() * m);
    if (limit <= static_cast<std::uint16_t>(m_dragY))
        return;
    if (m_dragX != -1)
        DrawRubberBand(scroll);
    const Point p = toScore(client, scroll, m_zoom);
    m_dragX = p.x;
    m_dragY = p.y;
    DrawRubberBand(scroll);
}

void EditWindow::WMLButtonUp(Point client, ScrollUnits scroll) {
    if (m_host.windows().captureWindow() != Window::Edit)
        return;
    const Point p = toScore(client, scroll, m_zoom);
    if (m_rubberBand) {
        DrawRubberBand(scroll);
        m_host.windows().dropXorRectangles(Window::Edit);
    }
    // The drag is over before it is applied: a message box that the placement or the move
    // shows (a refused hairpin) must get the mouse, which the capture would keep from it.
    m_rubberBand = false;
    m_host.windows().releaseCapture();
    m_dragX = -1;
    m_dragY = -1;
    m_history.record(m_dragMode == DragMode::Hand ? "Move" : "Place Symbol", [&] { applyDrag(p); });
}

void EditWindow::applyDrag(Point p) {
    switch (m_dragMode) {
    case DragMode::Span: {
        const std::int16_t from = std::min(m_anchorX, p.x);
        const std::int16_t to = std::max(m_anchorX, p.x);
        if (from == to)
            return;
        const std::int16_t halfColumn = m_melody.objectWidth() / 2;
        m_editor.PlaceSpanningSymbol(*m_dragTool, static_cast<std::int16_t>(from + halfColumn),
                                     static_cast<std::int16_t>(to - halfColumn), m_anchorY);
        return;
    }
    case DragMode::Hand:
        m_editor.MoveColumn(m_anchorX, m_anchorY, p.x, p.y);
        return;
    }
}

void EditWindow::Scrolled(ScrollUnits scroll) {
    if (!m_rubberBand || m_dragX == -1)
        return;
    // The rectangles on the window stayed where they were drawn while the picture moved.
    m_host.windows().dropXorRectangles(Window::Edit);
    DrawRubberBand(scroll);
}

void EditWindow::WMRButtonDown(Point client, ScrollUnits scroll) {
    if (editingRefused())
        return;
    const Point p = toScore(client, scroll, m_zoom);
    m_history.record("Erase", [&] { m_editor.EraseAt(p.x, p.y); });
}

void EditWindow::WMLButtonDblClk(Point client, ScrollUnits scroll) {
    if (m_state.currentTool() != EditingTool::Eraser || !m_melody.melodyOpen() ||
        m_melody.scoreDisplay() == ScoreDisplay::Score)
        return;
    const Point p = toScore(client, scroll, m_zoom);
    m_history.record("Erase System", [&] { m_editor.EraseSystem(p.y); });
}

void EditWindow::DrawRubberBand(ScrollUnits scroll) {
    const Point corner1 =
        toClient({std::min(m_anchorX, m_dragX), std::min(m_anchorY, m_dragY)}, scroll, m_zoom);
    const Point corner2 =
        toClient({std::max(m_anchorX, m_dragX), std::max(m_anchorY, m_dragY)}, scroll, m_zoom);
    m_host.windows().xorRectangle(Window::Edit, corner1.x, corner1.y, corner2.x, corner2.y);
}

void EditWindow::CmCut() {
    m_history.record("Cut", [&] { runBlockCommand(m_blockTools.cut()); });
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
    [[maybe_unused]] const std::optional<NewSymbol> made = tool.create(0, 0, 0, 0);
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
    if (marker == m_painter.marker())
        return;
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
    ScrollUnits wanted = scroll;
    // A line the window shows only in part counts as hidden: the eye looks for the whole.
    if (line.x < offset.x || line.x >= offset.x + width)
        wanted.horizontal = static_cast<std::int16_t>(
            std::max(0, line.x - horizontalScrollUnit / 2) / horizontalScrollUnit);
    if (line.top < offset.y || line.bottom >= offset.y + height)
        wanted.vertical =
            static_cast<std::int16_t>(std::max<int>(0, line.top) / verticalScrollUnit);
    if (wanted != scroll)
        windows.setScrollPosition(Window::Edit, wanted);
}
