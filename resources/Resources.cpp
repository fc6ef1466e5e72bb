#include "resources/Resources.h"

#include "resources/ResourceTable.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace resources {

namespace {

template <typename Entry>
const Entry* findByName(std::span<const Entry> table, std::string_view name) {
    const auto it = std::ranges::lower_bound(table, name, {}, &Entry::name);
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
    const auto* entry = findByName(detail::cursorTable(), name);
    return entry ? &entry->cursor : nullptr;
}

namespace {

// Until the drawing programs draw each set for its size, the larger sets are the 1x
// pictures enlarged pixel by pixel, made once on first use.
struct OwnedGreymap {
    std::vector<std::uint8_t> coverage;
    Greymap greymap;
};

struct OwnedCursor {
    std::vector<std::uint8_t> andMask;
    std::vector<std::uint8_t> xorMask;
    Cursor cursor;
};

std::vector<std::uint8_t> enlarged(std::span<const std::uint8_t> pixels, int width, int height,
                                   int scale, std::uint8_t one) {
    std::vector<std::uint8_t> out(std::size_t(width * scale) * std::size_t(height * scale));
    for (int y = 0; y < height * scale; ++y)
        for (int x = 0; x < width * scale; ++x)
            out[std::size_t(y) * std::size_t(width * scale) + std::size_t(x)] =
                pixels[std::size_t(y / scale) * std::size_t(width) + std::size_t(x / scale)] != 0
                    ? one
                    : 0;
    return out;
}

} // namespace

const Greymap* greymap(std::string_view name, int scale) {
    if (scale < 1 || scale > LargestScale)
        return nullptr;
    const Bitmap* picture = bitmap(name);
    if (picture == nullptr)
        return nullptr;
    static std::map<std::pair<std::string, int>, std::unique_ptr<OwnedGreymap>, std::less<>> made;
    auto& entry = made[{std::string(name), scale}];
    if (!entry) {
        entry = std::make_unique<OwnedGreymap>();
        entry->coverage = enlarged(picture->pixels, picture->width, picture->height, scale, 255);
        entry->greymap = {picture->width * scale, picture->height * scale, scale, entry->coverage};
    }
    return &entry->greymap;
}

const Cursor* cursor(std::string_view name, int scale) {
    if (scale < 1 || scale > LargestScale)
        return nullptr;
    const Cursor* original = cursor(name);
    if (original == nullptr || scale == 1)
        return original;
    static std::map<std::pair<std::string, int>, std::unique_ptr<OwnedCursor>, std::less<>> made;
    auto& entry = made[{std::string(name), scale}];
    if (!entry) {
        entry = std::make_unique<OwnedCursor>();
        entry->andMask = enlarged(original->andMask, original->width, original->height, scale, 1);
        entry->xorMask = enlarged(original->xorMask, original->width, original->height, scale, 1);
        entry->cursor = {original->width * scale,
                         original->height * scale,
                         original->hotX * scale + scale / 2,
                         original->hotY * scale + scale / 2,
                         entry->andMask,
                         entry->xorMask};
    }
    return &entry->cursor;
}

} // namespace resources
