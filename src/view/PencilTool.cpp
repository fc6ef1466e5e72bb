/*
 * Passes on only the click's y, so the column clicked has no effect.
 */
#include "view/PencilTool.h"

#include "platform/CursorHost.h"
#include "view/StaffEditor.h"

const Cursor* PencilTool::cursor(CursorHost& cursors) const {
    return cursors.namedCursor("C_PENCIL");
}

Press PencilTool::leftButtonDown(Point at) {
    m_editor.InsertSystem(at.y);
    return Press::Done;
}
