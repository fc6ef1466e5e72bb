#pragma once

#include "model/Melody.h"

#include <cstdint>
#include <vector>

/// What an undo or redo must give back exactly: the score file's bytes and the page settings,
/// which the file does not hold.
struct MelodyState {
    std::vector<std::uint8_t> bytes;
    std::int16_t pixelsPerStaff;
    std::int16_t objectWidth;
    ScoreDisplay scoreDisplay;
    friend bool operator==(const MelodyState&, const MelodyState&) = default;
};

[[nodiscard]] MelodyState stateOf(const Melody& melody);
