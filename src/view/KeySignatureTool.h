#pragma once

#include "view/Tool.h"

class EditingState;
class StaffEditor;
class StaffHitTest;

/// A click gives the pending key signature to the clef leading the staff under it.
class KeySignatureTool final : public Tool {
  public:
    KeySignatureTool(StaffEditor& editor, const StaffHitTest& hits, const EditingState& state)
        : m_editor(editor), m_hits(hits), m_state(state) {}

    [[nodiscard]] const Cursor* cursor(CursorHost& cursors) const override;
    [[nodiscard]] std::string_view stepName() const override { return "Key Signature"; }
    [[nodiscard]] Press leftButtonDown(Point at) override;

  private:
    StaffEditor& m_editor;
    const StaffHitTest& m_hits;
    const EditingState& m_state;
};
