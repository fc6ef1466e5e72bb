#pragma once

#include <QImage>

#include <vector>

namespace resources {
struct Greymap;
}

// At a zoom that is not a whole number of device pixels to a score pixel, each score pixel
// covers floor(z) or floor(z) + 1 device pixels, by where it lies. A picture spread evenly
// over its device rectangle then draws a one-pixel stem as a black column and a grey one, and
// two stems of the same picture at different places with different weights. Instead, each
// of the picture's 1x columns is given a whole number of device columns (its cell), the stems
// first the weight of a line, and the set drawn for the scale is reduced cell by cell.

/// How many device columns each of the picture's first `width` 1x columns covers,
/// `deviceWidth` in all, each floor(deviceWidth / width) or one more. Columns holding a thin
/// upright stroke (a stem, the strokes of a sharp or a natural) take `strokeWeight` where the
/// number of wider columns allows; the other wider columns are spread evenly over the rest.
/// Columns past the picture count as blank. Empty when `width` is not positive.
[[nodiscard]] std::vector<int> pictureColumns(const resources::Greymap& oneX, int width,
                                              int deviceWidth, int strokeWeight);

/// The set's pictures' top-left area of columns.size() x rows.size() 1x pixels, with 1x
/// column c on columns[c] device columns and row r on rows[r] device rows: each device pixel
/// is the average of the set's pixels it covers, so a cell as wide as the set's pixels for it
/// copies them. Black with the coverage as alpha (premultiplied); white beyond the picture.
[[nodiscard]] QImage cellImage(const resources::Greymap& set, const std::vector<int>& columns,
                               const std::vector<int>& rows);
