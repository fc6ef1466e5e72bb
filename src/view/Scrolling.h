#pragma once

#include "platform/WindowHost.h"
#include "view/Point.h"

#include <cstdint>

// The edit window scrolls by whole units of 80 pixels across and 20 down; the client pixel
// (cx, cy) shows the score point (cx + 80 h, cy + 20 v) at scroll position (h, v).

inline constexpr int horizontalScrollUnit = 80;
inline constexpr int verticalScrollUnit = 20;

/// The scroll position in pixels: how far the score is shifted left and up.
[[nodiscard]] inline Point scrollOffset(ScrollUnits scroll) {
    return {static_cast<std::int16_t>(scroll.horizontal * horizontalScrollUnit),
            static_cast<std::int16_t>(scroll.vertical * verticalScrollUnit)};
}

[[nodiscard]] inline Point toScore(Point client, ScrollUnits scroll) {
    const Point offset = scrollOffset(scroll);
    return {static_cast<std::int16_t>(client.x + offset.x),
            static_cast<std::int16_t>(client.y + offset.y)};
}

[[nodiscard]] inline Point toClient(Point score, ScrollUnits scroll) {
    const Point offset = scrollOffset(scroll);
    return {static_cast<std::int16_t>(score.x - offset.x),
            static_cast<std::int16_t>(score.y - offset.y)};
}
