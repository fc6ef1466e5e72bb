#pragma once

#include "view/Tool.h"

class StaffEditor;

/// A click erases the symbols of the column under it; a double click erases the system.
class EraserTool final : public Tool {
  public:
    explicit EraserTool(StaffEditor& editor) : m_editor(editor) {}

    [[nodiscard]] const Cursor* cursor(CursorHost& cursors) const override;
    [[nodiscard]] std::string_view stepName() const override { return "Erase"; }
    [[nodiscard]] Press leftButtonDown(Point at) override;
    [[nodiscard]] std::optional<std::string_view> doubleClickStepName() const override {
        return "Erase System";
    }
    void doubleClick(Point at) override;

  private:
    StaffEditor& m_editor;
};
