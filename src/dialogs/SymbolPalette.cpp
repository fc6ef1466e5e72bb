#include "dialogs/SymbolPalette.h"

#include "platform/Cursor.h"
#include "platform/DialogControls.h"
#include "platform/Host.h"
#include "platform/MonoBitmap.h"
#include "platform/Picture.h"
#include "resources/Artwork.h"
#include "symbols/SymbolTool.h"
#include "view/EditingState.h"

#include <string>

namespace {

/// The symbol pictures' standard cell, drawn at the cursor's top-left corner.
constexpr int CellWidth = 32;
constexpr int CellHeight = 20;
/// The hot spot, marked by a cross whose centre keeps the picture's pixel.
constexpr int HotSpot = 2;

void drawHotSpotCross(MonoBitmap& bitmap) {
    for (const int offset : {-2, -1, 1, 2}) {
        bitmap.setBlack(HotSpot, HotSpot + offset);
        bitmap.setBlack(HotSpot + offset, HotSpot);
    }
}

} // namespace

SymbolPalette::SymbolPalette(PaletteKind kind, Tools tools, PaletteLinks links)
    : m_kind(kind), m_firstButton(describe(kind).firstButton),
      m_buttonCount(static_cast<int>(tools.size())), m_tools(tools), m_links(std::move(links)) {}

SymbolPalette::SymbolPalette(PaletteKind kind, int buttonCount, PaletteLinks links)
    : m_kind(kind), m_firstButton(describe(kind).firstButton), m_buttonCount(buttonCount),
      m_links(std::move(links)) {}

SymbolPalette::~SymbolPalette() {
    m_links.state.forget(*this);
}

std::string_view SymbolPalette::resourceName() const {
    return describe(m_kind).resourceName;
}

void SymbolPalette::initialize(DialogControls& controls) {
    showSelection(controls);
}

std::optional<int> SymbolPalette::command(DialogControls& controls, int id,
                                          Notification notification) {
    if (notification == Notification::Clicked)
        ButtonPressed(id);
    showSelection(controls);
    return std::nullopt;
}

int SymbolPalette::closedByUser() {
    m_cursor.reset();
    m_links.state.setCurrentPalette(nullptr);
    notifyChanged();
    return 0;
}

void SymbolPalette::ButtonPressed(int id) {
    if (!ownsButton(id))
        return;
    m_selectedIndex = id - m_firstButton;
    // A failure has been reported; the palette goes on with its old cursor.
    (void)BuildCursor();
    becomeCurrentPalette();
    choosePaletteTool();
    notifyChanged();
}

bool SymbolPalette::BuildCursor() {
    CursorHost& cursors = m_links.host.cursors();
    const Size size = cursors.cursorSize();
    const auto unableToFinish = [this] {
        m_links.host.messages().messageBox({.owner = Window::CurrentDialog,
                                            .text = "Unable to finish",
                                            .caption = "Initialization"});
        return false;
    };
    if (size.width <= 0 || size.height <= 0 || size.width % 8 != 0)
        return unableToFinish();

    MonoBitmap bitmap(size.width, size.height);
    bitmap.fill(Colour::White);
    drawSymbol(bitmap);
    drawHotSpotCross(bitmap);
    // Black pixels of the picture show black, everything else lets the screen through.
    CursorMasks masks{.width = size.width,
                      .height = size.height,
                      .hotX = HotSpot,
                      .hotY = HotSpot,
                      .andMask = bitmap.bits()};
    bitmap.fill(Colour::Black);
    masks.xorMask = bitmap.bits();

    std::unique_ptr<Cursor> cursor = cursors.createCursor(masks);
    if (!cursor)
        return unableToFinish();
    m_cursor = std::move(cursor);
    return true;
}

const SymbolTool* SymbolPalette::currentSymbolTool() const {
    if (m_selectedIndex < 0 || std::size_t(m_selectedIndex) >= m_tools.size())
        return nullptr;
    return m_tools[std::size_t(m_selectedIndex)];
}

bool SymbolPalette::ownsButton(int id) const {
    return id >= m_firstButton && id < m_firstButton + m_buttonCount;
}

void SymbolPalette::choosePaletteTool() {
    m_links.state.chooseTool(EditingTool::PaletteTool);
    m_links.host.windows().invalidate(Window::ToolBox, Erase::Yes);
}

void SymbolPalette::becomeCurrentPalette() {
    m_links.state.setCurrentPalette(this);
    m_pressed = true;
}

void SymbolPalette::notifyChanged() const {
    if (m_links.changed)
        m_links.changed();
}

void SymbolPalette::drawSymbol(MonoBitmap& bitmap) const {
    const SymbolTool* tool = currentSymbolTool();
    if (tool == nullptr)
        return;
    drawPicture(bitmap, "B_" + std::string(tool->name()));
}

void SymbolPalette::drawPicture(MonoBitmap& bitmap, std::string_view name) {
    if (const auto picture = artworkPicture(name))
        bitmap.copyAnd(*picture, 0, 0, CellWidth, CellHeight);
}

void SymbolPalette::showSelection(DialogControls& controls) const {
    for (int i = 0; i < m_buttonCount; ++i)
        controls.setChecked(m_firstButton + i, m_pressed && i == m_selectedIndex);
}
