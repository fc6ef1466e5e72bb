#include "view/TextTool.h"

#include "platform/CursorHost.h"
#include "view/StaffEditor.h"

const Cursor* TextTool::cursor(CursorHost& cursors) const {
    return &cursors.systemCursor(SystemCursor::IBeam);
}

Press TextTool::leftButtonDown(Point at) {
    m_editor.PlacePointSymbol(m_symbol, at.x, at.y, Dotted::No);
    return Press::Done;
}
