#pragma once

#include <ostream>

class Melody;

/// Writes the melody as JSON: the melody's stored fields, its parts, their staves and every
/// symbol with its kind, placement flags and fields. Texts and names are bytes of no known
/// encoding, so every byte outside printable ASCII is written as \u00XX and the output is
/// always valid (ASCII) JSON.
void writeMelodyJson(const Melody& melody, std::ostream& out);
