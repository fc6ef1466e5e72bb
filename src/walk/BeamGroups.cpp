/*
 * Turns the chords of a walked staff into beam groups in two passes. The first goes through the
 * chords in order, with the events between them, and gathers neighbouring flagged chords of one
 * beat into runs. The second joins two runs where a half measure of plain eighths reads as one,
 * drops runs of a single chord, and works out what the beam lines do at the chords that remain.
 * The joining comes before the beam lines are set, because a line's shape at a chord depends on
 * its neighbours in the finished group.
 */
#include "walk/BeamGroups.h"

#include "symbols/PointObject.h"
#include "walk/StaffWalk.h"

#include <cstddef>
#include <optional>

namespace {

constexpr std::int64_t Quarter = 96;
constexpr std::int64_t Eighth = 48;

// The beatKinds that beam by more than a quarter, or that join two beats.
constexpr std::int16_t CommonTime = 0;
constexpr std::int16_t CutTime = 1;
constexpr std::int16_t TwoEight = 2;
constexpr std::int16_t ThreeEight = 4;
constexpr std::int16_t FourFour = 7;
constexpr std::int16_t SixEight = 8;

// Kinds outside the known range, -1 included, count as 4/4 here just as they get a quarter from
// `beamBeat`. Cut time is left out since its beat is a half note already.
bool joinsHalfMeasures(std::int16_t beatKind) {
    return beatKind == CommonTime || beatKind == FourFour || beatKind < 0 || beatKind > SixEight;
}

/// A chord that a beam may take: its beams, when every member is a note of one flagged value.
std::optional<int> flaggedChord(const StaffWalk& staff, const WalkChord& chord) {
    std::optional<std::int16_t> duration;
    for (int i = chord.firstEvent; i <= chord.lastEvent; ++i) {
        const WalkEvent& event = staff.events[std::size_t(i)];
        if (event.kind == WalkKind::Rest)
            return std::nullopt;
        // The range runs from the chord's first member to its last, so marks that do not sound may
        // lie between them; they do not affect the beam.
        if (event.kind != WalkKind::Note)
            continue;
        const std::int16_t value = event.symbol->duration();
        if (duration && *duration != value)
            return std::nullopt;
        duration = value;
    }
    if (!duration || flagsOf(*duration) == 0)
        return std::nullopt;
    return flagsOf(*duration);
}

/// A run of beamable chords within one beat, before the groups are made from it.
struct Run {
    // The beat counts from 0 at the measure's start, so the two fields together tell whether a
    // chord still belongs to the run.
    std::int64_t measureStart = 0;
    std::int64_t beat = 0;
    std::vector<BeamedChord> chords;
};

/// Two plain eighths, the first on the beat.
bool plainEighths(const StaffWalk& staff, const Run& run, std::int64_t beatLength) {
    // The levels give the written value and the ticks the time taken, and both must be those of an
    // eighth. With a quarter beat, beat 1 of a measure starting at 0 passes with chords at 96 to
    // 144 and 144 to 192.
    if (run.chords.size() != 2)
        return false;
    const WalkChord& first = staff.chords[std::size_t(run.chords[0].chord)];
    const WalkChord& second = staff.chords[std::size_t(run.chords[1].chord)];
    return first.onset - run.measureStart == run.beat * beatLength &&
           first.end - first.onset == Eighth && second.end - second.onset == Eighth &&
           second.onset == first.end && run.chords[0].levels == 1 && run.chords[1].levels == 1;
}

} // namespace

int flagsOf(std::int16_t duration) {
    switch (duration) {
    case 32:
        return 1;
    case 16:
        return 2;
    case 8:
        return 3;
    default:
        return 0;
    }
}

std::int64_t beamBeat(std::int16_t beatKind) {
    switch (beatKind) {
    case CutTime:
        return 2 * Quarter;
    case TwoEight:
        return 2 * Eighth;
    case ThreeEight:
    case SixEight:
        return 3 * Eighth;
    default:
        return Quarter;
    }
}

void setBeamPieces(BeamGroup& group) {
    auto& chords = group.chords;
    for (std::size_t level = 0; level < BeamLevels; ++level) {
        const auto has = [&](std::size_t k) { return chords[k].levels > int(level); };
        for (std::size_t k = 0; k < chords.size(); ++k) {
            if (!has(k))
                continue;
            const bool before = k > 0 && has(k - 1);
            const bool after = k + 1 < chords.size() && has(k + 1);
            BeamPiece& piece = chords[k].pieces[level];
            if (before && after)
                piece = BeamPiece::Continue;
            else if (before)
                piece = BeamPiece::End;
            else if (after)
                piece = BeamPiece::Begin;
            else
                piece = k == 0 ? BeamPiece::ForwardHook : BeamPiece::BackwardHook;
        }
    }
}

std::vector<BeamGroup> beamGroups(const StaffWalk& staff) {
    std::vector<Run> runs;
    std::optional<Run> run;
    // Does nothing when no run is open, so it can be called at any break. The reset is needed
    // because an optional that was moved from still holds a value.
    const auto close = [&] {
        if (run && !run->chords.empty())
            runs.push_back(std::move(*run));
        run.reset();
    };
    std::int64_t measureStart = staff.start;
    std::size_t nextEvent = 0;
    for (std::size_t c = 0; c < staff.chords.size(); ++c) {
        const WalkChord& chord = staff.chords[c];
        // A bar line before the chord ends the group and starts the count of beats afresh.
        for (; nextEvent < std::size_t(chord.firstEvent); ++nextEvent) {
            const WalkEvent& event = staff.events[nextEvent];
            if (event.kind == WalkKind::Bar) {
                close();
                measureStart = event.onset;
            }
        }
        // The scan for bar lines resumes after the chord's own events.
        nextEvent = std::size_t(chord.lastEvent) + 1;
        const std::int16_t beatKind = staff.events[std::size_t(chord.firstEvent)].context.beatKind;
        const std::int64_t beatLength = beamBeat(beatKind);
        // With the measure starting at 384 and quarter beats, an onset of 528 gives beat (528 -
        // 384) / 96 = 1, which ends at 384 + 2 * 96 = 576.
        const std::int64_t beat = (chord.onset - measureStart) / beatLength;
        const std::int64_t beatEnd = measureStart + (beat + 1) * beatLength;
        const std::optional<int> levels = flaggedChord(staff, chord);
        if (run && (run->beat != beat || run->measureStart != measureStart))
            close();
        // Such a chord also separates its neighbours: the run before it ends here, and the next
        // beamable chord opens a new one even within the same beat.
        if (!levels || chord.end > beatEnd) {
            close();
            continue;
        }
        if (!run)
            run = Run{measureStart, beat, {}};
        run->chords.push_back({.chord = int(c), .levels = *levels, .pieces = {}});
    }
    // No later chord closes the last run.
    close();

    std::vector<BeamGroup> groups;
    for (std::size_t k = 0; k < runs.size(); ++k) {
        Run& first = runs[k];
        const WalkChord& lead = staff.chords[std::size_t(first.chords.front().chord)];
        const std::int16_t beatKind = staff.events[std::size_t(lead.firstEvent)].context.beatKind;
        const std::int64_t beatLength = beamBeat(beatKind);
        BeamGroup group{std::move(first.chords)};
        // Beats 1 and 2, or 3 and 4, of eighths alone read as one half measure.
        if (joinsHalfMeasures(beatKind) && first.beat % 2 == 0 && k + 1 < runs.size()) {
            const Run& second = runs[k + 1];
            // The first run's chords have already moved into the group, so the test needs a run
            // rebuilt around them.
            const Run firstRun{first.measureStart, first.beat, group.chords};
            // Beats count from 0, so the even first beat pairs 0 with 1 and 2 with 3, not 1 with
            // 2. Eighths at 0, 48, 96 and 144 become one group of four.
            if (second.measureStart == first.measureStart && second.beat == first.beat + 1 &&
                plainEighths(staff, firstRun, beatLength) &&
                plainEighths(staff, second, beatLength) &&
                staff.chords[std::size_t(second.chords.front().chord)].onset ==
                    staff.chords[std::size_t(group.chords.back().chord)].end) {
                group.chords.insert(group.chords.end(), second.chords.begin(), second.chords.end());
                // The second run is used up and must not make a group of its own.
                ++k;
            }
        }
        if (group.chords.size() < 2)
            continue;
        setBeamPieces(group);
        groups.push_back(std::move(group));
    }
    return groups;
}
