#pragma once

/// The picture set a surface takes its artwork from when it draws `deviceScale` device pixels
/// for each score pixel: the smallest of the sets 1 to `largest` drawn at or above that scale,
/// so that the pictures are only ever reduced, and `largest` beyond it. Below 1 (and for a
/// scale that is not a number) it is 1. A hair above a whole number counts as that number, so
/// that a scale computed as 1.5 * 4 / 3 still finds the set drawn for 2.
[[nodiscard]] int artworkScale(double deviceScale, int largest);
