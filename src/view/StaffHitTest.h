#pragma once

#include <cstdint>
#include <optional>

class Melody;
class Staff;

/// A place on one staff of the displayed part, as the editing operations take it.
struct StaffPoint {
    std::int16_t staff = 0;
    /// The centre of the grid column, from the staff's left end: where a symbol goes.
    std::int16_t column = 0;
    /// The point's own x from the staff's left end, unsnapped.
    std::int16_t x = 0;
    /// Pixels below the staff's top line; a note's step is this divided by 3, rounded.
    std::int16_t y = 0;
};

/// The columns a drag covers on one staff: the centres of the columns of its two ends.
struct StaffSpan {
    std::int16_t staff = 0;
    std::int16_t start = 0;
    std::int16_t end = 0;
};

/// Which staff, column and height of the displayed part a score point falls on: the mouse's
/// pixels on the way to the editing operations. Staves lie where the layout places them.
class StaffHitTest {
  public:
    explicit StaffHitTest(const Melody& melody) : m_melody(melody) {}

    /// The staff whose band holds y, the first in list order; else the nearest staff (the
    /// earliest of equally near ones) when it lies less than (pixelsPerStaff - 25) div 2
    /// above or below its band; else -1.
    [[nodiscard]] std::int16_t FindStaff(std::int16_t y) const;
    /// The centre of the grid column holding x, relative to the staff's left end.
    [[nodiscard]] std::int16_t SnapX(std::int16_t x, const Staff& staff) const;
    /// The centre of the grid column holding x, relative to the left end of the first staff
    /// of the system of staff `staff`.
    [[nodiscard]] std::int16_t columnInSystem(std::int16_t x, std::int16_t staff) const;

    /// The place under (x, y) when y finds a staff and x lies on its lines; none elsewhere.
    [[nodiscard]] std::optional<StaffPoint> pointOnStaff(std::int16_t x, std::int16_t y) const;
    /// The columns from x1 to x2 on the staff under y, when both lie on the staff's lines;
    /// none elsewhere. The columns may run backwards.
    [[nodiscard]] std::optional<StaffSpan> spanOnStaff(std::int16_t x1, std::int16_t x2,
                                                       std::int16_t y) const;

  private:
    [[nodiscard]] std::int16_t snapColumn(std::int16_t x, std::int16_t left) const;
    [[nodiscard]] const Staff& staff(std::int16_t index) const;

    const Melody& m_melody;
};
