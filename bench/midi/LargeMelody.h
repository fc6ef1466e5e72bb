#pragma once

#include "model/Melody.h"

#include <memory>

/// A melody as the editor fills one, for the benchmarks that export or play it: `partCount`
/// parts (at most 16) of `notesPerPart` notes each, on staves of 40 grid columns with a clef
/// and key signature, bars every four columns, mostly quarter and eighth notes, some chords,
/// accidentals and rests. The first four parts have two staves per system, as a piano has.
[[nodiscard]] std::unique_ptr<Melody> largeMelody(int partCount, int notesPerPart);
