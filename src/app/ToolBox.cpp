/*
 * Draws a row of tool icons and turns a press into a tool choice, with the editing state holding
 * the current tool for both.
 */
#include "app/ToolBox.h"

#include "platform/Surface.h"
#include "platform/WindowHost.h"
#include "view/BlockSelection.h"
#include "view/EditingState.h"

#include <array>
#include <string_view>

namespace {

constexpr int IconStep = 31;
// The position here is the tool's value in EditingTool: Paint compares the two and a press casts
// one to the other, so both orders must agree.
constexpr std::array<std::string_view, 5> icons{"PENCIL", "ERASER", "HAND", "TEXT", "BLOCK"};

} // namespace

void ToolBox::Paint(Surface& surface) const {
    for (int i = 0; i < int(icons.size()); ++i) {
        const auto x = static_cast<std::int16_t>(IconStep * i);
        surface.drawIcon(icons[std::size_t(i)], x, 0);
        if (static_cast<int>(m_state.currentTool()) == i)
            surface.invertRect(static_cast<std::int16_t>(x + 1), 1, 30, 30);
    }
}

void ToolBox::WMLButtonDown(std::int16_t x) {
    // For example, x 154 gives 4, the last icon, and 155 gives 5, none; x -1 wraps to 65535 and
    // gives 2114, also none.
    const unsigned icon = static_cast<std::uint16_t>(x) / IconStep;
    if (icon < icons.size()) {
        m_state.chooseTool(static_cast<EditingTool>(icon));
        m_windows.invalidate(Window::ToolBox, Erase::No);
    }
    m_selection.Clear();
    m_windows.invalidate(Window::Main, Erase::No);
}
