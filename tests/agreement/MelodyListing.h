#pragma once

#include <string>

class Melody;

/// The tempo and one part of the melody as text: each staff's symbols in list order, one a line,
/// as their kind and fields ("Note x=40 y=12 duration=64 dots=0"), enough to build the part
/// again by hand when a test over random melodies fails. Unlike a saved file it keeps a moved
/// clef's x.
[[nodiscard]] std::string listedPart(const Melody& melody, int part);
