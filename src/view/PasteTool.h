#pragma once

#include "view/Tool.h"

class BlockTools;
class StaffEditor;
class StaffHitTest;

/// A click pastes the clipboard's block into the system under it, at the clicked column.
class PasteTool final : public Tool {
  public:
    PasteTool(StaffEditor& editor, const StaffHitTest& hits, const BlockTools& blocks)
        : m_editor(editor), m_hits(hits), m_blocks(blocks) {}

    [[nodiscard]] const Cursor* cursor(CursorHost& cursors) const override;
    [[nodiscard]] std::string_view stepName() const override { return "Paste"; }
    [[nodiscard]] Press leftButtonDown(Point at) override;

  private:
    StaffEditor& m_editor;
    const StaffHitTest& m_hits;
    const BlockTools& m_blocks;
};
