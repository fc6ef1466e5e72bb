/*
 * Builds the edit window's tools together and owns them until the set is destroyed. One switch
 * maps a choice to the pointer that owns its tool; lookup and replacement both go through it, so a
 * replaced tool is what the next lookup returns.
 */
#include "view/ToolSet.h"

#include "platform/Host.h"
#include "view/BlockTool.h"
#include "view/EraserTool.h"
#include "view/HandTool.h"
#include "view/KeySignatureTool.h"
#include "view/PaletteSymbolTool.h"
#include "view/PasteTool.h"
#include "view/PencilTool.h"
#include "view/TextTool.h"

#include <cassert>

ToolSet::ToolSet(StaffEditor& editor, const StaffHitTest& hits, const Melody& melody,
                 const EditingState& state, const BlockTools& blocks, Host& host)
    : m_pencil(std::make_unique<PencilTool>(editor)),
      m_eraser(std::make_unique<EraserTool>(editor, hits)),
      m_hand(std::make_unique<HandTool>(editor, hits)),
      m_text(std::make_unique<TextTool>(editor, hits, host.dialogs())),
      m_block(std::make_unique<BlockTool>(editor, hits, melody, blocks, host.windows())),
      m_paletteSymbol(std::make_unique<PaletteSymbolTool>(editor, hits, melody, state)),
      m_paste(std::make_unique<PasteTool>(editor, hits, blocks)),
      m_keySignature(std::make_unique<KeySignatureTool>(editor, hits, state)) {}

// Defined here because the header only declares `Tool`, and deleting one needs the complete type.
ToolSet::~ToolSet() = default;

void ToolSet::replace(EditingTool choice, std::unique_ptr<Tool> tool) {
    assert(tool && "every choice has a tool");
    // The assignment destroys the tool that stood here, so a reference taken earlier from `of` for
    // this choice must not be used afterwards.
    slot(choice) = std::move(tool);
}

std::unique_ptr<Tool>& ToolSet::slot(EditingTool choice) {
    switch (choice) {
    case EditingTool::Pencil:
        return m_pencil;
    case EditingTool::Eraser:
        return m_eraser;
    case EditingTool::Hand:
        return m_hand;
    case EditingTool::Text:
        return m_text;
    case EditingTool::Block:
        return m_block;
    case EditingTool::Paste:
        return m_paste;
    case EditingTool::KeySignature:
        return m_keySignature;
    // Both choices share one pointer, so replacing the tool of either replaces it for the other.
    case EditingTool::None:
    case EditingTool::PaletteTool:
        return m_paletteSymbol;
    }
    return m_paletteSymbol;
}
