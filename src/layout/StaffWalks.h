#pragma once

#include "walk/PartWalker.h"

#include <optional>

class Part;

/// The walks of a part's staves for drawing them in order: the walk starts at the system of
/// the first staff asked for, with the clef and time signatures in force there, and goes on
/// system by system, so that drawing a few staves of a long part walks only those.
class StaffWalks {
  public:
    explicit StaffWalks(const Part& part) : m_part(part) {}

    /// The walk of staff `index`, one of the part's; after it, only staves from its system on
    /// may be asked for.
    [[nodiscard]] const StaffWalk& at(int index);

  private:
    const Part& m_part;
    int m_multiplicity = 1;
    std::optional<PartWalker> m_walker;
    SystemWalk m_system;
};
