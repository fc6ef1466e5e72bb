/*
 * Pastes through the same editor call as a palette's point symbol, with the block as the tool and
 * never dotted.
 */
#include "view/PasteTool.h"

#include "platform/CursorHost.h"
#include "view/BlockTools.h"
#include "view/StaffEditor.h"
#include "view/StaffHitTest.h"

const Cursor* PasteTool::cursor(CursorHost& cursors) const {
    return cursors.namedCursor("C_PASTE");
}

Press PasteTool::leftButtonDown(Point at) {
    if (const std::optional<StaffPoint> point = m_hits.pointOnStaff(at.x, at.y))
        m_editor.PlacePointSymbol(m_blocks.paste(), *point, Dotted::No);
    return Press::Done;
}
