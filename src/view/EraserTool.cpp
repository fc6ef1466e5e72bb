#include "view/EraserTool.h"

#include "platform/CursorHost.h"
#include "view/StaffEditor.h"

const Cursor* EraserTool::cursor(CursorHost& cursors) const {
    return cursors.namedCursor("C_ERASER");
}

Press EraserTool::leftButtonDown(Point at) {
    m_editor.EraseAt(at.x, at.y);
    return Press::Done;
}

void EraserTool::doubleClick(Point at) {
    m_editor.EraseSystem(at.y);
}
