/*
 * Opens, reuses and looks up the palettes, one slot per kind. open() selects the palette tool,
 * then either activates the slot's open window or shows a new window on a palette from make(). A
 * closed window can stay in its slot until the next open(), so lookups test isOpen() as well as
 * the pointer.
 */
#include "dialogs/Palettes.h"

#include "dialogs/NotesPalette.h"
#include "platform/Host.h"
#include "platform/ModelessWindow.h"
#include "symbols/SymbolTools.h"
#include "view/EditingState.h"

namespace {

// Results index m_slots, so they must stay distinct and below its size; Dynamics gives 4, the last
// of five.
std::size_t slotOf(PaletteKind kind) {
    switch (kind) {
    case PaletteKind::Notes:
        return 0;
    case PaletteKind::Clefs:
        return 1;
    case PaletteKind::Beats:
        return 2;
    case PaletteKind::Bars:
        return 3;
    case PaletteKind::Dynamics:
        return 4;
    }
    return 0;
}

} // namespace

Palettes::Palettes(PaletteLinks links) : m_links(std::move(links)) {}

// Defined here because the header only forward-declares ModelessWindow, and unique_ptr needs the
// complete type to delete it.
Palettes::~Palettes() = default;

void Palettes::open(PaletteKind kind) {
    m_links.state.chooseTool(EditingTool::PaletteTool);
    m_links.host.windows().invalidate(Window::ToolBox, Erase::Yes);
    Slot& slot = m_slots[slotOf(kind)];
    if (slot.window && slot.window->isOpen()) {
        slot.window->activate();
    } else {
        // The old window was given a reference to the old palette, so it must go before the
        // assignment below destroys that palette.
        slot.window.reset();
        slot.palette = make(kind);
        slot.window = m_links.host.dialogs().showModeless(*slot.palette, Window::Main);
        if (!slot.window)
            slot.palette.reset();
    }
    if (m_links.changed)
        m_links.changed();
}

void Palettes::lengthChanged() {
    Slot& slot = m_slots[slotOf(PaletteKind::Notes)];
    if (!slot.window || !slot.window->isOpen())
        return;
    // The cast holds because make() fills the Notes slot with a NotesPalette.
    static_cast<NotesPalette&>(*slot.palette).lengthChanged();
    slot.window->refresh();
    if (m_links.changed)
        m_links.changed();
}

SymbolPalette* Palettes::palette(PaletteKind kind) const {
    const Slot& slot = m_slots[slotOf(kind)];
    return slot.window && slot.window->isOpen() ? slot.palette.get() : nullptr;
}

std::unique_ptr<SymbolPalette> Palettes::make(PaletteKind kind) const {
    const SymbolTools& tools = SymbolTools::instance();
    switch (kind) {
    case PaletteKind::Notes:
        return std::make_unique<NotesPalette>(m_links);
    case PaletteKind::Clefs:
        return std::make_unique<SymbolPalette>(kind, tools.clefs(), m_links);
    case PaletteKind::Beats:
        return std::make_unique<SymbolPalette>(kind, tools.beats(), m_links);
    case PaletteKind::Bars:
        return std::make_unique<SymbolPalette>(kind, tools.bars(), m_links);
    case PaletteKind::Dynamics:
        return std::make_unique<SymbolPalette>(kind, tools.dynamics(), m_links);
    }
    return nullptr;
}
