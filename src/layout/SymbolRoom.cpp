/*
 * Measures a symbol by drawing it into a temporary mark list and taking the leftmost and rightmost
 * column its marks cover. Pictures count by their black pixels, looked up once per name and width
 * and then remembered, and other shapes by their points. The result is made relative to the
 * symbol's x.
 */
#include "layout/SymbolRoom.h"

#include "layout/MarkList.h"
#include "resources/Resources.h"
#include "symbols/PointObject.h"

#include <algorithm>
#include <climits>
#include <map>
#include <string>

namespace {

/// The first and last column of a picture's black within its leftmost `width` columns; none
/// for a picture without black there or one the artwork lacks.
std::optional<SymbolRoom> blackColumns(const std::string& name, int width) {
    // Kept for the whole run. Pictures without black or without artwork are remembered too, as
    // none, so they are not searched again.
    static std::map<std::pair<std::string, int>, std::optional<SymbolRoom>> known;
    const auto key = std::pair(name, width);
    if (const auto found = known.find(key); found != known.end())
        return found->second;
    std::optional<SymbolRoom> columns;
    if (const resources::Bitmap* bitmap = resources::bitmap(name)) {
        // The width asked for may be larger than the bitmap, and reading past a row's end would
        // run into the next row.
        const int shown = std::min(width, bitmap->width);
        for (int y = 0; y < bitmap->height; ++y)
            for (int x = 0; x < shown; ++x) {
                if (bitmap->pixels[std::size_t(y) * std::size_t(bitmap->width) + std::size_t(x)] ==
                    0)
                    continue;
                // The first black pixel sets both ends, and later ones widen them: black at 3,
                // then 1, then 7 gives 1 to 7.
                if (!columns)
                    columns = SymbolRoom{x, x};
                columns->left = std::min(columns->left, x);
                columns->right = std::max(columns->right, x);
            }
    }
    known.emplace(key, columns);
    return columns;
}

} // namespace

SymbolRoom roomOf(const PointObject& symbol, const std::optional<NoteBase::HeadPlace>& head) {
    MarkList marks;
    const StaffPlace place{};
    if (const auto* note = dynamic_cast<const NoteBase*>(&symbol); note != nullptr && head)
        note->emitHead(marks, place, *head);
    else
        symbol.emitMarks(marks, place);
    int left = INT_MAX;
    int right = INT_MIN;
    const auto cover = [&](int from, int to) {
        left = std::min(left, from);
        right = std::max(right, to);
    };
    for (const Mark& mark : marks.marks()) {
        switch (mark.kind) {
        case MarkKind::Picture:
            if (const auto columns = blackColumns(mark.name, mark.points[1].x))
                cover(mark.points[0].x + columns->left, mark.points[0].x + columns->right);
            break;
        case MarkKind::Lines:
        case MarkKind::Rectangle:
        case MarkKind::Polygon: {
            // Their right ends are left out: a line's end point, a fill's right edge.
            const auto [least, most] = std::ranges::minmax(mark.points, {}, &Vertex::x);
            // A line from x 4 to 10 covers 4 to 9. An upright line at 4 would end at 3, so the
            // maximum keeps its one column.
            cover(least.x, std::max<int>(least.x, most.x - 1));
            break;
        }
        case MarkKind::Fill:
        case MarkKind::Text:
            break;
        }
    }
    // Nothing was covered, so both ends still hold their starting extremes, and subtracting x from
    // those could overflow.
    if (left > right)
        return {0, 0};
    return {left - symbol.x(), right - symbol.x()};
}
