#pragma once

#include <cstdint>

/// The time signatures a `Beat` holds: beatKind 0 C, 1 cut C, then 2/8, 2/4, 3/8, 3/4, 4/8,
/// 4/4 and 6/8 up to BeatKinds - 1.
inline constexpr std::int16_t BeatKinds = 9;

/// How long a measure of the time signature `beatKind` lasts, in the walk's ticks (96 to the
/// quarter note). A staff with no time signature yet (-1), or a kind outside 0 to 8 that a
/// damaged file may hold, counts as 4/4: 384.
[[nodiscard]] std::int64_t measureLength(std::int16_t beatKind);
