#pragma once

#include "view/Tool.h"

class StaffEditor;

/// A drag moves the column under the press, on every staff of its system, to the column
/// under the release.
class HandTool final : public Tool {
  public:
    explicit HandTool(StaffEditor& editor) : m_editor(editor) {}

    [[nodiscard]] const Cursor* cursor(CursorHost& cursors) const override;
    [[nodiscard]] std::string_view stepName() const override { return "Move"; }
    [[nodiscard]] Press leftButtonDown(Point at) override;
    void applyDrag(Point at) override;

  private:
    StaffEditor& m_editor;
    Point m_anchor;
};
