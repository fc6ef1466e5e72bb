#pragma once

#include "platform/WindowHost.h"
#include "view/Point.h"
#include "view/Zoom.h"

#include <cstdint>

// The edit window scrolls by whole units of 80 score pixels across and 20 down; at scroll
// position (h, v) and zoom z the client pixel (cx, cy) shows the score point
// (cx / z + 80 h, cy / z + 20 v), the divisions rounded down.

inline constexpr int horizontalScrollUnit = 80;
inline constexpr int verticalScrollUnit = 20;

/// The scroll position in score pixels: how far the score is shifted left and up.
[[nodiscard]] inline Point scrollOffset(ScrollUnits scroll) {
    return {static_cast<std::int16_t>(scroll.horizontal * horizontalScrollUnit),
            static_cast<std::int16_t>(scroll.vertical * verticalScrollUnit)};
}

[[nodiscard]] inline Point toScore(Point client, ScrollUnits scroll, Zoom zoom) {
    const Point offset = scrollOffset(scroll);
    return {static_cast<std::int16_t>(zoom.toScore(client.x) + offset.x),
            static_cast<std::int16_t>(zoom.toScore(client.y) + offset.y)};
}

/// The client pixel at which the score pixel begins.
[[nodiscard]] inline Point toClient(Point score, ScrollUnits scroll, Zoom zoom) {
    const Point offset = scrollOffset(scroll);
    return {static_cast<std::int16_t>(zoom.toDevice(score.x - offset.x)),
            static_cast<std::int16_t>(zoom.toDevice(score.y - offset.y))};
}
