#pragma once

#include "layout/PlacedStaff.h"

#include <cstdint>

class Melody;
class Part;

/// A part's staves where they are stored, as the single-part display and the printout place
/// them: each at its own left end and top, its symbols spaced to the next staff of the part
/// (the last one `pixelsPerStaff`), and `multiplicity` staves to a system.
class PartLayout {
  public:
    PartLayout(const Melody& melody, std::int16_t partIndex);

    [[nodiscard]] const Part& part() const { return m_part; }
    [[nodiscard]] int count() const;
    /// The staves of a system: the part's multiplicity, brought into 1 to 4 (a damaged file's
    /// other counts are refused on reading).
    [[nodiscard]] int multiplicity() const { return m_multiplicity; }
    /// Staff `index`, which must be one of the part's.
    [[nodiscard]] PlacedStaff at(int index) const;
    /// The first staff of the system that holds staff `index`.
    [[nodiscard]] int systemStart(int index) const {
        return index / m_multiplicity * m_multiplicity;
    }

    /// The staff whose band (its top line down to its bottom line, both included) holds y, the
    /// first in list order; else the nearest staff, the earliest of equally near ones, when it
    /// lies less than (pixelsPerStaff - 25) div 2 above or below its band; else -1. Every
    /// comparison is unsigned 16-bit: a y above the top of the score wraps round to a large
    /// value and so lies below every staff.
    [[nodiscard]] std::int16_t staffAtHeight(std::int16_t y) const;

  private:
    const Part& m_part;
    std::int16_t m_partIndex;
    int m_multiplicity;
    std::int16_t m_pixelsPerStaff;
};
