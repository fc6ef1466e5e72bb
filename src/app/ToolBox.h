#pragma once

#include <cstdint>

class BlockSelection;
class Surface;
class WindowHost;
class EditingState;

/// The five tool icons at the top left of the main window: pencil, eraser, hand, text and
/// block, the current tool shown inverted.
class ToolBox {
  public:
    static constexpr std::int16_t Width = 156;
    static constexpr std::int16_t Height = 32;

    ToolBox(EditingState& state, BlockSelection& selection, WindowHost& windows)
        : m_state(state), m_selection(selection), m_windows(windows) {}

    /// Each icon is 32 pixels wide but they stand 31 apart, so neighbours share a column.
    void Paint(Surface& surface) const;
    /// A press at client x picks icon x / 31 (x unsigned, so a press left of the box picks
    /// none). Every press, also one past the last icon, clears the block selection.
    void WMLButtonDown(std::int16_t x);

  private:
    EditingState& m_state;
    BlockSelection& m_selection;
    WindowHost& m_windows;
};
