#pragma once

#include "view/Tool.h"

class StaffEditor;

/// A click adds a system of empty staves before the first system at or below it.
class PencilTool final : public Tool {
  public:
    explicit PencilTool(StaffEditor& editor) : m_editor(editor) {}

    [[nodiscard]] const Cursor* cursor(CursorHost& cursors) const override;
    [[nodiscard]] std::string_view stepName() const override { return "Insert System"; }
    [[nodiscard]] Press leftButtonDown(Point at) override;

  private:
    StaffEditor& m_editor;
};
