#pragma once

#include "view/SpanDrag.h"
#include "view/Tool.h"

class EditingState;
class Melody;
class StaffEditor;
class StaffHitTest;

/// The symbol of the current palette's pressed button: a click places a point symbol, a drag
/// gives a continuous one its columns. With no palette, or no tool in it, a click does
/// nothing. It is also the tool in force when none is chosen.
class PaletteSymbolTool final : public Tool {
  public:
    PaletteSymbolTool(StaffEditor& editor, const StaffHitTest& hits, const Melody& melody,
                      const EditingState& state)
        : m_editor(editor), m_hits(hits), m_span(editor, hits, melody), m_state(state) {}

    /// The palette's cursor; the arrow with no palette.
    [[nodiscard]] const Cursor* cursor(CursorHost& cursors) const override;
    [[nodiscard]] std::string_view stepName() const override { return "Place Symbol"; }
    [[nodiscard]] Press leftButtonDown(Point at) override;
    void applyDrag(Point at) override;

  private:
    StaffEditor& m_editor;
    const StaffHitTest& m_hits;
    SpanDrag m_span;
    const EditingState& m_state;
};
