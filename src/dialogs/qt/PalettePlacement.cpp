#include "dialogs/qt/PalettePlacement.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int Columns = 2;
/// Room between palettes.
constexpr int Gap = 8;
/// From the main window's top right corner: below its menu, tool box and status bar, and
/// clear of the edit window's vertical scroll bar.
constexpr int TopOffset = 84;
constexpr int RightMargin = 28;

struct Place {
    int column; // 0 is the left one
    std::vector<PaletteKind> above;
};

Place placeOf(PaletteKind kind) {
    switch (kind) {
    case PaletteKind::Notes:
        return {0, {}};
    case PaletteKind::Dynamics:
        return {0, {PaletteKind::Notes}};
    case PaletteKind::Clefs:
        return {1, {}};
    case PaletteKind::Bars:
        return {1, {PaletteKind::Clefs}};
    case PaletteKind::Beats:
        return {1, {PaletteKind::Clefs, PaletteKind::Bars}};
    }
    return {0, {}};
}

int frameHeight(QSize size) {
    return size.height() + PaletteTitleBar;
}

} // namespace

QPoint palettePosition(PaletteKind kind, const std::function<QSize(PaletteKind)>& sizeOf,
                       QRect owner, QRect screen) {
    int columnWidth = 0;
    for (const PaletteKind each : AllPaletteKinds)
        columnWidth = std::max(columnWidth, sizeOf(each).width());
    columnWidth += Gap;
    const Place place = placeOf(kind);
    const int top = std::max(owner.top() + TopOffset, screen.top());
    // The palettes of its column from the top down, each where it would open, so that one
    // never opens over another: one that would pass the screen's bottom starts a column
    // further left.
    int y = top;
    int column = place.column;
    std::vector<PaletteKind> stack = place.above;
    stack.push_back(kind);
    for (std::size_t i = 0; i < stack.size(); ++i) {
        if (i > 0)
            y += frameHeight(sizeOf(stack[i - 1])) + Gap;
        if (y > top && y + frameHeight(sizeOf(stack[i])) > screen.bottom() + 1) {
            y = top;
            column -= Columns;
        }
    }
    const QSize size = sizeOf(kind);
    // From the window's right edge, or the screen's where the window reaches past it.
    const int x =
        std::min(owner.right(), screen.right()) - RightMargin - (Columns - column) * columnWidth;
    // Inside the screen where it fits; where it does not, its title bar stays on it.
    const int right = screen.right() + 1 - size.width();
    const int bottom = screen.bottom() + 1 - frameHeight(size);
    return {std::max(screen.left(), std::min(x, right)),
            std::max(screen.top(), std::min(y, bottom))};
}
