#pragma once

#include "resources/Resources.h"

#include <span>
#include <string_view>

// The tables that the embedding tool writes, each sorted by name for binary search.
namespace resources::detail {

struct NamedBitmap {
    std::string_view name;
    Bitmap bitmap;
};

struct NamedGreymap {
    std::string_view name;
    Greymap greymap;
};

struct NamedCursor {
    std::string_view name;
    Cursor cursor;
};

std::span<const NamedBitmap> bitmapTable();
/// The pictures drawn for the scale; empty for a scale the artwork does not have.
std::span<const NamedGreymap> greymapTable(int scale);
/// The cursors drawn for the scale; empty for a scale the artwork does not have.
std::span<const NamedCursor> cursorTable(int scale);

} // namespace resources::detail
