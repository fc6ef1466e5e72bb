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

struct NamedCursor {
    std::string_view name;
    Cursor cursor;
};

std::span<const NamedBitmap> bitmapTable();
std::span<const NamedCursor> cursorTable();

} // namespace resources::detail
