#include "view/PasteTool.h"

#include "platform/CursorHost.h"
#include "view/BlockTools.h"
#include "view/StaffEditor.h"

const Cursor* PasteTool::cursor(CursorHost& cursors) const {
    return cursors.namedCursor("C_PASTE");
}

Press PasteTool::leftButtonDown(Point at) {
    m_editor.PlacePointSymbol(m_blocks.paste(), at.x, at.y, Dotted::No);
    return Press::Done;
}
