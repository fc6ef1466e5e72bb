/*
 * A press finds the staff from its y alone and gives it the signature pending at that moment; no
 * drag follows.
 */
#include "view/KeySignatureTool.h"

#include "platform/CursorHost.h"
#include "view/EditingState.h"
#include "view/StaffEditor.h"
#include "view/StaffHitTest.h"

const Cursor* KeySignatureTool::cursor(CursorHost& cursors) const {
    return cursors.namedCursor("C_KEYSIG");
}

Press KeySignatureTool::leftButtonDown(Point at) {
    m_editor.ApplyKeySignature(m_hits.FindStaff(at.y), m_state.pendingKeySignature());
    return Press::Done;
}
