#pragma once

#include "DottedFlagGuard.h"
#include "dialogs/SymbolPalette.h"
#include "platform/CursorHost.h"
#include "platform/testing/ScriptedHost.h"
#include "view/EditingState.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

/// The editing state, the host and the palette links that the palette tests share; puts the
/// program's dotted flag back as it found it.
struct PaletteFixture : testing::Test {
    PaletteLinks links() {
        return {state, host, [this] { ++changes; }};
    }

    EditingState state;
    ScriptedHost host;
    int changes = 0;

  private:
    DottedFlagGuard m_dottedFlag;
};

/// The masks of a palette's cursor; fails the test when it has none.
[[nodiscard]] const CursorMasks* masksOf(const SymbolPalette& palette);
/// The AND mask a palette cursor of `width` x `height` should have: black where any of the
/// pictures' 32 x 20 cells is black and on the hot-spot cross around (2,2), white elsewhere.
[[nodiscard]] std::vector<std::uint8_t>
expectedAndMask(int width, int height, const std::vector<std::string_view>& pictures);
