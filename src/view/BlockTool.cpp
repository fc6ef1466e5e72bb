/*
 * A press anchors a span, moves redraw an XOR rectangle from the anchor to the current end, and
 * applying the drag leaves the selecting to the span. The corners stay in score coordinates and
 * are converted at each drawing, so a scroll or zoom leaves them valid. The arrow keys work apart
 * from the drag, on a block already selected.
 */
#include "view/BlockTool.h"

#include "model/Melody.h"
#include "platform/CursorHost.h"
#include "view/BlockTools.h"
#include "view/Scrolling.h"
#include "view/StaffEditor.h"

#include <algorithm>

const Cursor* BlockTool::cursor(CursorHost& cursors) const {
    return &cursors.systemCursor(SystemCursor::Cross);
}

Press BlockTool::leftButtonDown(Point at) {
    m_span.start(m_blocks.select(), at);
    m_shown = true;
    m_endX = at.x;
    m_endY = at.y;
    return Press::Dragging;
}

void BlockTool::dragMoved(const ToolEvent& event) {
    if (!m_shown)
        return;
    // Compared unsigned, as the window has always done.
    const int m = m_melody.parts().at(m_melody.currentPart()).multiplicity();
    // The previous end is tested, so the first end past the limit is still drawn and later moves
    // return here. A press at y 100, staff width 600 and multiplicity 2 give 1300; an end at -1
    // counts as 65535.
    const auto limit = static_cast<std::uint16_t>(m_span.anchor().y + m_melody.staffWidth() * m);
    if (limit <= static_cast<std::uint16_t>(m_endY))
        return;
    // Drawing the same rectangle again takes it off, so this must run before the end changes.
    if (m_endX != -1)
        drawRectangle(event.scroll, event.zoom);
    m_endX = event.score.x;
    m_endY = event.score.y;
    drawRectangle(event.scroll, event.zoom);
}

void BlockTool::dragScrolled(ScrollUnits scroll, Zoom zoom) {
    if (!m_shown || m_endX == -1)
        return;
    // The rectangles on the window stayed where they were drawn while the picture moved.
    m_windows.dropXorRectangles(Window::Edit);
    drawRectangle(scroll, zoom);
}

void BlockTool::dragEnding(const ToolEvent& event) {
    if (m_shown) {
        drawRectangle(event.scroll, event.zoom);
        m_windows.dropXorRectangles(Window::Edit);
    }
    m_shown = false;
    m_endX = -1;
    m_endY = -1;
}

void BlockTool::applyDrag(Point at) {
    m_span.apply(at);
}

KeyResult BlockTool::keyDown(const Key& key) {
    if ((key.code != KeyCode::Up && key.code != KeyCode::Down) || !m_editor.hasBlock())
        return KeyResult::Ignored;
    if (key.modifiers.has(Modifier::Alt) || key.modifiers.has(Modifier::Shift))
        return KeyResult::Ignored;
    const int steps = key.modifiers.has(Modifier::Control) ? 7 : 1;
    m_editor.MoveBlockNotes(key.code == KeyCode::Up ? steps : -steps);
    return KeyResult::Used;
}

// Sorting the corners lets the drag go any way: anchor (50, 80) and end (20, 90) give (20, 80) and
// (50, 90).
void BlockTool::drawRectangle(ScrollUnits scroll, Zoom zoom) {
    const Point anchor = m_span.anchor();
    const Point corner1 =
        toClient({std::min(anchor.x, m_endX), std::min(anchor.y, m_endY)}, scroll, zoom);
    const Point corner2 =
        toClient({std::max(anchor.x, m_endX), std::max(anchor.y, m_endY)}, scroll, zoom);
    m_windows.xorRectangle(Window::Edit, corner1.x, corner1.y, corner2.x, corner2.y);
}
