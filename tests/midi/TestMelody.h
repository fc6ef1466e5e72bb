#pragma once

#include "model/Melody.h"
#include "symbols/PointObject.h"

#include <cstdint>
#include <memory>

/// Appends a part of the given multiplicity and returns it.
Part& addPart(Melody& melody, std::int16_t multiplicity = 1, std::int16_t instrument = 0);
/// Appends an empty staff to the part and returns it.
Staff& addStaff(Part& part);
/// Appends the symbol to the staff's point symbols; callers add them in x order.
PointObject& add(Staff& staff, std::unique_ptr<PointObject> symbol);
/// One part of one staff with a treble clef, a quarter note the symbol numbers 60 (y 9), a
/// quarter rest, a half note numbered 64 (y 3) and a bar line: tests/data/midi/worked-example.hex
/// is its file.
void buildWorkedExample(Melody& melody);
