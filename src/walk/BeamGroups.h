#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct StaffWalk;

/// What one beam line does at a chord of its group.
enum class BeamPiece : std::uint8_t {
    /// The chord has no beam on this line.
    None,
    Begin,
    Continue,
    End,
    /// A partial beam pointing to the next chord, for a lone shorter note.
    ForwardHook,
    /// A partial beam pointing back to the chord before.
    BackwardHook,
};

/// The beam lines of the eighths (0), sixteenths (1) and thirty-seconds (2).
constexpr std::size_t BeamLevels = 3;

/// One beamed chord of a group: its index in the staff's `chords`, and per beam line what
/// that line does there.
struct BeamedChord {
    int chord = 0;
    /// 1 for an eighth, 2 for a sixteenth, 3 for a thirty-second.
    int levels = 1;
    std::array<BeamPiece, BeamLevels> pieces{};

    friend bool operator==(const BeamedChord&, const BeamedChord&) = default;
};

/// Chords on one beam, at least two, in time order.
struct BeamGroup {
    std::vector<BeamedChord> chords;

    friend bool operator==(const BeamGroup&, const BeamGroup&) = default;
};

/// The beams, or flags, of a note value in 1/256 of a whole note: 1 for an eighth, 2 for a
/// sixteenth, 3 for a thirty-second; 0 for the values that have none.
[[nodiscard]] int flagsOf(std::int16_t duration);

/// The ticks (a quarter 96) of the beat that groups beams under the time signature `beatKind`
/// (0 C, 1 cut C, then 2/8, 2/4, 3/8, 3/4, 4/8, 4/4, 6/8): a quarter, a half in cut time, the
/// whole measure in 2/8 and 3/8, a dotted quarter in 6/8; a kind outside those, or none (-1),
/// counts as 4/4.
[[nodiscard]] std::int64_t beamBeat(std::int16_t beatKind);

/// The beam groups of a staff, as engravers beam: flagged chords (every member a note, all of
/// one written value of an eighth or shorter) are beamed within a beat of the time signature
/// in force, the beats counted from the last bar line before them, or from the staff's start.
/// In 4/4 (and C, and with no time signature) the two beats of a half measure share one beam
/// when each holds exactly two plain eighths. A rest, a bar line, an unflagged chord or a
/// chord that runs past its beat's end ends a group; a chord alone in its beat is in no group
/// and keeps its flag.
[[nodiscard]] std::vector<BeamGroup> beamGroups(const StaffWalk& staff);

/// Sets what each beam line does at each chord of the group from the levels of the chords
/// beside it, as `beamGroups` does; for a group cut out of a longer one.
void setBeamPieces(BeamGroup& group);
