#pragma once

#include "view/Tool.h"

class EditingState;
class StaffEditor;

/// A click gives the pending key signature to the clef leading the staff under it.
class KeySignatureTool final : public Tool {
  public:
    KeySignatureTool(StaffEditor& editor, const EditingState& state)
        : m_editor(editor), m_state(state) {}

    [[nodiscard]] const Cursor* cursor(CursorHost& cursors) const override;
    [[nodiscard]] std::string_view stepName() const override { return "Key Signature"; }
    [[nodiscard]] Press leftButtonDown(Point at) override;

  private:
    StaffEditor& m_editor;
    const EditingState& m_state;
};
