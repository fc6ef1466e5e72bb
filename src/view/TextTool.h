#pragma once

#include "view/TextSymbolTool.h"
#include "view/Tool.h"

class DialogHost;
class StaffEditor;
class StaffHitTest;

/// A click asks for a text and places it above or below the staff under it.
class TextTool final : public Tool {
  public:
    TextTool(StaffEditor& editor, const StaffHitTest& hits, DialogHost& dialogs)
        : m_editor(editor), m_hits(hits), m_symbol(dialogs) {}

    [[nodiscard]] const Cursor* cursor(CursorHost& cursors) const override;
    [[nodiscard]] std::string_view stepName() const override { return "Text"; }
    [[nodiscard]] Press leftButtonDown(Point at) override;

  private:
    StaffEditor& m_editor;
    const StaffHitTest& m_hits;
    TextSymbolTool m_symbol;
};
