#pragma once

#include <QImage>

#include <string_view>

/// The artwork's picture of that name (as resources::bitmap names them) with `scale` screen
/// pixels to each of its 1x pixels, grey where the drawing covers a pixel in part: the set
/// drawn for the smallest scale at or above it, reduced smoothly when the scale lies between
/// two sets (and below 1x); beyond the largest set that set with its pixels enlarged. At a
/// whole scale up to the largest it is the set as drawn, pixel for pixel. A null image for an
/// unknown name.
[[nodiscard]] QImage artworkImage(std::string_view name, double scale);
