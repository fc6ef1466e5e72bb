#pragma once

#include "walk/BeamGroups.h"
#include "walk/Pitch.h"
#include "walk/WalkEvent.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class ExportWarnings;
class MeasureGrid;
class Part;
class PointObject;
class XmlWriter;
struct StaffWalk;
struct SystemWalk;

/// Writes one part as the measures of the score's grid, reading the part's walk system by
/// system, so that memory holds one system and the measures not yet written.
///
/// Each staff of a system is a staff of the part (numbered from 1). On a staff, the notes
/// and rests at one x start together; those of one written length form one group: the notes a
/// chord, the rests one rest. The longest group is voice 1, which runs on through the staff;
/// the others are further voices of the staff (voices 1 to 4 for staff 1, 5 to 8 for staff 2),
/// so that each keeps its own length. A staff has four voices: an x of more lengths leaves out
/// the rests that voice 1 outlasts, then writes its shortest notes as one chord in voice 4,
/// the longer ones going on tied. A group that crosses a measure's end is split there, its
/// notes tied. Clef, key and time signature are written where they change, those at a
/// measure's start in its one attributes element. The walk's beam groups are written on the
/// first note of each chord, each group ending where a measure starts; a chord that a
/// measure's end cuts, or whose notes have several lengths, takes no beam.
class PartMeasures {
  public:
    /// Called with the writer inside the first measure, after its attributes: the tempo.
    using Opening = std::function<void(XmlWriter&)>;
    /// Called after each measure, so that the caller can write out the text so far.
    using MeasureDone = std::function<void()>;

    PartMeasures(const Part& part, const MeasureGrid& grid, ExportWarnings& warnings,
                 XmlWriter& xml);

    /// Writes every measure of the grid into the part element that the caller opened.
    void write(const Opening& opening, const MeasureDone& measureDone);

  private:
    using ChordBeams = std::array<BeamPiece, BeamLevels>;

    /// A note or rest of a group: what its symbol shows, and when the written note starts and
    /// ends, which a group of the packed fourth voice holds only a piece of.
    struct Member {
        const PointObject* symbol = nullptr;
        Pitch pitch;
        std::int64_t onset = 0;
        std::int64_t end = 0;
    };

    /// Notes of one length at one x (a chord), or a rest; in the packed fourth voice, the
    /// notes sounding from one end of a packed note to the next.
    struct Group {
        std::int64_t onset = 0;
        std::int64_t length = 0;
        bool rest = false;
        /// 0 for voice 1, the longest group of its x; at most 3.
        int slot = 0;
        std::vector<Member> members;
        /// What each beam line does at the chord; None on every line for a chord in no beam.
        ChordBeams beams{};

        [[nodiscard]] std::int64_t end() const { return onset + length; }
    };

    enum class MarkKind : std::uint8_t { State, Dynamic, Text, WedgeStart, WedgeStop };

    /// Something at a time on a staff that takes no time: a clef, key or time signature in
    /// force (State), a direction, or one end of a hairpin.
    struct Mark {
        std::int64_t time = 0;
        /// The order of marks at one time: stops of hairpins that began before, the clef, key
        /// and time, directions, hairpin starts, stops of hairpins that began there.
        int rank = 0;
        MarkKind kind = MarkKind::State;
        WalkContext state;
        std::int16_t level = 0;
        std::string text;
        bool above = false;
        /// The hairpin's index in the part, and for a start whether it swells.
        int wedge = 0;
        bool crescendo = false;
    };

    /// The clef, key and time signature a staff has in the file so far.
    struct Written {
        std::int16_t clefKind = 0;
        int fifths = 0;
        std::int16_t beatKind = -1;
    };

    struct StaffQueue {
        /// By onset; the groups of one x in slot order.
        std::deque<Group> groups;
        /// By time and rank.
        std::deque<Mark> marks;
        std::optional<Written> written;
    };

    [[nodiscard]] static Mark markAt(std::int64_t time, int rank, MarkKind kind);
    /// The clef, key and time in force at a symbol.
    [[nodiscard]] static Mark stateMark(const WalkEvent& event);
    void take(const SystemWalk& system);
    void takeStaff(const StaffWalk& staff, StaffQueue& queue);
    void takeChord(const StaffWalk& staff, std::size_t chord, const ChordBeams& beams,
                   StaffQueue& queue);
    /// The beams of each of the staff's chords as the file gives them.
    [[nodiscard]] std::vector<ChordBeams> writtenBeams(const StaffWalk& staff) const;
    /// The groups of a chord, longest first.
    [[nodiscard]] std::vector<Group> chordGroups(const StaffWalk& staff, std::size_t chord);
    void takeHairpins(const StaffWalk& staff, std::vector<Mark>& marks);
    void takeBar(const WalkEvent& event);

    void writeMeasure(std::size_t measure, const Opening& opening);
    /// The leading attributes element: divisions in the first measure, then the clef, key and
    /// time of each staff that change at the measure's start.
    void writeOpeningAttributes(std::size_t measure, const std::vector<std::vector<Mark>>& marks,
                                std::vector<std::size_t>& firstUnwritten);
    void writeVoiceOne(std::size_t staff, const std::vector<Mark>& marks, std::size_t firstMark);
    void writeOtherVoices(std::size_t staff);
    void writeGap(std::size_t staff, std::int64_t to, const std::vector<Mark>& marks,
                  std::size_t& next);
    void writeMark(std::size_t staff, const Mark& mark, std::int64_t offset);
    void writeStateChange(std::size_t staff, const WalkContext& state);
    /// Without a staff, for all staves of the part.
    void writeKey(int fifths, std::optional<std::size_t> staff);
    void writeTime(std::int16_t beatKind, std::optional<std::size_t> staff);
    void writeClef(std::int16_t clefKind, std::size_t staff);
    void writeDirection(std::size_t staff, std::string_view placement,
                        const std::function<void()>& type, std::int64_t offset);
    /// The part of a group from `from` to `to`, cut into lengths that one note value each
    /// shows, tied.
    void writePiece(std::size_t staff, const Group& group, std::int64_t from, std::int64_t to);
    void writeNote(std::size_t staff, const Group& group, const Member& member, bool inChord,
                   std::int64_t from, std::int64_t to, bool whole);
    void writePitch(const Pitch& pitch, std::string_view& accidental);
    void writeBeams(const ChordBeams& beams);
    /// Moves the writer's time in the measure to `time` in voice, backing up or going forward.
    void moveTo(std::int64_t time, std::size_t staff, int voice);
    [[nodiscard]] static int voiceOf(std::size_t staff, int slot);

    const Part& m_part;
    const MeasureGrid& m_grid;
    ExportWarnings& m_warnings;
    XmlWriter& m_xml;
    std::size_t m_staffCount = 1;
    std::vector<StaffQueue> m_staves;
    /// The style of the bar line at the end of the measure that ends at each time.
    std::map<std::int64_t, std::string_view> m_barStyles;
    /// The times of the bar lines of the system being taken that no measure ends at.
    std::set<std::int64_t> m_hiddenBars;
    /// The number each hairpin was given, 0 while it has none or was left out.
    std::vector<int> m_wedgeNumbers;
    std::array<bool, 6> m_wedgeInUse{};
    /// The measure being written: its time span and the writer's time in it.
    std::int64_t m_measureStart = 0;
    std::int64_t m_measureEnd = 0;
    std::int64_t m_position = 0;
};
