#include "musicxml/MeasureGrid.h"

#include "model/Melody.h"
#include "symbols/ClefsBeatsBars.h"
#include "walk/MeasureLength.h"
#include "walk/PartWalker.h"

#include <algorithm>
#include <utility>

namespace {

/// What the grid needs of one part: when its measures may end.
struct PartTimes {
    /// Bar lines, sorted, each time once; none at 0, where no measure ends.
    std::vector<std::int64_t> bars;
    /// Where its systems after the first start.
    std::vector<std::int64_t> systems;
    std::int64_t end = 0;
    /// The time signature of its first staff at time 0, -1 for none.
    std::int16_t firstBeat = -1;

    [[nodiscard]] std::size_t barsAfter(std::int64_t time) const {
        return static_cast<std::size_t>(bars.end() - std::ranges::upper_bound(bars, time));
    }
};

PartTimes timesOf(const Part& part) {
    PartTimes times;
    PartWalker walker(part);
    SystemWalk system;
    while (walker.next(system)) {
        if (system.index > 0)
            times.systems.push_back(system.start);
        for (const StaffWalk& staff : system.staves) {
            for (const WalkEvent& event : staff.events) {
                if (event.kind == WalkKind::Beat && system.index == 0 && staff.staffInSystem == 0 &&
                    event.onset == 0)
                    times.firstBeat = event.context.beatKind;
                if (event.kind != WalkKind::Bar || event.onset == 0)
                    continue;
                // The thick line that opens a system ends no measure.
                const auto* bar = dynamic_cast<const Bar*>(event.symbol);
                if (bar && bar->barKind() == Bar::StartBar)
                    continue;
                times.bars.push_back(event.onset);
            }
        }
    }
    times.end = walker.time();
    std::ranges::sort(times.bars);
    times.bars.erase(std::unique(times.bars.begin(), times.bars.end()), times.bars.end());
    return times;
}

/// The part that measures the score after time: among those that go on past it, the one with
/// the most bar lines after it, the first of them on a tie.
const PartTimes* measuringPart(const std::vector<PartTimes>& parts, std::int64_t time) {
    const PartTimes* best = nullptr;
    for (const PartTimes& part : parts) {
        if (part.end > time && (!best || part.barsAfter(time) > best->barsAfter(time)))
            best = &part;
    }
    return best;
}

} // namespace

MeasureGrid MeasureGrid::of(const Melody& melody) {
    std::vector<PartTimes> parts;
    for (const Part& part : melody.parts())
        parts.push_back(timesOf(part));
    // Each cut with whether a system starts there.
    std::vector<std::pair<std::int64_t, bool>> cuts{{0, false}};
    std::int64_t time = 0;
    const PartTimes* first = measuringPart(parts, -1);
    for (const PartTimes* part = first; part; part = measuringPart(parts, time)) {
        for (const std::int64_t bar : part->bars) {
            if (bar > time)
                cuts.emplace_back(bar, false);
        }
        for (const std::int64_t start : part->systems) {
            if (start > time)
                cuts.emplace_back(start, true);
        }
        time = part->end;
        cuts.emplace_back(time, false);
    }
    std::ranges::sort(cuts);
    MeasureGrid grid;
    grid.m_cuts.assign(1, 0);
    grid.m_newSystem.clear();
    for (const auto& [cut, system] : cuts) {
        if (cut > grid.m_cuts.back()) {
            grid.m_cuts.push_back(cut);
            grid.m_newSystem.push_back(false);
        }
        // A system start begins the measure after the cut.
        if (system && cut == grid.m_cuts.back() && !grid.m_newSystem.empty())
            grid.m_newSystem.back() = true;
    }
    // The flags were gathered on the cuts that end each measure; they belong to the next one.
    grid.m_newSystem.insert(grid.m_newSystem.begin(), false);
    grid.m_newSystem.pop_back();
    if (grid.m_cuts.size() == 1) {
        grid.m_cuts.push_back(0);
        grid.m_newSystem.assign(1, false);
    }
    // Only a time signature the file can write tells an upbeat from a first measure.
    if (first && first->firstBeat >= 0 && first->firstBeat < BeatKinds)
        grid.m_upbeat = grid.end(0) - grid.start(0) < measureLength(first->firstBeat);
    return grid;
}

bool MeasureGrid::isCut(std::int64_t time) const {
    return std::ranges::binary_search(m_cuts, time);
}

bool MeasureGrid::cutsAfter(std::int64_t from, std::int64_t upTo) const {
    const auto next = std::ranges::upper_bound(m_cuts, from);
    return next != m_cuts.end() && *next <= upTo;
}
