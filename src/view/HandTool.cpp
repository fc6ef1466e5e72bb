#include "view/HandTool.h"

#include "platform/CursorHost.h"
#include "view/StaffEditor.h"
#include "view/StaffHitTest.h"

const Cursor* HandTool::cursor(CursorHost& cursors) const {
    return cursors.namedCursor("C_HAND");
}

Press HandTool::leftButtonDown(Point at) {
    m_anchor = at;
    return Press::Dragging;
}

void HandTool::applyDrag(Point at) {
    const std::int16_t from = m_hits.FindStaff(m_anchor.y);
    const std::int16_t to = m_hits.FindStaff(at.y);
    if (from == -1 || to == -1)
        return;
    // Both columns count from the left end of the system the column leaves.
    m_editor.MoveColumn(from, m_hits.columnInSystem(m_anchor.x, from), to,
                        m_hits.columnInSystem(at.x, from));
}
