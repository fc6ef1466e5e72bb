/*
 * Finds embedded artwork by binary search in tables sorted by name: one for bitmaps, and one per
 * scale for greymaps and cursors. The pointers returned point into those tables, so callers do not
 * own them.
 */
#include "resources/Resources.h"

#include "resources/ResourceTable.h"

#include <algorithm>

namespace resources {

namespace {

template <typename Entry>
const Entry* findByName(std::span<const Entry> table, std::string_view name) {
    const auto it = std::ranges::lower_bound(table, name, {}, &Entry::name);
    // lower_bound gives the first name not less than the one sought, which may be another name or
    // the end.
    if (it == table.end() || it->name != name)
        return nullptr;
    return &*it;
}

} // namespace

const Bitmap* bitmap(std::string_view name) {
    const auto* entry = findByName(detail::bitmapTable(), name);
    return entry ? &entry->bitmap : nullptr;
}

const Cursor* cursor(std::string_view name) {
    return cursor(name, 1);
}

const Greymap* greymap(std::string_view name, int scale) {
    const auto* entry = findByName(detail::greymapTable(scale), name);
    return entry ? &entry->greymap : nullptr;
}

const Cursor* cursor(std::string_view name, int scale) {
    // An unknown scale gives an empty table, so the search answers nullptr without a range check
    // here.
    const auto* entry = findByName(detail::cursorTable(scale), name);
    return entry ? &entry->cursor : nullptr;
}

} // namespace resources
