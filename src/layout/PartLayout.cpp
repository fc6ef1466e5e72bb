/*
 * Works out staff positions on demand from a part's stored staves. The staves are read afresh at
 * each call, while multiplicity and pixels per staff are copied at construction, so a later change
 * to those needs a new object. The part is held by reference and must outlive it.
 */
#include "layout/PartLayout.h"

#include "model/Melody.h"

#include <algorithm>

PartLayout::PartLayout(const Melody& melody, std::int16_t partIndex)
    : m_part(melody.parts().at(partIndex)), m_partIndex(partIndex),
      m_multiplicity(std::clamp<int>(m_part.multiplicity(), 1, Part::MaxMultiplicity)),
      m_pixelsPerStaff(melody.pixelsPerStaff()) {}

int PartLayout::count() const {
    return m_part.staves().count();
}

PlacedStaff PartLayout::at(int index) const {
    const ObjectList<Staff>& staves = m_part.staves();
    const Staff& staff = staves.at(index);
    const int spacing =
        index + 1 < staves.count() ? staves.at(index + 1).top() - staff.top() : m_pixelsPerStaff;
    // With a multiplicity of 3, staff 4 is number 1 in its system and gets group position 2, a
    // middle staff.
    return {.part = m_partIndex,
            .index = static_cast<std::int16_t>(index),
            .place = {.left = staff.left(),
                      .top = staff.top(),
                      .spacing = static_cast<std::int16_t>(spacing),
                      .groupPosition = groupPosition(index % m_multiplicity, m_multiplicity)},
            .linesLeft = staff.left(),
            .width = staff.width()};
}

std::int16_t PartLayout::staffAtHeight(std::int16_t y) const {
    const ObjectList<Staff>& staves = m_part.staves();
    const auto point = static_cast<std::uint16_t>(y);
    std::uint16_t best = 32767;
    std::int16_t nearest = -1;
    for (int i = 0; i < staves.count(); ++i) {
        const auto top = static_cast<std::uint16_t>(staves.at(i).top());
        const auto bottom = static_cast<std::uint16_t>(top + Staff::Height);
        if (top <= point && point <= bottom)
            return static_cast<std::int16_t>(i);
        // The row just below the band has distance 0, the row just above it 1.
        const auto distance = static_cast<std::uint16_t>(
            point < top ? top - point : point - top - (Staff::Height + 1));
        if (distance < best) {
            best = distance;
            nearest = static_cast<std::int16_t>(i);
        }
    }
    // With 65 pixels per staff the reach is 20: distance 19 still finds the staff, 20 gives -1.
    const auto reach =
        static_cast<std::uint16_t>(static_cast<std::uint16_t>(m_pixelsPerStaff - 25) / 2);
    return best < reach ? nearest : -1;
}
