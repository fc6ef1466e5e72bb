#include "platform/ArtworkScale.h"

#include <cmath>

int artworkScale(double deviceScale, int largest) {
    // Products of zooms, ratios and printer resolutions carry rounding errors far below this.
    constexpr double tolerance = 1e-6;
    if (!(deviceScale > 1))
        return 1;
    if (deviceScale - tolerance >= largest)
        return largest;
    return static_cast<int>(std::ceil(deviceScale - tolerance));
}
