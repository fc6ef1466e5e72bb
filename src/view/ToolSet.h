#pragma once

#include "view/EditingTool.h"

#include <memory>

class BlockTools;
class EditingState;
class Host;
class Melody;
class StaffEditor;
class StaffHitTest;
class Tool;

/// The edit window's tools, one for each choice of the tool box and the commands; the
/// palette symbol tool stands for no tool as well as for the palette tool.
class ToolSet {
  public:
    ToolSet(StaffEditor& editor, const StaffHitTest& hits, const Melody& melody,
            const EditingState& state, const BlockTools& blocks, Host& host);
    ~ToolSet();
    ToolSet(const ToolSet&) = delete;
    ToolSet& operator=(const ToolSet&) = delete;

    [[nodiscard]] Tool& of(EditingTool choice) { return *slot(choice); }
    /// Puts `tool` in the place of the tool that `choice` chooses: a tool made elsewhere (a
    /// test's recording tool) then gets what the window hands that choice.
    void replace(EditingTool choice, std::unique_ptr<Tool> tool);

  private:
    [[nodiscard]] std::unique_ptr<Tool>& slot(EditingTool choice);

    std::unique_ptr<Tool> m_pencil;
    std::unique_ptr<Tool> m_eraser;
    std::unique_ptr<Tool> m_hand;
    std::unique_ptr<Tool> m_text;
    std::unique_ptr<Tool> m_block;
    std::unique_ptr<Tool> m_paletteSymbol;
    std::unique_ptr<Tool> m_paste;
    std::unique_ptr<Tool> m_keySignature;
};
