#pragma once

#include <array>

/// The semitones above C of the diatonic steps, indexed 0 C to 6 B.
inline constexpr std::array<int, 7> semitoneOfStep{0, 2, 4, 5, 7, 9, 11};
