#pragma once

#include "model/Melody.h"
#include "platform/Size.h"
#include "platform/WindowHost.h"

#include <cstdint>
#include <memory>

/// An open melody of one part on staves 880 pixels wide: `staves` staves `spacing` pixels
/// apart, each starting with a clef and then holding `symbolsPerStaff` symbols in all, spread
/// evenly over its columns: notes with and without accidentals, rests, bars, dynamics, text
/// and hairpins, several to a column when there are more symbols than columns.
[[nodiscard]] std::unique_ptr<Melody> longPart(int staves, int symbolsPerStaff,
                                               std::int16_t spacing = Melody::MinPixelsPerStaff);

/// A melody like `longPart`'s, each staff starting with a clef and a 4/4 time signature and
/// then holding `symbolsPerStaff` symbols in all, evenly spread: measures of two beamed eighths,
/// four beamed sixteenths, an eighth beamed with two sixteenths and two more eighths, each
/// closed by a bar line, on notes that climb and fall so that the beams slope.
[[nodiscard]] std::unique_ptr<Melody> beamedPart(int staves, int symbolsPerStaff);

/// The scroll position that shows the displayed part's middle staff half way down a window
/// of `client` size.
[[nodiscard]] ScrollUnits scrolledToTheMiddle(const Melody& melody, Size client);
