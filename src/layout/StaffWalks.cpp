/*
 * Hands out staff walks from one forward-only walker, created at the first staff asked for and
 * moved on only when a later system is needed.
 */
#include "layout/StaffWalks.h"

#include "model/Part.h"

#include <algorithm>
#include <cassert>

const StaffWalk& StaffWalks::at(int index) {
    if (!m_walker) {
        m_multiplicity = std::max<int>(m_part.multiplicity(), 1);
        m_walker.emplace(m_part, index);
        const bool walked = m_walker->next(m_system);
        assert(walked && "a staff of the part");
        static_cast<void>(walked);
    }
    // With a multiplicity of 2, staff 5 is in system 2, at place 1 among its staves.
    const int system = index / m_multiplicity;
    assert(system >= m_system.index && "staves asked for in order");
    while (m_system.index < system) {
        const bool walked = m_walker->next(m_system);
        assert(walked && "a staff of the part");
        static_cast<void>(walked);
    }
    return m_system.staves.at(std::size_t(index % m_multiplicity));
}
