#pragma once

#include "view/MelodyRecords.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Melody;

/// One step of the history: what a user's action changed, and nothing else. It keeps the
/// melody record and page settings before and after, the part records that changed, and
/// for each part the run of staves from the first that changed to the last, before and
/// after; the staves share their symbol bytes with the states that hold them. When the
/// action added or removed parts, it keeps the run of whole parts instead.
class HistoryStep {
  public:
    /// The step named `name` that leads from `before` to `after`.
    [[nodiscard]] static HistoryStep between(std::string_view name, const MelodyRecords& before,
                                             const MelodyRecords& after);

    [[nodiscard]] const std::string& name() const { return m_name; }
    /// Whether both states were the same, so that there is no step.
    [[nodiscard]] bool changesNothing() const;

    /// Makes the melody, and `records` that mirror it, the state before the step, or the one
    /// after it. Only the staves and parts the step changed are made anew.
    void undo(Melody& melody, MelodyRecords& records) const;
    void redo(Melody& melody, MelodyRecords& records) const;

    /// The bytes the step's records take, without the symbol bytes they share.
    [[nodiscard]] std::size_t recordBytes() const;

  private:
    using StaffRecord = MelodyRecords::StaffRecord;
    using PartRecord = MelodyRecords::PartRecord;
    using PartHeader = MelodyRecords::PartHeader;

    /// The staves from `first` on that the step replaced, in one part.
    struct StaffRun {
        std::size_t part = 0;
        std::size_t first = 0;
        std::vector<StaffRecord> before;
        std::vector<StaffRecord> after;
    };
    struct PartHeaderChange {
        std::size_t part = 0;
        PartHeader before;
        PartHeader after;
    };
    /// The parts from `first` on that the step replaced.
    struct PartRun {
        std::size_t first = 0;
        std::vector<PartRecord> before;
        std::vector<PartRecord> after;
    };
    enum class Direction { Back, Forward };

    void apply(Direction direction, Melody& melody, MelodyRecords& records) const;

    std::string m_name;
    MelodyRecords::Header m_before;
    MelodyRecords::Header m_after;
    std::vector<PartHeaderChange> m_partHeaders;
    std::vector<StaffRun> m_staves;
    std::optional<PartRun> m_parts;
};
