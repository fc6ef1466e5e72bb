#include "walk/MeasureLength.h"

#include <array>
#include <cstddef>

namespace {

/// By beatKind: C and cut C fill four quarters, as 4/4 does; cut C only counts them in two.
constexpr std::array<std::int64_t, BeatKinds> measureTicks{384, 384, 96,  192, 144,
                                                           288, 192, 384, 288};
constexpr std::size_t FourFour = 7;

} // namespace

std::int64_t measureLength(std::int16_t beatKind) {
    if (beatKind < 0 || beatKind >= BeatKinds)
        return measureTicks[FourFour];
    return measureTicks[static_cast<std::size_t>(beatKind)];
}
