#pragma once

#include "view/Tool.h"

class StaffEditor;
class StaffHitTest;

/// A click erases the symbols of the column under it; a double click erases the system.
class EraserTool final : public Tool {
  public:
    EraserTool(StaffEditor& editor, const StaffHitTest& hits) : m_editor(editor), m_hits(hits) {}

    [[nodiscard]] const Cursor* cursor(CursorHost& cursors) const override;
    [[nodiscard]] std::string_view stepName() const override { return "Erase"; }
    [[nodiscard]] Press leftButtonDown(Point at) override;
    [[nodiscard]] std::optional<std::string_view> doubleClickStepName() const override {
        return "Erase System";
    }
    void doubleClick(Point at) override;

  private:
    StaffEditor& m_editor;
    const StaffHitTest& m_hits;
};
