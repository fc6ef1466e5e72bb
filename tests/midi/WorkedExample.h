#pragma once

#include "model/Melody.h"

/// One part of one staff with a treble clef, a quarter note the symbol numbers 60 (y 9), a
/// quarter rest, a half note numbered 64 (y 3) and a bar line: tests/data/midi/worked-example.hex
/// is its file.
void buildWorkedExample(Melody& melody);
