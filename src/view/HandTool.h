#pragma once

#include "view/Tool.h"

class StaffEditor;
class StaffHitTest;

/// A drag moves the column under the press, on every staff of its system, to the column
/// under the release.
class HandTool final : public Tool {
  public:
    HandTool(StaffEditor& editor, const StaffHitTest& hits) : m_editor(editor), m_hits(hits) {}

    [[nodiscard]] const Cursor* cursor(CursorHost& cursors) const override;
    [[nodiscard]] std::string_view stepName() const override { return "Move"; }
    [[nodiscard]] Press leftButtonDown(Point at) override;
    void applyDrag(Point at) override;

  private:
    StaffEditor& m_editor;
    const StaffHitTest& m_hits;
    Point m_anchor;
};
