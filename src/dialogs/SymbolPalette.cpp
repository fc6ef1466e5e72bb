#include "dialogs/SymbolPalette.h"

#include "platform/Cursor.h"
#include "platform/DialogControls.h"
#include "platform/Host.h"
#include "platform/MonoBitmap.h"
#include "platform/Picture.h"
#include "resources/Resources.h"
#include "symbols/SymbolTool.h"
#include "view/EditingState.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

/// The symbol pictures' standard cell, drawn at the cursor's top-left corner.
constexpr int CellWidth = 32;
constexpr int CellHeight = 20;
/// A pixel of the pictures drawn for a larger scale shows black in the cursor when it is at
/// least half covered.
constexpr int HalfCovered = 128;

/// The 1x cross round the hot spot (hotX, hotY), whose centre keeps the picture's pixel, with
/// each of its pixels grown to a square of the scale.
void drawHotSpotCross(MonoBitmap& bitmap, int scale, int hotX, int hotY) {
    const auto square = [&](int x, int y) {
        for (int dy = 0; dy < scale; ++dy)
            for (int dx = 0; dx < scale; ++dx)
                bitmap.setBlack(x * scale + dx, y * scale + dy);
    };
    for (const int offset : {-2, -1, 1, 2}) {
        square(hotX, hotY + offset);
        square(hotX + offset, hotY);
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

    // One set for each scale of the artwork, each from the pictures drawn for it, so that the
    // edit window shows a sharp cursor at every zoom.
    const HotSpot hot = hotSpot();
    std::vector<CursorMasks> scales;
    for (int scale = 1; scale <= resources::LargestScale; ++scale) {
        MonoBitmap bitmap(size.width * scale, size.height * scale);
        bitmap.fill(Colour::White);
        drawSymbol(bitmap, scale);
        switch (hot.mark) {
        case HotSpotMark::Cross:
            drawHotSpotCross(bitmap, scale, hot.x, hot.y);
            break;
        case HotSpotMark::Picture:
            break;
        }
        // Black pixels of the picture show black, everything else lets the screen through.
        CursorMasks masks{.width = bitmap.width(),
                          .height = bitmap.height(),
                          .hotX = hot.x * scale + scale / 2,
                          .hotY = hot.y * scale + scale / 2,
                          .scale = scale,
                          .andMask = bitmap.bits()};
        bitmap.fill(Colour::Black);
        masks.xorMask = bitmap.bits();
        scales.push_back(std::move(masks));
    }

    std::unique_ptr<Cursor> cursor = cursors.createCursor(scales);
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

void SymbolPalette::drawSymbol(MonoBitmap& bitmap, int scale) const {
    const SymbolTool* tool = currentSymbolTool();
    if (tool == nullptr)
        return;
    drawPicture(bitmap, "B_" + std::string(tool->name()), scale);
}

void SymbolPalette::drawPicture(MonoBitmap& bitmap, std::string_view name, int scale) {
    drawPicture(bitmap, name, scale, 0, 0, CellWidth, CellHeight);
}

void SymbolPalette::drawPicture(MonoBitmap& bitmap, std::string_view name, int scale, int x, int y,
                                int width, int height) {
    const resources::Greymap* picture = resources::greymap(name, scale);
    if (picture == nullptr)
        return;
    std::vector<std::uint8_t> black(picture->coverage.size());
    std::ranges::transform(picture->coverage, black.begin(), [](std::uint8_t coverage) {
        return std::uint8_t(coverage >= HalfCovered ? 1 : 0);
    });
    bitmap.copyAnd(Picture(name, picture->width, picture->height, black), x * scale, y * scale,
                   width * scale, height * scale);
}

void SymbolPalette::showSelection(DialogControls& controls) const {
    for (int i = 0; i < m_buttonCount; ++i)
        controls.setChecked(m_firstButton + i, m_pressed && i == m_selectedIndex);
}
