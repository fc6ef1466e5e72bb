#pragma once

#include "layout/MarkList.h"
#include "symbols/NotesAndRests.h"
#include "walk/StaffWalk.h"

#include <cstdint>
#include <optional>
#include <vector>

/// What a staff draws for its notes together, as an engraver sets them: notes at one x of one
/// value share one stem, up or down by the note farthest from the middle line, a second puts
/// one head on the other side of the stem, and the chord's accidentals are staggered to the
/// left so that none covers another; flagged chords of a beat are joined by beams (see
/// `beamGroups`) whose stems end on them. A note that stands alone, unbeamed, is drawn by
/// itself with the stem and flag of its own picture.
class StaffEngraving {
  public:
    /// The beam lines are this thick, and this far from one line to the next.
    static constexpr int BeamThickness = 3;
    static constexpr int BeamPitch = 5;
    /// A beamed stem reaches from its note nearest the beam at least this far, plus
    /// `BeamPitch` for each beam line after the first.
    static constexpr int BeamedStemLength = 17;
    /// An unbeamed chord's stem reaches as far beyond its last head as a note picture's.
    static constexpr int StemLength = 15;
    /// A partial beam's length.
    static constexpr int HookLength = 6;
    /// How far a head on the other side of the stem moves, and a column of accidentals.
    static constexpr int SecondShift = 7;
    static constexpr int AccidentalColumn = 8;
    /// Accidentals closer than this (a fifth) in height share no column.
    static constexpr int AccidentalClearance = 12;

    /// The engraving of the staff walked as `walk`, placed at `place`, its marks owned by
    /// symbols of part `part`, staff `staff`.
    StaffEngraving(const StaffWalk& walk, const StaffPlace& place, std::int16_t part,
                   std::int16_t staff);

    /// How the point symbol at `index` is drawn: as a head alone, placed so; none when it is
    /// drawn by itself.
    [[nodiscard]] std::optional<NoteBase::HeadPlace> headOf(int index) const;
    /// The stems, flags and beams drawn once the point symbol at `index` has been, each with
    /// its owner: a stem and its flag belong to the chord's last note, a beam to the first
    /// note of its group.
    void emitAfter(MarkSink& sink, int index) const;

    /// Every mark of stems, flags and beams, in the order they are drawn.
    [[nodiscard]] const std::vector<Mark>& marks() const { return m_marks; }

  private:
    /// The notes at one x that share a stem, from the walk.
    struct StemChord;

    void engraveChord(StemChord& chord, std::optional<bool> up);
    void engraveBeams(const std::vector<StemChord*>& chords, const struct BeamGroup& group);
    void addStem(const StemChord& chord, int tipY);
    void addBeam(int owner, int after, int x1, double y1, int x2, double y2, bool up);
    Mark& addMark(MarkKind kind, int owner, int after);

    const StaffWalk& m_walk;
    StaffPlace m_place;
    std::int16_t m_part;
    std::int16_t m_staff;
    /// Per point symbol: drawn as a head alone, or by itself.
    std::vector<std::optional<NoteBase::HeadPlace>> m_heads;
    /// The marks and the symbol after which each is drawn, by that symbol.
    std::vector<Mark> m_marks;
    std::vector<int> m_after;
};
