#pragma once

#include "symbols/SymbolTool.h"

#include <memory>

class BlockSelection;
class Melody;

/// The five symbol tools that act on the block selection instead of making a symbol: their
/// `create` always answers nothing. The block select tool is dragged (its a and b are the
/// snapped start and end columns); the others are clicked or run from the Edit menu.
class BlockTools {
  public:
    /// The paste tool finds the system of its staff in the melody's displayed part.
    BlockTools(BlockSelection& selection, const Melody& melody);
    ~BlockTools();
    BlockTools(const BlockTools&) = delete;
    BlockTools& operator=(const BlockTools&) = delete;

    /// Kind code 112: selects from a to b in the system of the staff.
    [[nodiscard]] const SymbolTool& select() const { return *m_select; }
    /// Kind code 113.
    [[nodiscard]] const SymbolTool& cut() const { return *m_cut; }
    /// Kind code 114.
    [[nodiscard]] const SymbolTool& copy() const { return *m_copy; }
    /// Kind code 115: pastes the clipboard block into the system of the staff, its first
    /// column at a.
    [[nodiscard]] const SymbolTool& paste() const { return *m_paste; }
    /// Kind code 116.
    [[nodiscard]] const SymbolTool& remove() const { return *m_delete; }

  private:
    std::unique_ptr<SymbolTool> m_select;
    std::unique_ptr<SymbolTool> m_cut;
    std::unique_ptr<SymbolTool> m_copy;
    std::unique_ptr<SymbolTool> m_paste;
    std::unique_ptr<SymbolTool> m_delete;
};
