#include "musicxml/PartMeasures.h"

#include "model/Part.h"
#include "model/Staff.h"
#include "musicxml/ExportWarnings.h"
#include "musicxml/FileText.h"
#include "musicxml/MeasureGrid.h"
#include "musicxml/XmlWriter.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/Diatonic.h"
#include "symbols/Dynamics.h"
#include "symbols/NotesAndRests.h"
#include "symbols/Text.h"
#include "walk/PartWalker.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

namespace {

constexpr std::array<std::string_view, 7> stepNames{"C", "D", "E", "F", "G", "A", "B"};

struct TypeName {
    std::int16_t duration;
    std::string_view name;
};

// Durations as the symbols count them, 64 to the quarter note.
constexpr std::array<TypeName, 9> typeNames{{
    {256, "whole"},
    {128, "half"},
    {64, "quarter"},
    {32, "eighth"},
    {16, "16th"},
    {8, "32nd"},
    {4, "64th"},
    {2, "128th"},
    {1, "256th"},
}};

/// A length in ticks that one note value shows, with its dot.
struct NoteValue {
    std::int64_t ticks;
    std::string_view name;
    int dots;
};

// Longest first, for cutting a length into tied notes.
constexpr std::array<NoteValue, 15> noteValues{{
    {576, "whole", 1},
    {384, "whole", 0},
    {288, "half", 1},
    {192, "half", 0},
    {144, "quarter", 1},
    {96, "quarter", 0},
    {72, "eighth", 1},
    {48, "eighth", 0},
    {36, "16th", 1},
    {24, "16th", 0},
    {18, "32nd", 1},
    {12, "32nd", 0},
    {9, "64th", 1},
    {6, "64th", 0},
    {3, "128th", 0},
}};

struct TimeSignature {
    std::string_view beats;
    std::string_view beatType;
    std::string_view symbol;
};

// Indexed by beatKind.
constexpr std::array<TimeSignature, 9> timeSignatures{{
    {"4", "4", "common"},
    {"2", "2", "cut"},
    {"2", "8", ""},
    {"2", "4", ""},
    {"3", "8", ""},
    {"3", "4", ""},
    {"4", "8", ""},
    {"4", "4", ""},
    {"6", "8", ""},
}};

constexpr std::size_t voicesPerStaff = 4;

// The text dialog makes at most 14 characters; a file may hold 15.
constexpr std::size_t longestText = 14;

// Marks at one time, in the order they are written.
constexpr int rankStopOfEarlier = 0;
constexpr int rankState = 1;
constexpr int rankDirection = 2;
constexpr int rankStart = 3;
constexpr int rankStopOfSame = 4;

std::int16_t dotsOf(const PointObject& symbol) {
    if (const auto* note = dynamic_cast<const NoteBase*>(&symbol))
        return note->dots();
    if (const auto* rest = dynamic_cast<const Rest*>(&symbol))
        return rest->dots();
    return 0;
}

const TypeName& nearestType(std::int64_t duration) {
    return *std::ranges::min_element(
        typeNames, {}, [&](const TypeName& type) { return std::abs(type.duration - duration); });
}

bool validBeat(std::int16_t beatKind) {
    return beatKind >= 0 && beatKind < static_cast<std::int16_t>(timeSignatures.size());
}

/// Whether the chord's notes all have one length, so that they are one group in one voice.
bool oneLength(const StaffWalk& staff, const WalkChord& chord) {
    std::int64_t length = 0;
    for (int i = chord.firstEvent; i <= chord.lastEvent; ++i) {
        const WalkEvent& event = staff.events[static_cast<std::size_t>(i)];
        if (event.kind != WalkKind::Note)
            continue;
        if (length != 0 && event.length != length)
            return false;
        length = event.length;
    }
    return true;
}

std::string_view beamValue(BeamPiece piece) {
    switch (piece) {
    case BeamPiece::None:
        return {};
    case BeamPiece::Begin:
        return "begin";
    case BeamPiece::Continue:
        return "continue";
    case BeamPiece::End:
        return "end";
    case BeamPiece::ForwardHook:
        return "forward hook";
    case BeamPiece::BackwardHook:
        return "backward hook";
    }
    return {};
}

std::string_view barStyle(std::int16_t barKind) {
    switch (barKind) {
    case Bar::DoubleBar:
        return "light-light";
    case Bar::EndBar:
        return "light-heavy";
    default:
        return {};
    }
}

} // namespace

PartMeasures::PartMeasures(const Part& part, const MeasureGrid& grid, ExportWarnings& warnings,
                           XmlWriter& xml)
    : m_part(part), m_grid(grid), m_warnings(warnings), m_xml(xml),
      // The file reader refuses a multiplicity below 1; a part made empty for it to fill has 0.
      m_staffCount(static_cast<std::size_t>(std::max<int>(part.multiplicity(), 1))),
      m_staves(m_staffCount) {}

void PartMeasures::write(const Opening& opening, const MeasureDone& measureDone) {
    PartWalker walker(m_part);
    SystemWalk system;
    std::size_t next = 0;
    while (walker.next(system)) {
        take(system);
        // A measure that ends where the system ends waits for the next system, whose bar line
        // at its start may give the measure's closing line; the last measure takes the rest.
        while (next + 1 < m_grid.count() && m_grid.end(next) < system.end) {
            writeMeasure(next++, opening);
            measureDone();
        }
    }
    while (next < m_grid.count()) {
        writeMeasure(next++, opening);
        measureDone();
    }
}

void PartMeasures::take(const SystemWalk& system) {
    // A bar line that the staves of a system share is one line.
    m_hiddenBars.clear();
    for (const StaffWalk& staff : system.staves)
        takeStaff(staff, m_staves[static_cast<std::size_t>(staff.staffInSystem)]);
}

PartMeasures::Mark PartMeasures::markAt(std::int64_t time, int rank, MarkKind kind) {
    Mark mark;
    mark.time = time;
    mark.rank = rank;
    mark.kind = kind;
    return mark;
}

PartMeasures::Mark PartMeasures::stateMark(const WalkEvent& event) {
    Mark mark = markAt(event.onset, rankState, MarkKind::State);
    mark.state = event.context;
    return mark;
}

void PartMeasures::takeStaff(const StaffWalk& staff, StaffQueue& queue) {
    const int width = staff.source->width();
    const std::vector<ChordBeams> beams = writtenBeams(staff);
    std::vector<Mark> marks;
    int taken = -1;
    for (const WalkEvent& event : staff.events) {
        if (event.x < 0 || event.x > width)
            m_warnings.countUnreachedPosition();
        switch (event.kind) {
        case WalkKind::Note:
        case WalkKind::Rest:
            // The chord is taken whole at its first member.
            if (event.chord > taken) {
                taken = event.chord;
                marks.push_back(stateMark(event));
                const auto chord = static_cast<std::size_t>(event.chord);
                takeChord(staff, chord, beams[chord], queue);
            }
            break;
        case WalkKind::Clef: {
            const auto* clef = dynamic_cast<const Clef*>(event.symbol);
            if (clef) {
                const std::int16_t type = clef->keySignatureType();
                const std::int16_t count = clef->keySignatureCount();
                const bool signs = type == Clef::Sharps || type == Clef::Flats;
                if ((signs && (count < 0 || count > 7)) || (!signs && type != 0))
                    m_warnings.countReplacedValue();
            }
            if (event.context.clefKind != Clef::Treble && event.context.clefKind != Clef::Bass)
                m_warnings.countReplacedValue();
            marks.push_back(stateMark(event));
            break;
        }
        case WalkKind::Beat:
            if (!validBeat(event.context.beatKind))
                m_warnings.countReplacedValue();
            marks.push_back(stateMark(event));
            break;
        case WalkKind::Bar:
            if (event.onset == 0)
                break;
            if (!m_grid.isCut(event.onset)) {
                if (m_hiddenBars.insert(event.onset).second)
                    m_warnings.countHiddenBarLine();
                break;
            }
            takeBar(event);
            break;
        case WalkKind::Dynamic: {
            const auto& dynamic = static_cast<const Dynamic&>(*event.symbol);
            Mark mark = markAt(event.onset, rankDirection, MarkKind::Dynamic);
            mark.level = dynamic.level();
            marks.push_back(std::move(mark));
            break;
        }
        case WalkKind::Text: {
            const auto& text = static_cast<const Text&>(*event.symbol);
            std::string words = text.text();
            if (words.size() > longestText) {
                m_warnings.countShortenedText();
                words.resize(longestText);
            }
            Mark mark = markAt(event.onset, rankDirection, MarkKind::Text);
            mark.text = fileText(words, m_warnings);
            // Above the staff's middle line the text reads above it.
            mark.above = text.yOffset() < NoteBase::MiddleLine;
            marks.push_back(std::move(mark));
            break;
        }
        case WalkKind::Silent:
            break;
        case WalkKind::Unknown:
            m_warnings.countReplacedValue();
            break;
        }
    }
    takeHairpins(staff, marks);
    std::ranges::stable_sort(marks, [](const Mark& a, const Mark& b) {
        return a.time != b.time ? a.time < b.time : a.rank < b.rank;
    });
    queue.marks.insert(queue.marks.end(), std::make_move_iterator(marks.begin()),
                       std::make_move_iterator(marks.end()));
}

// The members of one written length form a group: notes a chord, rests one rest. The longest
// group goes first and becomes voice 1; on a tie, notes before rests, then the list's order.
std::vector<PartMeasures::Group> PartMeasures::chordGroups(const StaffWalk& staff,
                                                           std::size_t chordIndex) {
    const WalkChord& chord = staff.chords[chordIndex];
    std::vector<Group> groups;
    for (int i = chord.firstEvent; i <= chord.lastEvent; ++i) {
        const WalkEvent& event = staff.events[static_cast<std::size_t>(i)];
        if (event.chord != static_cast<int>(chordIndex))
            continue;
        // The MIDI export writes no note that takes no time.
        if (event.length <= 0) {
            m_warnings.countReplacedValue();
            continue;
        }
        const bool rest = event.kind == WalkKind::Rest;
        auto group = std::ranges::find_if(
            groups, [&](const Group& g) { return g.rest == rest && g.length == event.length; });
        if (group == groups.end()) {
            Group added;
            added.onset = chord.onset;
            added.length = event.length;
            added.rest = rest;
            groups.push_back(std::move(added));
            group = groups.end() - 1;
        }
        if (!rest || group->members.empty())
            group->members.push_back({event.symbol, event.pitch, group->onset, group->end()});
    }
    std::ranges::stable_sort(groups, [](const Group& a, const Group& b) {
        return a.length != b.length ? a.length > b.length : !a.rest && b.rest;
    });
    return groups;
}

// A staff has four voices, as notation programs give it; a fifth is read as another staff's or
// not at all. An x of more lengths first leaves out rests, shortest first: voice 1 outlasts
// them and holds the chord's time, and a rest sounds nothing. If that is not enough, its
// shortest notes from the fourth length on are one chord in voice 4 for the shortest length,
// the longer ones going on, tied, until each has its own length: a reader joins the ties.
void PartMeasures::takeChord(const StaffWalk& staff, std::size_t chordIndex,
                             const ChordBeams& beams, StaffQueue& queue) {
    std::vector<Group> groups = chordGroups(staff, chordIndex);
    if (groups.size() == 1)
        groups.front().beams = beams;
    for (std::size_t i = groups.size(); i-- > 1 && groups.size() > voicesPerStaff;) {
        if (groups[i].rest)
            groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(i));
    }
    const std::size_t own = groups.size() > voicesPerStaff ? voicesPerStaff - 1 : groups.size();
    for (std::size_t slot = 0; slot < own; ++slot) {
        groups[slot].slot = static_cast<int>(slot);
        queue.groups.push_back(std::move(groups[slot]));
    }
    if (own == groups.size())
        return;
    // Only notes are left beyond voice 1, each length once; shortest first, each step of the
    // packed voice runs to the next packed note's end with the notes that still sound.
    std::int64_t reached = 0;
    for (std::size_t shortest = groups.size(); shortest-- > own;) {
        Group step;
        step.onset = groups[shortest].onset + reached;
        step.length = groups[shortest].length - reached;
        step.slot = static_cast<int>(voicesPerStaff) - 1;
        for (std::size_t g = own; g <= shortest; ++g)
            step.members.insert(step.members.end(), groups[g].members.begin(),
                                groups[g].members.end());
        reached = groups[shortest].length;
        queue.groups.push_back(std::move(step));
    }
}

// A group is cut where a measure starts, so that no beam runs on into the next measure, and
// where a chord is cut into tied notes, which leaves that chord out; so is a chord of several
// lengths, which stands in several voices. A piece of one chord keeps its flag.
std::vector<PartMeasures::ChordBeams> PartMeasures::writtenBeams(const StaffWalk& staff) const {
    std::vector<ChordBeams> beams(staff.chords.size());
    const auto keep = [&](BeamGroup& piece) {
        if (piece.chords.size() >= 2) {
            setBeamPieces(piece);
            for (const BeamedChord& chord : piece.chords)
                beams[static_cast<std::size_t>(chord.chord)] = chord.pieces;
        }
        piece.chords.clear();
    };
    for (const BeamGroup& group : beamGroups(staff)) {
        BeamGroup piece;
        for (const BeamedChord& beamed : group.chords) {
            const WalkChord& chord = staff.chords[static_cast<std::size_t>(beamed.chord)];
            if (!piece.chords.empty() &&
                m_grid.cutsAfter(
                    staff.chords[static_cast<std::size_t>(piece.chords.back().chord)].onset,
                    chord.onset))
                keep(piece);
            if (m_grid.cutsAfter(chord.onset, chord.end - 1) || !oneLength(staff, chord)) {
                keep(piece);
                continue;
            }
            piece.chords.push_back({.chord = beamed.chord, .levels = beamed.levels, .pieces = {}});
        }
        keep(piece);
    }
    return beams;
}

void PartMeasures::takeHairpins(const StaffWalk& staff, std::vector<Mark>& marks) {
    const auto& spans = staff.source->continuousObjects();
    const int width = staff.source->width();
    for (int i = 0; i < spans.count(); ++i) {
        const auto* hairpin = dynamic_cast<const Hairpin*>(&spans.at(i));
        if (!hairpin)
            continue;
        const int startX = std::min(hairpin->xStart(), hairpin->xEnd());
        const int endX = std::max(hairpin->xStart(), hairpin->xEnd());
        if (startX < 0 || endX > width)
            m_warnings.countUnreachedPosition();
        const std::int64_t start = staff.timeAt(startX);
        const std::int64_t end = std::max(start, staff.timeAt(endX));
        const int wedge = static_cast<int>(m_wedgeNumbers.size());
        m_wedgeNumbers.push_back(0);
        Mark opening = markAt(start, rankStart, MarkKind::WedgeStart);
        opening.wedge = wedge;
        opening.crescendo = hairpin->direction() == 1;
        marks.push_back(std::move(opening));
        Mark closing =
            markAt(end, end > start ? rankStopOfEarlier : rankStopOfSame, MarkKind::WedgeStop);
        closing.wedge = wedge;
        marks.push_back(std::move(closing));
    }
}

void PartMeasures::takeBar(const WalkEvent& event) {
    const auto* bar = dynamic_cast<const Bar*>(event.symbol);
    const std::int16_t kind = bar ? bar->barKind() : Bar::SingleBar;
    if (kind < Bar::SingleBar || kind > Bar::EndBar)
        m_warnings.countReplacedValue();
    const std::string_view style = barStyle(kind);
    if (!style.empty())
        m_barStyles[event.onset] = style;
}

void PartMeasures::writeMeasure(std::size_t measure, const Opening& opening) {
    m_measureStart = m_grid.start(measure);
    m_measureEnd = m_grid.end(measure);
    m_position = m_measureStart;
    const bool last = measure + 1 == m_grid.count();
    // Each staff's marks of this measure: from its start up to its end, where only the stops of
    // hairpins that began earlier belong to it; the last measure takes all that is left.
    std::vector<std::vector<Mark>> marks(m_staffCount);
    for (std::size_t s = 0; s < m_staffCount; ++s) {
        auto& queue = m_staves[s].marks;
        while (!queue.empty() &&
               (last || queue.front().time < m_measureEnd ||
                (queue.front().time == m_measureEnd && queue.front().rank == rankStopOfEarlier))) {
            marks[s].push_back(std::move(queue.front()));
            queue.pop_front();
        }
    }
    const bool upbeat = measure == 0 && m_grid.upbeat();
    const std::string number = std::to_string(upbeat ? 0 : measure + (m_grid.upbeat() ? 0 : 1));
    if (upbeat)
        m_xml.open("measure", {{"number", number}, {"implicit", "yes"}});
    else
        m_xml.open("measure", {{"number", number}});
    if (measure > 0 && m_grid.newSystem(measure))
        m_xml.empty("print", {{"new-system", "yes"}});
    std::vector<std::size_t> firstUnwritten(m_staffCount, 0);
    writeOpeningAttributes(measure, marks, firstUnwritten);
    if (measure == 0 && opening)
        opening(m_xml);
    for (std::size_t s = 0; s < m_staffCount; ++s) {
        moveTo(m_measureStart, s, voiceOf(s, 0));
        writeVoiceOne(s, marks[s], firstUnwritten[s]);
        writeOtherVoices(s);
    }
    const auto style = m_barStyles.find(m_measureEnd);
    if (style != m_barStyles.end()) {
        m_xml.open("barline", {{"location", "right"}});
        m_xml.element("bar-style", style->second);
        m_xml.close();
    }
    m_barStyles.erase(m_barStyles.begin(), m_barStyles.upper_bound(m_measureEnd));
    m_xml.close();
    for (StaffQueue& staff : m_staves) {
        while (!staff.groups.empty() && staff.groups.front().end() <= m_measureEnd)
            staff.groups.pop_front();
        // The last measure has written every group, also one a damaged file leaves beyond it.
        if (last)
            staff.groups.clear();
    }
}

void PartMeasures::writeOpeningAttributes(std::size_t measure,
                                          const std::vector<std::vector<Mark>>& marks,
                                          std::vector<std::size_t>& firstUnwritten) {
    // What each staff has at the measure's start: the last clef, key and time given there.
    std::vector<Written> wanted(m_staffCount);
    for (std::size_t s = 0; s < m_staffCount; ++s) {
        wanted[s] = m_staves[s].written.value_or(Written{});
        std::size_t& i = firstUnwritten[s];
        for (; i < marks[s].size() && marks[s][i].time == m_measureStart &&
               marks[s][i].kind == MarkKind::State;
             ++i) {
            const WalkContext& state = marks[s][i].state;
            wanted[s] = {state.clefKind, state.fifths,
                         validBeat(state.beatKind) ? state.beatKind : wanted[s].beatKind};
        }
    }
    auto differs = [&](auto field) {
        std::vector<std::size_t> staves;
        for (std::size_t s = 0; s < m_staffCount; ++s) {
            const std::optional<Written>& written = m_staves[s].written;
            if (!written || (*written).*field != wanted[s].*field)
                staves.push_back(s);
        }
        return staves;
    };
    const std::vector<std::size_t> keys = differs(&Written::fifths);
    std::vector<std::size_t> times = differs(&Written::beatKind);
    std::erase_if(times, [&](std::size_t s) { return !validBeat(wanted[s].beatKind); });
    const std::vector<std::size_t> clefs = differs(&Written::clefKind);
    const bool first = measure == 0;
    if (!first && keys.empty() && times.empty() && clefs.empty())
        return;
    // A key or time that every staff takes at once is written once for all of them.
    auto together = [&](const std::vector<std::size_t>& staves, auto field) {
        return staves.size() == m_staffCount && std::ranges::all_of(staves, [&](std::size_t s) {
                   return wanted[s].*field == wanted[0].*field;
               });
    };
    m_xml.open("attributes");
    if (first)
        m_xml.element("divisions", "96");
    if (together(keys, &Written::fifths))
        writeKey(wanted[0].fifths, std::nullopt);
    else
        for (const std::size_t s : keys)
            writeKey(wanted[s].fifths, s);
    if (together(times, &Written::beatKind))
        writeTime(wanted[0].beatKind, std::nullopt);
    else
        for (const std::size_t s : times)
            writeTime(wanted[s].beatKind, s);
    if (first && m_staffCount > 1)
        m_xml.element("staves", std::to_string(m_staffCount));
    for (const std::size_t s : clefs)
        writeClef(wanted[s].clefKind, s);
    m_xml.close();
    for (std::size_t s = 0; s < m_staffCount; ++s)
        m_staves[s].written = wanted[s];
}

void PartMeasures::writeVoiceOne(std::size_t staff, const std::vector<Mark>& marks,
                                 std::size_t firstMark) {
    std::size_t next = firstMark;
    for (const Group& group : m_staves[staff].groups) {
        if (group.onset >= m_measureEnd)
            break;
        if (group.slot != 0 || group.end() <= m_measureStart)
            continue;
        const std::int64_t from = std::max(group.onset, m_measureStart);
        const std::int64_t to = std::min(group.end(), m_measureEnd);
        writeGap(staff, from, marks, next);
        // Marks within the piece stand before it, each at its distance from the piece's start.
        for (; next < marks.size() && marks[next].time < to; ++next)
            writeMark(staff, marks[next], std::max<std::int64_t>(marks[next].time - from, 0));
        writePiece(staff, group, from, to);
    }
    writeGap(staff, m_measureEnd, marks, next);
    for (; next < marks.size(); ++next)
        writeMark(staff, marks[next], 0);
}

void PartMeasures::writeGap(std::size_t staff, std::int64_t to, const std::vector<Mark>& marks,
                            std::size_t& next) {
    for (; next < marks.size() && marks[next].time < to; ++next) {
        moveTo(std::max(marks[next].time, m_position), staff, voiceOf(staff, 0));
        writeMark(staff, marks[next], 0);
    }
    moveTo(to, staff, voiceOf(staff, 0));
}

void PartMeasures::writeOtherVoices(std::size_t staff) {
    int slots = 0;
    for (const Group& group : m_staves[staff].groups) {
        if (group.onset >= m_measureEnd)
            break;
        slots = std::max(slots, group.slot + 1);
    }
    for (int slot = 1; slot < slots; ++slot) {
        for (const Group& group : m_staves[staff].groups) {
            if (group.onset >= m_measureEnd)
                break;
            if (group.slot != slot || group.end() <= m_measureStart)
                continue;
            const std::int64_t from = std::max(group.onset, m_measureStart);
            moveTo(from, staff, voiceOf(staff, slot));
            writePiece(staff, group, from, std::min(group.end(), m_measureEnd));
        }
    }
}

void PartMeasures::writeMark(std::size_t staff, const Mark& mark, std::int64_t offset) {
    switch (mark.kind) {
    case MarkKind::State:
        writeStateChange(staff, mark.state);
        return;
    case MarkKind::Dynamic: {
        const int level = mark.level;
        if (level == 0 || level < -2 || level > 2)
            m_warnings.countReplacedValue();
        constexpr std::array<std::string_view, 4> names{"pp", "p", "f", "ff"};
        const int index = level > 0 ? std::min(level, 2) + 1 : std::max(level, -2) + 2;
        writeDirection(
            staff, "below",
            [&] {
                m_xml.open("dynamics");
                m_xml.empty(names[static_cast<std::size_t>(std::clamp(index, 0, 3))]);
                m_xml.close();
            },
            offset);
        return;
    }
    case MarkKind::Text:
        writeDirection(
            staff, mark.above ? "above" : "below", [&] { m_xml.element("words", mark.text); },
            offset);
        return;
    case MarkKind::WedgeStart: {
        const auto free = std::ranges::find(m_wedgeInUse, false);
        if (free == m_wedgeInUse.end()) {
            m_warnings.countDroppedHairpin();
            return;
        }
        *free = true;
        const int number = static_cast<int>(free - m_wedgeInUse.begin()) + 1;
        m_wedgeNumbers[static_cast<std::size_t>(mark.wedge)] = number;
        writeDirection(
            staff, "below",
            [&] {
                m_xml.empty("wedge", {{"type", mark.crescendo ? "crescendo" : "diminuendo"},
                                      {"number", std::to_string(number)}});
            },
            offset);
        return;
    }
    case MarkKind::WedgeStop: {
        const int number = m_wedgeNumbers[static_cast<std::size_t>(mark.wedge)];
        if (number == 0)
            return;
        m_wedgeInUse[static_cast<std::size_t>(number - 1)] = false;
        writeDirection(
            staff, "below",
            [&] {
                m_xml.empty("wedge", {{"type", "stop"}, {"number", std::to_string(number)}});
            },
            offset);
        return;
    }
    }
}

void PartMeasures::writeDirection(std::size_t staff, std::string_view placement,
                                  const std::function<void()>& type, std::int64_t offset) {
    m_xml.open("direction", {{"placement", placement}});
    m_xml.open("direction-type");
    type();
    m_xml.close();
    if (offset > 0)
        m_xml.element("offset", std::to_string(offset));
    m_xml.element("staff", std::to_string(staff + 1));
    m_xml.close();
}

// Within a measure only what changes is written, in an attributes element of its own at the
// time of the change.
void PartMeasures::writeStateChange(std::size_t staff, const WalkContext& state) {
    Written& written = *m_staves[staff].written;
    const bool key = state.fifths != written.fifths;
    const bool time = validBeat(state.beatKind) && state.beatKind != written.beatKind;
    const bool clef = state.clefKind != written.clefKind;
    if (!key && !time && !clef)
        return;
    m_xml.open("attributes");
    if (key)
        writeKey(state.fifths, staff);
    if (time)
        writeTime(state.beatKind, staff);
    if (clef)
        writeClef(state.clefKind, staff);
    m_xml.close();
    written = {state.clefKind, state.fifths, time ? state.beatKind : written.beatKind};
}

// Numbered only in a part of several staves, where the number names the staff.
void PartMeasures::writeKey(int fifths, std::optional<std::size_t> staff) {
    if (staff && m_staffCount > 1)
        m_xml.open("key", {{"number", std::to_string(*staff + 1)}});
    else
        m_xml.open("key");
    m_xml.element("fifths", std::to_string(fifths));
    m_xml.close();
}

void PartMeasures::writeTime(std::int16_t beatKind, std::optional<std::size_t> staff) {
    const TimeSignature& time = timeSignatures[static_cast<std::size_t>(beatKind)];
    const std::string number = staff ? std::to_string(*staff + 1) : std::string();
    const bool numbered = staff && m_staffCount > 1;
    if (numbered && !time.symbol.empty())
        m_xml.open("time", {{"number", number}, {"symbol", time.symbol}});
    else if (numbered)
        m_xml.open("time", {{"number", number}});
    else if (!time.symbol.empty())
        m_xml.open("time", {{"symbol", time.symbol}});
    else
        m_xml.open("time");
    m_xml.element("beats", time.beats);
    m_xml.element("beat-type", time.beatType);
    m_xml.close();
}

void PartMeasures::writeClef(std::int16_t clefKind, std::size_t staff) {
    if (m_staffCount > 1)
        m_xml.open("clef", {{"number", std::to_string(staff + 1)}});
    else
        m_xml.open("clef");
    const bool bass = clefKind == Clef::Bass;
    m_xml.element("sign", bass ? "F" : "G");
    m_xml.element("line", bass ? "4" : "2");
    m_xml.close();
}

void PartMeasures::writePiece(std::size_t staff, const Group& group, std::int64_t from,
                              std::int64_t to) {
    // A piece that is each member's whole note shows the symbol's own note value; a piece of a
    // longer note is cut into note values.
    const bool whole = std::ranges::all_of(group.members, [&](const Member& member) {
        return member.onset == from && member.end == to;
    });
    std::int64_t time = from;
    while (time < to) {
        std::int64_t length = to - time;
        if (!whole) {
            const auto value = std::ranges::find_if(
                noteValues, [&](const NoteValue& v) { return v.ticks <= length; });
            if (value != noteValues.end())
                length = value->ticks;
        }
        for (std::size_t i = 0; i < group.members.size(); ++i)
            writeNote(staff, group, group.members[i], i > 0, time, time + length, whole);
        time += length;
    }
    m_position = to;
}

// A piece that starts after the note's onset continues a tie; one that ends before the note's
// end starts one. Rests are split without ties.
void PartMeasures::writeNote(std::size_t staff, const Group& group, const Member& member,
                             bool inChord, std::int64_t from, std::int64_t to, bool whole) {
    const bool tieStop = !group.rest && from > member.onset;
    const bool tieStart = !group.rest && to < member.end;
    m_xml.open("note");
    if (inChord)
        m_xml.empty("chord");
    std::string_view accidental;
    if (group.rest)
        m_xml.empty("rest");
    else
        writePitch(member.pitch, accidental);
    m_xml.element("duration", std::to_string(to - from));
    if (tieStop)
        m_xml.empty("tie", {{"type", "stop"}});
    if (tieStart)
        m_xml.empty("tie", {{"type", "start"}});
    m_xml.element("voice", std::to_string(voiceOf(staff, group.slot)));
    if (whole) {
        // The written note value is the symbol's own; a damaged duration shows as the nearest.
        const std::int16_t duration = member.symbol->duration();
        const TypeName& nearest = nearestType(duration);
        if (nearest.duration != duration)
            m_warnings.countReplacedValue();
        m_xml.element("type", nearest.name);
        // The editor makes at most one dot; a damaged file's many dots show as three.
        constexpr std::int16_t mostDots = 3;
        const std::int16_t dots = dotsOf(*member.symbol);
        if (dots < 0 || dots > mostDots)
            m_warnings.countReplacedValue();
        for (int i = 0; i < std::clamp<int>(dots, 0, mostDots); ++i)
            m_xml.empty("dot");
    } else {
        const auto value = std::ranges::find(noteValues, to - from, &NoteValue::ticks);
        if (value == noteValues.end()) {
            // Only a damaged file's odd length leaves a piece that no note value shows.
            m_warnings.countReplacedValue();
            m_xml.element("type", nearestType((to - from) * 2 / 3).name);
        } else {
            m_xml.element("type", value->name);
            for (int i = 0; i < value->dots; ++i)
                m_xml.empty("dot");
        }
    }
    if (!accidental.empty() && from == member.onset)
        m_xml.element("accidental", accidental);
    m_xml.element("staff", std::to_string(staff + 1));
    // A chord's beams stand on its first note, as readers look for them.
    if (!inChord && whole)
        writeBeams(group.beams);
    if (tieStop || tieStart) {
        m_xml.open("notations");
        if (tieStop)
            m_xml.empty("tied", {{"type", "stop"}});
        if (tieStart)
            m_xml.empty("tied", {{"type", "start"}});
        m_xml.close();
    }
    m_xml.close();
}

void PartMeasures::writePitch(const Pitch& pitch, std::string_view& accidental) {
    int number = pitch.midiNumber;
    auto step = static_cast<std::size_t>(std::clamp<int>(pitch.letter, 0, 6));
    int alter = pitch.alteration;
    int octave = pitch.octave;
    // The MIDI file clamps a damaged file's far ledger lines into its range; so does the file,
    // spelling the clamped number from C.
    if (number < 0 || number > 127 || octave < 0 || octave > 9) {
        m_warnings.countReplacedValue();
        number = std::clamp(number, 0, 127);
        constexpr std::array<std::size_t, 12> plainStep{0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};
        step = plainStep[static_cast<std::size_t>(number % 12)];
        octave = number / 12 - 1;
        alter = number % 12 - semitoneOfStep[step];
    } else if (pitch.accidentalShown) {
        accidental = alter < 0 ? "flat" : alter > 0 ? "sharp" : "natural";
    }
    m_xml.open("pitch");
    m_xml.element("step", stepNames[step]);
    if (alter != 0)
        m_xml.element("alter", std::to_string(alter));
    m_xml.element("octave", std::to_string(octave));
    m_xml.close();
}

void PartMeasures::writeBeams(const ChordBeams& beams) {
    for (std::size_t level = 0; level < beams.size(); ++level) {
        if (beams[level] != BeamPiece::None)
            m_xml.element("beam", beamValue(beams[level]), {{"number", std::to_string(level + 1)}});
    }
}

void PartMeasures::moveTo(std::int64_t time, std::size_t staff, int voice) {
    if (time < m_position) {
        m_xml.open("backup");
        m_xml.element("duration", std::to_string(m_position - time));
        m_xml.close();
    } else if (time > m_position) {
        m_xml.open("forward");
        m_xml.element("duration", std::to_string(time - m_position));
        m_xml.element("voice", std::to_string(voice));
        m_xml.element("staff", std::to_string(staff + 1));
        m_xml.close();
    }
    m_position = time;
}

int PartMeasures::voiceOf(std::size_t staff, int slot) {
    assert(slot >= 0 && slot < static_cast<int>(voicesPerStaff) && "a staff has four voices");
    return static_cast<int>(voicesPerStaff * staff) + slot + 1;
}
