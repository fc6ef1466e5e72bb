#include "view/HandTool.h"

#include "platform/CursorHost.h"
#include "view/StaffEditor.h"

const Cursor* HandTool::cursor(CursorHost& cursors) const {
    return cursors.namedCursor("C_HAND");
}

Press HandTool::leftButtonDown(Point at) {
    m_anchor = at;
    return Press::Dragging;
}

void HandTool::applyDrag(Point at) {
    m_editor.MoveColumn(m_anchor.x, m_anchor.y, at.x, at.y);
}
