/*
 * Passes a click that hits a staff to StaffEditor, whose call into the symbol tool opens the
 * dialog; a miss does nothing.
 */
#include "view/TextTool.h"

#include "platform/CursorHost.h"
#include "view/StaffEditor.h"
#include "view/StaffHitTest.h"

const Cursor* TextTool::cursor(CursorHost& cursors) const {
    return &cursors.systemCursor(SystemCursor::IBeam);
}

Press TextTool::leftButtonDown(Point at) {
    if (const std::optional<StaffPoint> point = m_hits.pointOnStaff(at.x, at.y))
        m_editor.PlacePointSymbol(m_symbol, *point, Dotted::No);
    return Press::Done;
}
