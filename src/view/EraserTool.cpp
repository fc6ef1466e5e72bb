/*
 * Turns clicks into erasures: the hit test maps the point to a staff, and the editor erases there.
 */
#include "view/EraserTool.h"

#include "platform/CursorHost.h"
#include "view/StaffEditor.h"
#include "view/StaffHitTest.h"

const Cursor* EraserTool::cursor(CursorHost& cursors) const {
    return cursors.namedCursor("C_ERASER");
}

Press EraserTool::leftButtonDown(Point at) {
    if (const std::optional<StaffPoint> point = m_hits.pointOnStaff(at.x, at.y))
        m_editor.EraseAt(*point);
    // Done starts no drag, so the mouse stays uncaptured.
    return Press::Done;
}

void EraserTool::doubleClick(Point at) {
    // Only the height counts; -1 means no staff.
    if (const std::int16_t staff = m_hits.FindStaff(at.y); staff != -1)
        m_editor.EraseSystem(staff);
}
