#include "layout/StaffEngraving.h"

#include "model/Staff.h"
#include "walk/BeamGroups.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

bool hasStem(std::int16_t duration) {
    return duration == 128 || duration == 64 || flagsOf(duration) > 0;
}

constexpr std::array<const char*, 3> flagNames{"EIGHTH", "SIXTEENTH", "THIRTY2"};

/// Where the stem stands beside the heads of its note's x: at the head's right column going
/// up, at its left going down, as in the notes' own pictures.
int stemColumn(int column, bool up) {
    return up ? column + 3 : column - 4;
}

/// Up when the note farthest from the middle line lies below it; a tie goes down, as a note on
/// the middle line does.
bool stemUpFor(int highest, int lowest) {
    return lowest - NoteBase::MiddleLine > NoteBase::MiddleLine - highest;
}

std::int16_t i16(int value) {
    return static_cast<std::int16_t>(value);
}

} // namespace

struct StaffEngraving::StemChord {
    /// The notes, highest first.
    std::vector<const WalkEvent*> notes;
    int column = 0;
    std::int16_t duration = 0;
    bool up = false;
    /// The highest and lowest head, in pixels below the staff's top.
    int highest = 0;
    int lowest = 0;
    /// The last note in list order, which owns the stem, and the last symbol index of all.
    int owner = 0;
    int after = 0;

    [[nodiscard]] static const NoteBase& note(const WalkEvent* event) {
        return static_cast<const NoteBase&>(*event->symbol);
    }
};

StaffEngraving::StaffEngraving(const StaffWalk& walk, const StaffPlace& place, std::int16_t part,
                               std::int16_t staff)
    : m_walk(walk), m_place(place), m_part(part), m_staff(staff), m_heads(walk.events.size()) {
    std::vector<std::optional<StemChord>> chords(walk.chords.size());
    for (std::size_t c = 0; c < walk.chords.size(); ++c) {
        const WalkChord& chord = walk.chords[c];
        StemChord stem;
        stem.column = place.left + chord.x;
        bool uniform = true;
        for (int i = chord.firstEvent; i <= chord.lastEvent; ++i) {
            const WalkEvent& event = walk.events[std::size_t(i)];
            if (event.kind != WalkKind::Note)
                continue;
            if (!stem.notes.empty() && event.symbol->duration() != stem.duration)
                uniform = false;
            stem.duration = event.symbol->duration();
            stem.notes.push_back(&event);
            stem.owner = event.index;
            stem.after = std::max(stem.after, event.index);
        }
        if (!uniform || stem.notes.empty() || !hasStem(stem.duration))
            continue;
        std::ranges::stable_sort(stem.notes, {},
                                 [](const WalkEvent* e) { return StemChord::note(e).y(); });
        stem.highest = StemChord::note(stem.notes.front()).y();
        stem.lowest = StemChord::note(stem.notes.back()).y();
        chords[c] = std::move(stem);
    }

    std::vector<bool> beamed(walk.chords.size(), false);
    for (const BeamGroup& group : beamGroups(walk)) {
        std::vector<StemChord*> members;
        for (const BeamedChord& member : group.chords) {
            beamed[std::size_t(member.chord)] = true;
            members.push_back(&*chords[std::size_t(member.chord)]);
        }
        engraveBeams(members, group);
    }
    for (std::size_t c = 0; c < chords.size(); ++c) {
        if (!chords[c] || beamed[c] || chords[c]->notes.size() < 2)
            continue;
        StemChord& chord = *chords[c];
        engraveChord(chord, std::nullopt);
        addStem(chord, chord.up ? chord.highest - StemLength - 1 : chord.lowest + StemLength + 1);
        const int flags = flagsOf(chord.duration);
        if (flags == 0)
            continue;
        const std::string name =
            std::string("B_") + flagNames[std::size_t(flags - 1)] + (chord.up ? "FLAGUP" : "FLAG");
        Mark& mark = addMark(MarkKind::Picture, chord.owner, chord.after);
        const int top = chord.up ? chord.highest - 15 : chord.lowest - 4;
        mark.points = {{i16(chord.column - 16), i16(place.top + top)}, {32, 20}};
        mark.name = name;
    }
    // Drawn in list order of the symbols they follow, each after its own symbol.
    std::vector<std::size_t> order(m_marks.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        order[k] = k;
    std::ranges::stable_sort(order, {}, [&](std::size_t k) { return m_after[k]; });
    std::vector<Mark> marks;
    std::vector<int> after;
    for (const std::size_t k : order) {
        marks.push_back(std::move(m_marks[k]));
        after.push_back(m_after[k]);
    }
    m_marks = std::move(marks);
    m_after = std::move(after);
}

std::optional<NoteBase::HeadPlace> StaffEngraving::headOf(int index) const {
    if (index < 0 || std::size_t(index) >= m_heads.size())
        return std::nullopt;
    return m_heads[std::size_t(index)];
}

void StaffEngraving::emitAfter(MarkSink& sink, int index) const {
    // Not std::ranges::equal_range: its subrange does not build with clang 14 and GCC 12's
    // library, which the fuzzing build uses.
    const auto [first, last] = std::equal_range(m_after.begin(), m_after.end(), index);
    for (auto k = std::size_t(first - m_after.begin()); k < std::size_t(last - m_after.begin());
         ++k) {
        sink.setOwner(m_marks[k].owner);
        emitMark(sink, m_marks[k]);
    }
}

void StaffEngraving::engraveChord(StemChord& chord, std::optional<bool> up) {
    chord.up = up.value_or(stemUpFor(chord.highest, chord.lowest));
    const std::size_t count = chord.notes.size();
    std::vector<int> shifts(count, 0);
    // A second puts the head beyond the one on the stem's own side: going up the stem from
    // the lowest head, to its right; going down from the highest, to its left.
    const int away = chord.up ? SecondShift : -SecondShift;
    for (std::size_t n = 1; n < count; ++n) {
        const std::size_t here = chord.up ? count - 1 - n : n;
        const std::size_t before = chord.up ? here + 1 : here - 1;
        const int step = std::abs(StemChord::note(chord.notes[here]).y() -
                                  StemChord::note(chord.notes[before]).y());
        if (step == 3 && shifts[before] == 0)
            shifts[here] = away;
    }
    const bool anyRight = std::ranges::any_of(shifts, [](int s) { return s > 0; });
    const bool anyLeft = std::ranges::any_of(shifts, [](int s) { return s < 0; });
    // Accidentals from the highest down, each in the nearest column where none is closer
    // than a fifth; all of them left of a head moved to the stem's left.
    std::vector<std::vector<int>> columns;
    for (std::size_t n = 0; n < count; ++n) {
        const WalkEvent& event = *chord.notes[n];
        NoteBase::HeadPlace place{.shift = shifts[n],
                                  .accidentalShift = 0,
                                  .dotShift = anyRight ? SecondShift - shifts[n] : 0};
        if (event.pitch.accidentalShown) {
            const int y = StemChord::note(&event).y();
            std::size_t column = 0;
            while (column < columns.size() && std::ranges::any_of(columns[column], [&](int other) {
                       return std::abs(other - y) < AccidentalClearance;
                   }))
                ++column;
            if (column == columns.size())
                columns.emplace_back();
            columns[column].push_back(y);
            place.accidentalShift = (anyLeft ? SecondShift : 0) + int(column) * AccidentalColumn;
        }
        m_heads[std::size_t(event.index)] = place;
    }
}

void StaffEngraving::engraveBeams(const std::vector<StemChord*>& chords, const BeamGroup& group) {
    int highest = chords.front()->highest;
    int lowest = chords.front()->lowest;
    int levels = 1;
    for (const BeamedChord& member : group.chords)
        levels = std::max(levels, member.levels);
    for (const StemChord* chord : chords) {
        highest = std::min(highest, chord->highest);
        lowest = std::max(lowest, chord->lowest);
    }
    const bool up = stemUpFor(highest, lowest);
    for (StemChord* chord : chords)
        engraveChord(*chord, up);

    // The beam follows the first and last notes nearest it, gently: half their rise, at most
    // a space; level when a note between reaches beyond both.
    const auto nearest = [&](const StemChord* c) { return up ? c->highest : c->lowest; };
    const int x0 = stemColumn(chords.front()->column, up);
    const int x1 = stemColumn(chords.back()->column, up);
    const int first = nearest(chords.front());
    const int last = nearest(chords.back());
    double rise = std::clamp((last - first) / 2.0, -6.0, 6.0);
    for (std::size_t k = 1; k + 1 < chords.size(); ++k) {
        const int inner = nearest(chords[k]);
        if (up ? inner < std::min(first, last) : inner > std::max(first, last))
            rise = 0;
    }
    if (x1 == x0)
        rise = 0;
    const auto along = [&](int x) { return x1 == x0 ? 0.0 : rise * (x - x0) / (x1 - x0); };
    // Every stem at least its length beyond its note nearest the beam, and reaching the
    // middle line.
    const int length = BeamedStemLength + BeamPitch * (levels - 1);
    const int direction = up ? -1 : 1;
    double offset = up ? 1e9 : -1e9;
    for (const StemChord* chord : chords) {
        const int x = stemColumn(chord->column, up);
        for (const double needed : {double(nearest(chord) + direction * length) - along(x),
                                    double(NoteBase::MiddleLine) - along(x)})
            offset = up ? std::min(offset, needed) : std::max(offset, needed);
    }
    const int edge0 = int(std::lround(offset));
    const int edge1 = int(std::lround(offset + rise));
    const auto edgeAt = [&](int x) {
        return x1 == x0 ? double(edge0) : edge0 + double(edge1 - edge0) * (x - x0) / (x1 - x0);
    };

    for (StemChord* chord : chords)
        addStem(*chord, int(std::lround(edgeAt(stemColumn(chord->column, up)))));
    const int owner = chords.front()->notes.empty() ? 0 : [&] {
        int index = chords.front()->owner;
        for (const WalkEvent* note : chords.front()->notes)
            index = std::min(index, note->index);
        return index;
    }();
    int after = 0;
    for (const StemChord* chord : chords)
        after = std::max(after, chord->after);
    for (std::size_t level = 0; level < BeamLevels; ++level) {
        const double shift = -direction * BeamPitch * double(level);
        for (std::size_t k = 0; k < chords.size(); ++k) {
            const BeamPiece piece = group.chords[k].pieces[level];
            const int x = stemColumn(chords[k]->column, up);
            switch (piece) {
            case BeamPiece::None:
            case BeamPiece::Continue:
            case BeamPiece::End:
                break;
            case BeamPiece::Begin: {
                std::size_t end = k + 1;
                while (group.chords[end].pieces[level] != BeamPiece::End)
                    ++end;
                const int xEnd = stemColumn(chords[end]->column, up);
                addBeam(owner, after, x, edgeAt(x) + shift, xEnd + 1, edgeAt(xEnd) + shift, up);
                break;
            }
            case BeamPiece::ForwardHook:
                addBeam(owner, after, x, edgeAt(x) + shift, x + HookLength,
                        edgeAt(x + HookLength) + shift, up);
                break;
            case BeamPiece::BackwardHook:
                addBeam(owner, after, x + 1 - HookLength, edgeAt(x + 1 - HookLength) + shift, x + 1,
                        edgeAt(x) + shift, up);
                break;
            }
        }
    }
}

void StaffEngraving::addStem(const StemChord& chord, int tipY) {
    // From the head farthest from the tip to the tip, the tip's own row left out: one column
    // filled, as wide as the pictures' stems on every device, where a line would be one
    // printer dot.
    Mark& mark = addMark(MarkKind::Polygon, chord.owner, chord.after);
    const int x = stemColumn(chord.column, chord.up);
    const int from = m_place.top + (chord.up ? chord.lowest : chord.highest);
    const int to = m_place.top + tipY;
    const int top = std::min(from, to + 1);
    const int bottom = std::max(from + 1, to);
    mark.points = {{i16(x), i16(top)},
                   {i16(x + 1), i16(top)},
                   {i16(x + 1), i16(bottom)},
                   {i16(x), i16(bottom)}};
}

void StaffEngraving::addBeam(int owner, int after, int x1, double y1, int x2, double y2, bool up) {
    // The outer edge at y: a beam above its notes hangs below it, one below them sits on it.
    const int top1 = int(std::lround(y1)) - (up ? 0 : BeamThickness);
    const int top2 = int(std::lround(y2)) - (up ? 0 : BeamThickness);
    Mark& mark = addMark(MarkKind::Polygon, owner, after);
    const int top = m_place.top;
    mark.points = {{i16(x1), i16(top + top1)},
                   {i16(x2), i16(top + top2)},
                   {i16(x2), i16(top + top2 + BeamThickness)},
                   {i16(x1), i16(top + top1 + BeamThickness)}};
}

Mark& StaffEngraving::addMark(MarkKind kind, int owner, int after) {
    Mark& mark = m_marks.emplace_back();
    mark.kind = kind;
    mark.owner =
        SymbolRef{.part = m_part, .staff = m_staff, .list = SymbolList::Point, .index = owner};
    m_after.push_back(after);
    return mark;
}
