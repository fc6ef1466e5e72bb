/*
 * Turns score points into places on the displayed part's staves. The height picks the staff
 * through the part's layout, then x is tested against that staff's extent, and only a hit is
 * snapped to a column centre and made relative to the staff. A miss yields no value, so callers
 * need not handle a staff of -1.
 */
#include "view/StaffHitTest.h"

#include "layout/PartLayout.h"
#include "model/Melody.h"

std::int16_t StaffHitTest::FindStaff(std::int16_t y) const {
    return PartLayout(m_melody, m_melody.currentPart()).staffAtHeight(y);
}

std::int16_t StaffHitTest::SnapX(std::int16_t x, const Staff& staff) const {
    return snapColumn(x, staff.left());
}

std::int16_t StaffHitTest::columnInSystem(std::int16_t x, std::int16_t staffIndex) const {
    const int m = m_melody.parts().at(m_melody.currentPart()).multiplicity();
    // Rounds down to the system's first staff: index 5 with 3 staves per system gives 3.
    return snapColumn(x, staff(static_cast<std::int16_t>(staffIndex / m * m)).left());
}

std::int16_t StaffHitTest::snapColumn(std::int16_t x, std::int16_t left) const {
    const int width = m_melody.objectWidth();
    // The offset is taken unsigned: left of the staff it wraps round to a far column.
    const auto offset = static_cast<std::uint16_t>(x - left);
    // With left 20, width 16 and x 45, the offset 25 lies in column 1, whose centre is 16 + 8 =
    // 24.
    return static_cast<std::int16_t>(offset / width * width + width / 2);
}

std::optional<StaffPoint> StaffHitTest::pointOnStaff(std::int16_t x, std::int16_t y) const {
    const std::int16_t s = FindStaff(y);
    if (s == -1)
        return std::nullopt;
    const PlacedStaff placed = PartLayout(m_melody, m_melody.currentPart()).at(s);
    if (x < placed.linesLeft || x >= placed.right())
        return std::nullopt;
    const Staff& on = staff(s);
    return StaffPoint{.staff = s,
                      .column = SnapX(x, on),
                      .x = static_cast<std::int16_t>(x - on.left()),
                      .y = static_cast<std::int16_t>(y - on.top())};
}

std::optional<StaffSpan> StaffHitTest::spanOnStaff(std::int16_t x1, std::int16_t x2,
                                                   std::int16_t y) const {
    const std::int16_t s = FindStaff(y);
    if (s == -1)
        return std::nullopt;
    const Staff& on = staff(s);
    if (x1 < on.left() || x2 >= on.left() + on.width())
        return std::nullopt;
    // The ends are not swapped, so a backwards drag gives start beyond end, which
    // PlaceSpanningSymbol ignores.
    return StaffSpan{.staff = s, .start = SnapX(x1, on), .end = SnapX(x2, on)};
}

const Staff& StaffHitTest::staff(std::int16_t index) const {
    return m_melody.parts().at(m_melody.currentPart()).staves().at(index);
}
