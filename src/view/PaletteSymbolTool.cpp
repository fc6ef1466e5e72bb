/*
 * Looks up the palette and its tool afresh on each call, so a press acts on the choice current at
 * that moment. A point symbol is finished by the press itself, while a continuous one waits in
 * m_span for applyDrag.
 */
#include "view/PaletteSymbolTool.h"

#include "platform/CursorHost.h"
#include "symbols/SymbolTool.h"
#include "view/EditingState.h"
#include "view/Palette.h"
#include "view/StaffEditor.h"
#include "view/StaffHitTest.h"

const Cursor* PaletteSymbolTool::cursor(CursorHost& cursors) const {
    const Palette* palette = m_state.currentPalette();
    // A palette's null cursor is passed on as null; the arrow stands in only for a missing
    // palette.
    return palette ? palette->cursor() : &cursors.systemCursor(SystemCursor::Arrow);
}

Press PaletteSymbolTool::leftButtonDown(Point at) {
    const Palette* palette = m_state.currentPalette();
    if (palette == nullptr)
        return Press::Done;
    const SymbolTool* tool = palette->currentSymbolTool();
    if (tool == nullptr)
        return Press::Done;
    switch (tool->placementCategory()) {
    case PlacementCategory::Point:
        if (const std::optional<StaffPoint> point = m_hits.pointOnStaff(at.x, at.y))
            m_editor.PlacePointSymbol(*tool, *point, m_state.dotted());
        return Press::Done;
    case PlacementCategory::Continuous:
        m_span.start(*tool, at);
        return Press::Dragging;
    }
    return Press::Done;
}

void PaletteSymbolTool::applyDrag(Point at) {
    m_span.apply(at);
}
