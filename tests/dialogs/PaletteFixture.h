#pragma once

#include "dialogs/SymbolPalette.h"
#include "platform/CursorHost.h"
#include "platform/testing/ScriptedHost.h"
#include "view/EditingState.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

/// The editing state, the host and the palette links that the palette tests share.
struct PaletteFixture : testing::Test {
    PaletteLinks links() {
        return {state, host, [this] { ++changes; }};
    }

    EditingState state;
    ScriptedHost host;
    int changes = 0;
};

/// The masks of a palette's cursor drawn for the scale; fails the test when it has none.
[[nodiscard]] const CursorMasks* masksOf(const SymbolPalette& palette, int scale = 1);
/// The AND mask a palette cursor of `width` x `height` at 1x should have at the scale: black
/// where any of the pictures drawn for the scale is at least half black in its 32 x 20 cell
/// times the scale, and on the hot-spot cross around (2,2) with each of its pixels a square
/// of the scale, white elsewhere.
[[nodiscard]] std::vector<std::uint8_t>
expectedAndMask(int width, int height, const std::vector<std::string_view>& pictures,
                int scale = 1);

/// A picture of the artwork with the corner of its 32 x 20 cell at (x, y), in 1x pixels.
struct PlacedPicture {
    std::string_view name;
    int x = 0;
    int y = 0;
};
/// The AND mask of a cursor that shows the pictures at their places and no cross: black where
/// any of them drawn for the scale is at least half black, white elsewhere.
[[nodiscard]] std::vector<std::uint8_t>
expectedPlacedAndMask(int width, int height, const std::vector<PlacedPicture>& pictures,
                      int scale = 1);
