#include "layout/Reformat.h"

#include "layout/Spacing.h"
#include "layout/SymbolRoom.h"
#include "model/Melody.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/ContinuousObject.h"
#include "symbols/NotesAndRests.h"
#include "symbols/PointObject.h"
#include "walk/PartWalker.h"

#include <algorithm>
#include <compare>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <utility>

namespace {

/// What stands at one onset of a line, in this order: bar lines, a change of clef or key, time
/// signatures, then the chord with the dynamics and texts that stand with it.
enum class Column : std::uint8_t { Bar, Clef, Beat, Sound };

/// A column of the score: an onset, what stands there, and which of the chords at that onset of
/// a line (only notes of no length share an onset on a staff).
struct Key {
    std::int64_t onset = 0;
    Column column = Column::Sound;
    int ordinal = 0;

    auto operator<=>(const Key&) const = default;
};

/// Where a taken symbol goes.
enum class Role : std::uint8_t { Column, StartBar };

struct Item {
    int line = 0;
    /// Where the symbol stood, or for a symbol Reformat made (-1) its index among those.
    int oldStaff = 0;
    int index = 0;
    Key key;
    Role role = Role::Column;
    /// Walk order within the line, which keeps chord members and marks in their order.
    int order = 0;
    /// Drawn on the staff, so its marks need room; dynamics and hairpins stand below it.
    bool onStaff = false;
    /// The x it gets.
    int x = 0;
    /// A bar line at a break, which closes the system before the break.
    bool closesSystem = false;
    /// A clef at a break, where the system has its own.
    bool dropped = false;
};

struct Hairpin {
    int line = 0;
    int oldStaff = 0;
    int index = 0;
    std::int64_t start = 0;
    std::int64_t end = 0;
};

struct Chord {
    std::int64_t onset = 0;
    std::int64_t end = 0;
    int ordinal = 0;
};

struct ContextAt {
    std::int64_t onset = 0;
    bool sounds = false;
    WalkContext context;
    /// For a note or rest, its column and its item's order.
    Key key;
    int order = 0;
};

struct Line {
    int part = 0;
    int staffInSystem = 0;
    std::vector<Chord> chords;
    /// The clef and key in force at each note and rest, in time order, and at every symbol,
    /// sorted by onset.
    std::vector<ContextAt> sounds;
    std::vector<ContextAt> contexts;
};

/// The part of a column's room on one line.
struct Extent {
    int line = 0;
    int left = 0;
    int right = 0;
};

struct ColumnInfo {
    Key key;
    int firstExtent = 0;
    int extentCount = 0;
    /// The room after a bar line or time signature; a chord's follows from the time to the next
    /// onset.
    int space = 0;
    /// The next greater onset of any column, or none.
    std::int64_t nextOnset = std::numeric_limits<std::int64_t>::max();
    int x = 0;
};

/// One system of the result: the time it covers and its columns.
struct Segment {
    std::int64_t start = 0;
    std::int64_t end = 0;
    int firstColumn = 0;
    int endColumn = 0;
    int width = 0;
    /// The x where its time ends, for the hairpins.
    int endX = 0;
};

/// An open interval of times at which no system may break.
struct Interval {
    std::int64_t low = 0;
    std::int64_t high = 0;
};

/// The alteration that a key signature of `fifths` gives the letter (0 C to 6 B).
int keyAlteration(int letter, int fifths) {
    constexpr std::array<int, 7> sharpOrder{3, 0, 4, 1, 5, 2, 6};
    const int count = std::min(std::abs(fifths), 7);
    for (int i = 0; i < count; ++i) {
        const int altered =
            fifths > 0 ? sharpOrder[std::size_t(i)] : sharpOrder[std::size_t(6 - i)];
        if (altered == letter)
            return fifths > 0 ? 1 : -1;
    }
    return 0;
}

bool sameClefAndKey(const WalkContext& a, const WalkContext& b) {
    return a.clefKind == b.clefKind && a.fifths == b.fifths;
}

std::int16_t clampX(long x) {
    return static_cast<std::int16_t>(std::clamp<long>(x, std::numeric_limits<std::int16_t>::min(),
                                                      std::numeric_limits<std::int16_t>::max()));
}

/// Where a bar line that closes a system of `width` stands: its lines end on the system's
/// closing line.
int closingX(const PointObject& symbol, int width) {
    const auto* bar = dynamic_cast<const Bar*>(&symbol);
    if (bar == nullptr)
        return width - 1;
    switch (bar->barKind()) {
    case Bar::DoubleBar:
        return width - 3;
    case Bar::EndBar:
        return width - 2;
    default:
        return width - 1;
    }
}

std::unique_ptr<Clef> clefFor(const WalkContext& context) {
    const auto count = static_cast<std::int16_t>(std::min(std::abs(context.fifths), 7));
    const std::int16_t type = context.fifths > 0   ? Clef::Sharps
                              : context.fifths < 0 ? Clef::Flats
                                                   : 0;
    return std::make_unique<Clef>(context.clefKind, type, count);
}

class Reformatter {
  public:
    Reformatter(Melody& melody, std::vector<int> parts)
        : m_melody(melody), m_parts(std::move(parts)),
          m_columnWidth(std::max<int>(1, melody.objectWidth())),
          m_gap(std::max(2, m_columnWidth / 5)) {}

    void run() {
        walk();
        makeClefsAndBars();
        findBreaks();
        buildColumns();
        chooseSystems();
        rebuild();
    }

  private:
    void walk();
    void walkStaff(const StaffWalk& staff, int lineIndex);
    /// The clefs where the clef or key changes between two notes, and the bar lines where two
    /// systems of the page may come to share one.
    void makeClefsAndBars();
    void makeItem(int line, Key key, std::unique_ptr<PointObject> symbol, int order = 0);
    /// Rests that fill the time from `from` to `to` on the line.
    void fillWithRests(int line, std::int64_t from, std::int64_t to);
    [[nodiscard]] const PointObject& symbolOf(const Item& item) const;
    void findBreaks();
    [[nodiscard]] bool forbidden(std::int64_t t) const;
    void buildColumns();
    void chooseSystems();
    /// Columns [first, end) of a system from start to end placed from the left, their x set; the
    /// width they need.
    int place(const Segment& segment);
    [[nodiscard]] int placedWidth(std::int64_t start, std::int64_t end, int width);
    [[nodiscard]] Segment segmentOf(std::int64_t start, std::int64_t end, int width) const;
    void spread(Segment& segment, int natural, bool last);
    [[nodiscard]] int systemWidth(int system) const;
    [[nodiscard]] WalkContext contextOf(int line, const Segment& segment) const;
    [[nodiscard]] const SymbolRoom& clefRoom(const WalkContext& context);
    [[nodiscard]] int segmentAt(std::int64_t onset) const;
    /// The system an item goes to: a bar line at a break closes the system before it.
    [[nodiscard]] int segmentOf(const Item& item) const;
    [[nodiscard]] int xAt(int segment, std::int64_t time) const;
    void rebuild();
    void rebuildPart(int partSlot);

    Melody& m_melody;
    std::vector<int> m_parts;
    const int m_columnWidth;
    const int m_gap;
    std::vector<int> m_lineBase;
    std::vector<Line> m_lines;
    std::vector<Item> m_items;
    std::vector<std::unique_ptr<PointObject>> m_made;
    std::vector<Hairpin> m_hairpins;
    /// Where the page's systems started, in any part and in each.
    std::vector<std::int64_t> m_systemStarts;
    std::vector<std::vector<std::int64_t>> m_partSystemStarts;
    std::vector<std::int64_t> m_required;
    std::vector<Interval> m_forbidden;
    std::vector<std::int64_t> m_forbiddenHigh;
    std::vector<std::int64_t> m_boundaries;
    std::vector<std::int64_t> m_fine;
    std::int64_t m_end = 0;
    std::vector<ColumnInfo> m_columns;
    std::vector<Extent> m_extents;
    std::vector<Segment> m_segments;
    std::vector<int> m_lastRight;
    std::map<std::pair<int, int>, SymbolRoom> m_clefRooms;
    std::map<std::pair<int, int>, int> m_clefSpaces;
};

void Reformatter::walk() {
    std::vector<int> kept;
    // A part without symbols has nothing to respace, and keeps its empty staves.
    const auto holdsSymbols = [](const Part& part) {
        return std::any_of(part.staves().begin(), part.staves().end(), [](const Staff& staff) {
            return !staff.pointObjects().isEmpty() || !staff.continuousObjects().isEmpty();
        });
    };
    for (const int p : m_parts)
        if (p >= 0 && p < m_melody.parts().count() && holdsSymbols(m_melody.parts().at(p)))
            kept.push_back(p);
    m_parts = kept;
    for (std::size_t q = 0; q < m_parts.size(); ++q) {
        const Part& part = m_melody.parts().at(m_parts[q]);
        const int m = std::max<int>(1, part.multiplicity());
        m_lineBase.push_back(static_cast<int>(m_lines.size()));
        m_partSystemStarts.emplace_back();
        for (int k = 0; k < m; ++k)
            m_lines.push_back({.part = static_cast<int>(q),
                               .staffInSystem = k,
                               .chords = {},
                               .sounds = {},
                               .contexts = {}});
        PartWalker walker(part);
        SystemWalk system;
        while (walker.next(system)) {
            if (system.index > 0) {
                m_systemStarts.push_back(system.start);
                m_partSystemStarts.back().push_back(system.start);
            }
            for (const StaffWalk& staff : system.staves)
                walkStaff(staff, m_lineBase.back() + staff.staffInSystem);
            m_end = std::max(m_end, system.end);
        }
    }
}

void Reformatter::walkStaff(const StaffWalk& staff, int lineIndex) {
    Line& line = m_lines[std::size_t(lineIndex)];
    const int chordBase = static_cast<int>(line.chords.size());
    // The accidentals held in the bar so far, by line or space: where each was set.
    std::map<std::pair<int, int>, std::int64_t> held;
    int barsAt = 0;
    int beatsAt = 0;
    std::int64_t countedAt = -1;
    for (std::size_t e = 0; e < staff.events.size(); ++e) {
        const WalkEvent& event = staff.events[e];
        if (event.onset != countedAt) {
            countedAt = event.onset;
            barsAt = 0;
            beatsAt = 0;
        }
        m_end = std::max(m_end, event.onset);
        line.contexts.push_back({event.onset, event.chord >= 0, event.context, {}, 0});
        Item item;
        item.line = lineIndex;
        item.oldStaff = staff.staff;
        item.index = event.index;
        // Even, so that a clef made between two of them can go between.
        item.order = 2 * static_cast<int>(m_items.size());
        item.onStaff = event.symbol->staffClass() == 0;
        switch (event.kind) {
        case WalkKind::Clef:
            // Every system gets a clef of its own, and one is made where the clef or key
            // changes.
            continue;
        case WalkKind::Note:
        case WalkKind::Rest: {
            const int chordIndex = chordBase + event.chord;
            if (chordIndex >= static_cast<int>(line.chords.size())) {
                const WalkChord& chord = staff.chords[std::size_t(event.chord)];
                const bool sharesOnset =
                    !line.chords.empty() && line.chords.back().onset == chord.onset;
                line.chords.push_back(
                    {chord.onset, chord.end, sharesOnset ? line.chords.back().ordinal + 1 : 0});
            }
            item.key = {event.onset, Column::Sound, line.chords[std::size_t(chordIndex)].ordinal};
            line.sounds.push_back({event.onset, true, event.context, item.key, item.order});
            if (event.kind == WalkKind::Note) {
                const auto place = std::pair<int, int>(event.pitch.letter, event.pitch.octave);
                if (event.pitch.accidentalShown)
                    held[place] = event.onset;
                else if (event.pitch.alteration !=
                         keyAlteration(event.pitch.letter, event.context.fifths))
                    if (const auto found = held.find(place); found != held.end())
                        m_forbidden.push_back({found->second, event.onset + 1});
            }
            break;
        }
        case WalkKind::Bar: {
            held.clear();
            // A bar line among the notes of a chord ends the accidentals of those before it
            // only; it stays among them.
            if (!staff.chords.empty()) {
                const auto chord =
                    std::find_if(staff.chords.rbegin(), staff.chords.rend(),
                                 [&](const WalkChord& c) { return c.firstEvent < int(e); });
                if (chord != staff.chords.rend() && chord->x == event.x &&
                    chord->lastEvent > int(e)) {
                    const Chord& line_chord =
                        line.chords[std::size_t(chordBase + (staff.chords.rend() - chord - 1))];
                    item.key = {line_chord.onset, Column::Sound, line_chord.ordinal};
                    break;
                }
            }
            const auto* bar = dynamic_cast<const Bar*>(event.symbol);
            if (bar != nullptr && bar->barKind() == Bar::StartBar) {
                item.role = Role::StartBar;
                m_required.push_back(event.onset);
            } else if (bar != nullptr && bar->barKind() == Bar::EndBar) {
                m_required.push_back(event.onset);
            }
            m_boundaries.push_back(event.onset);
            item.key = {event.onset, Column::Bar, barsAt++};
            break;
        }
        case WalkKind::Beat:
            item.key = {event.onset, Column::Beat, beatsAt++};
            break;
        case WalkKind::Dynamic:
        case WalkKind::Text:
        case WalkKind::Silent:
        case WalkKind::Unknown: {
            // With the chord at its x, or else with the next chord at the time it stands at.
            const bool atChord =
                static_cast<int>(line.chords.size()) > chordBase && staff.chords.size() > 0 &&
                line.chords.back().onset == event.onset &&
                staff.chords[std::size_t(int(line.chords.size()) - 1 - chordBase)].x == event.x;
            int ordinal = 0;
            if (!line.chords.empty() && line.chords.back().onset == event.onset)
                ordinal = atChord ? line.chords.back().ordinal : line.chords.back().ordinal + 1;
            item.key = {event.onset, Column::Sound, ordinal};
            break;
        }
        }
        m_items.push_back(item);
    }
    const auto& hairpins = staff.source->continuousObjects();
    for (int i = 0; i < hairpins.count(); ++i) {
        const ContinuousObject& hairpin = hairpins.at(i);
        m_hairpins.push_back({lineIndex, staff.staff, i, staff.timeAt(hairpin.xStart()),
                              staff.timeAt(hairpin.xEnd())});
    }
}

void Reformatter::makeItem(int line, Key key, std::unique_ptr<PointObject> symbol, int order) {
    Item item;
    item.line = line;
    item.oldStaff = -1;
    item.index = static_cast<int>(m_made.size());
    item.key = key;
    item.order = order;
    item.onStaff = true;
    m_items.push_back(item);
    m_made.push_back(std::move(symbol));
}

const PointObject& Reformatter::symbolOf(const Item& item) const {
    if (item.oldStaff < 0)
        return *m_made[std::size_t(item.index)];
    const Part& part =
        m_melody.parts().at(m_parts[std::size_t(m_lines[std::size_t(item.line)].part)]);
    return part.staves().at(item.oldStaff).pointObjects().at(item.index);
}

void Reformatter::fillWithRests(int line, std::int64_t from, std::int64_t to) {
    // Whole notes down to 128ths, each 1 1/2 times its length in ticks as the walk counts them,
    // then the shortest lengths for what a damaged file's odd lengths leave.
    std::vector<Chord> rests;
    for (std::int16_t duration = 256; from < to && duration >= 1;) {
        const std::int64_t ticks = duration + duration / 2;
        if (from + ticks > to) {
            duration = static_cast<std::int16_t>(duration / 2);
            continue;
        }
        makeItem(line, {from, Column::Sound, 0},
                 std::make_unique<Rest>(std::int16_t(0), duration, 0));
        rests.push_back({from, from + ticks, 0});
        from += ticks;
    }
    std::vector<Chord>& chords = m_lines[std::size_t(line)].chords;
    chords.insert(chords.end(), rests.begin(), rests.end());
}

void Reformatter::makeClefsAndBars() {
    // A staff that ended before the others of its system, or started later, is filled with
    // rests, so that each line runs on in time and may be broken where the others are.
    for (std::size_t l = 0; l < m_lines.size(); ++l) {
        std::vector<std::pair<std::int64_t, std::int64_t>> gaps;
        std::int64_t reached = 0;
        for (const Chord& chord : m_lines[l].chords) {
            if (chord.onset > reached)
                gaps.emplace_back(reached, chord.onset);
            reached = std::max(reached, chord.end);
        }
        for (const auto& [from, to] : gaps)
            fillWithRests(static_cast<int>(l), from, to);
        std::stable_sort(m_lines[l].chords.begin(), m_lines[l].chords.end(),
                         [](const Chord& a, const Chord& b) { return a.onset < b.onset; });
    }
    for (std::size_t l = 0; l < m_lines.size(); ++l) {
        const Line& line = m_lines[l];
        for (std::size_t i = 1; i < line.sounds.size(); ++i) {
            const ContextAt& before = line.sounds[i - 1];
            const ContextAt& at = line.sounds[i];
            if (sameClefAndKey(before.context, at.context))
                continue;
            // Before the chord, or among its notes when it changes there.
            const Key key = before.key == at.key ? at.key : Key{at.onset, Column::Clef, 0};
            makeItem(static_cast<int>(l), key, clefFor(at.context), at.order - 1);
        }
    }
    std::set<std::pair<int, std::int64_t>> bars;
    for (const Item& item : m_items)
        if (item.key.column == Column::Bar && item.role == Role::Column)
            bars.emplace(item.line, item.key.onset);
    // The page closed its systems with a line, which reads as a bar line and ends accidentals.
    for (std::size_t q = 0; q < m_parts.size(); ++q)
        for (const std::int64_t start : m_partSystemStarts[q]) {
            if (start <= 0 || start >= m_end)
                continue;
            const int lines = std::max<int>(1, m_melody.parts().at(m_parts[q]).multiplicity());
            for (int k = 0; k < lines; ++k) {
                const int line = m_lineBase[q] + k;
                if (bars.emplace(line, start).second)
                    makeItem(line, {start, Column::Bar, 0},
                             std::make_unique<Bar>(std::int16_t(0), Bar::SingleBar));
            }
        }
}

void Reformatter::findBreaks() {
    for (Line& line : m_lines)
        std::stable_sort(line.contexts.begin(), line.contexts.end(),
                         [](const ContextAt& a, const ContextAt& b) { return a.onset < b.onset; });
    for (const Line& line : m_lines) {
        for (const Chord& chord : line.chords) {
            if (chord.end > chord.onset + 1)
                m_forbidden.push_back({chord.onset, chord.end});
            m_end = std::max(m_end, chord.end);
        }
        for (const Chord& chord : line.chords)
            m_fine.push_back(chord.onset);
    }
    std::sort(m_forbidden.begin(), m_forbidden.end(),
              [](const Interval& a, const Interval& b) { return a.low < b.low; });
    std::int64_t highest = std::numeric_limits<std::int64_t>::min();
    for (const Interval& interval : m_forbidden) {
        highest = std::max(highest, interval.high);
        m_forbiddenHigh.push_back(highest);
    }
    const auto usable = [&](std::vector<std::int64_t>& times) {
        std::sort(times.begin(), times.end());
        times.erase(std::unique(times.begin(), times.end()), times.end());
        std::erase_if(times, [&](std::int64_t t) { return t <= 0 || t >= m_end || forbidden(t); });
    };
    m_boundaries.insert(m_boundaries.end(), m_systemStarts.begin(), m_systemStarts.end());
    m_boundaries.insert(m_boundaries.end(), m_required.begin(), m_required.end());
    usable(m_boundaries);
    usable(m_required);
    m_fine.insert(m_fine.end(), m_boundaries.begin(), m_boundaries.end());
    usable(m_fine);
    // The bar lines at the very end close the last system.
    for (Item& item : m_items)
        if (item.key.column == Column::Bar && item.key.onset >= m_end &&
            item.role == Role::Column) {
            item.key.onset = m_end + 1;
            item.closesSystem = true;
        }
}

bool Reformatter::forbidden(std::int64_t t) const {
    const auto after =
        std::partition_point(m_forbidden.begin(), m_forbidden.end(),
                             [&](const Interval& interval) { return interval.low < t; });
    if (after == m_forbidden.begin())
        return false;
    return m_forbiddenHigh[std::size_t(after - m_forbidden.begin() - 1)] > t;
}

void Reformatter::buildColumns() {
    std::sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) {
        return std::tie(a.key, a.line, a.order) < std::tie(b.key, b.line, b.order);
    });
    std::map<int, Extent> lineExtents;
    const auto close = [&] {
        ColumnInfo& column = m_columns.back();
        column.firstExtent = static_cast<int>(m_extents.size());
        column.extentCount = static_cast<int>(lineExtents.size());
        for (const auto& [line, extent] : lineExtents)
            m_extents.push_back(extent);
        lineExtents.clear();
    };
    for (Item& item : m_items) {
        if (item.role == Role::StartBar)
            continue;
        if (m_columns.empty() || m_columns.back().key != item.key) {
            if (!m_columns.empty())
                close();
            m_columns.push_back({.key = item.key});
        }
        ColumnInfo& column = m_columns.back();
        const PointObject& symbol = symbolOf(item);
        // A clef's own room counts from the staff's start; one within the staff needs its marks'.
        if (item.key.column == Column::Clef)
            column.space = m_columnWidth;
        else if (item.key.column != Column::Sound)
            column.space = std::max(column.space, symbolSpace(symbol, m_melody));
        if (!item.onStaff)
            continue;
        const SymbolRoom room = roomOf(symbol);
        auto [found, added] =
            lineExtents.try_emplace(item.line, Extent{item.line, room.left, room.right});
        if (!added) {
            found->second.left = std::min(found->second.left, room.left);
            found->second.right = std::max(found->second.right, room.right);
        }
    }
    if (!m_columns.empty())
        close();
    std::int64_t next = std::numeric_limits<std::int64_t>::max();
    for (std::size_t c = m_columns.size(); c-- > 0;) {
        m_columns[c].nextOnset = next;
        if (c == 0 || m_columns[c - 1].key.onset != m_columns[c].key.onset)
            next = m_columns[c].key.onset;
    }
}

Segment Reformatter::segmentOf(std::int64_t start, std::int64_t end, int width) const {
    const auto from = [&](const Key& key) {
        return static_cast<int>(
            std::partition_point(m_columns.begin(), m_columns.end(),
                                 [&](const ColumnInfo& column) { return column.key < key; }) -
            m_columns.begin());
    };
    // Bar lines at a system's break close the system before it.
    const std::int64_t last = end >= m_end ? m_end + 1 : end;
    return {.start = start,
            .end = end,
            .firstColumn = from({start, start > 0 ? Column::Beat : Column::Bar, 0}),
            .endColumn = from({last, Column::Bar, 0}),
            .width = width};
}

const SymbolRoom& Reformatter::clefRoom(const WalkContext& context) {
    const auto key = std::pair<int, int>(context.clefKind, context.fifths);
    if (const auto found = m_clefRooms.find(key); found != m_clefRooms.end())
        return found->second;
    const std::unique_ptr<Clef> clef = clefFor(context);
    m_clefSpaces[key] = clef->horizontalSpace(m_melody);
    return m_clefRooms.emplace(key, roomOf(*clef)).first->second;
}

WalkContext Reformatter::contextOf(int lineIndex, const Segment& segment) const {
    const Line& line = m_lines[std::size_t(lineIndex)];
    const auto byOnset = [](const ContextAt& at, std::int64_t onset) { return at.onset < onset; };
    const auto sound =
        std::lower_bound(line.sounds.begin(), line.sounds.end(), segment.start, byOnset);
    if (sound != line.sounds.end() && sound->onset < std::max(segment.end, segment.start + 1))
        return sound->context;
    if (line.contexts.empty())
        return {};
    const auto after = std::lower_bound(line.contexts.begin(), line.contexts.end(),
                                        std::max(segment.end, segment.start + 1), byOnset);
    if (after == line.contexts.begin())
        return line.contexts.front().context;
    return std::prev(after)->context;
}

int Reformatter::place(const Segment& segment) {
    m_lastRight.assign(m_lines.size(), 0);
    int firstX = 0;
    for (std::size_t line = 0; line < m_lines.size(); ++line) {
        const WalkContext context = contextOf(static_cast<int>(line), segment);
        m_lastRight[line] = Clef::FixedX + clefRoom(context).right;
        firstX = std::max(firstX, m_clefSpaces[{context.clefKind, context.fifths}]);
    }
    int x = firstX;
    int space = 0;
    int right = firstX;
    for (int c = segment.firstColumn; c < segment.endColumn; ++c) {
        ColumnInfo& column = m_columns[std::size_t(c)];
        if (c > segment.firstColumn)
            x += space;
        for (int e = column.firstExtent; e < column.firstExtent + column.extentCount; ++e) {
            const Extent& extent = m_extents[std::size_t(e)];
            x = std::max(x, m_lastRight[std::size_t(extent.line)] + m_gap - extent.left);
        }
        column.x = x;
        right = x;
        for (int e = column.firstExtent; e < column.firstExtent + column.extentCount; ++e) {
            const Extent& extent = m_extents[std::size_t(e)];
            m_lastRight[std::size_t(extent.line)] = x + extent.right;
            right = std::max(right, x + extent.right + m_gap);
        }
        if (column.key.column == Column::Sound) {
            const std::int64_t elapsed = std::min(column.nextOnset, segment.end) - column.key.onset;
            // Ticks are 96 a quarter, the symbols' durations 64.
            const auto duration = static_cast<std::int16_t>(std::clamp<std::int64_t>(
                (elapsed * 2 + 1) / 3, 1, std::numeric_limits<std::int16_t>::max()));
            space = elapsed > 0 ? noteSpace(duration, 0, static_cast<std::int16_t>(m_columnWidth))
                                : m_columnWidth;
        } else {
            space = std::max(column.space, 1);
        }
    }
    if (segment.endColumn > segment.firstColumn)
        right = std::max(right, x + space);
    return right;
}

int Reformatter::placedWidth(std::int64_t start, std::int64_t end, int width) {
    return place(segmentOf(start, end, width));
}

void Reformatter::spread(Segment& segment, int natural, bool last) {
    if (segment.endColumn == segment.firstColumn) {
        segment.endX = segment.width;
        return;
    }
    const int firstX = m_columns[std::size_t(segment.firstColumn)].x;
    const int room = segment.width - firstX;
    const int used = natural - firstX;
    // A short last system keeps its natural spacing, as engravers leave a last line.
    const bool stretch = used < room && !(last && used * 2 < room);
    if (used <= 0 || room <= 0 || (used < room && !stretch)) {
        segment.endX = natural;
        return;
    }
    int previous = std::numeric_limits<int>::min();
    for (int c = segment.firstColumn; c < segment.endColumn; ++c) {
        ColumnInfo& column = m_columns[std::size_t(c)];
        const long scaled = firstX + (long(column.x - firstX) * room + used / 2) / used;
        column.x = std::max<int>(static_cast<int>(scaled), previous + 1);
        previous = column.x;
    }
    segment.endX = segment.width;
}

int Reformatter::systemWidth(int system) const {
    if (m_parts.size() == 1) {
        const Part& part = m_melody.parts().at(m_parts.front());
        const int first = system * std::max<int>(1, part.multiplicity());
        if (first < part.staves().count())
            return part.staves().at(first).width();
    }
    return m_melody.staffWidth();
}

void Reformatter::chooseSystems() {
    std::int64_t start = 0;
    std::size_t nextBoundary = 0;
    do {
        const int width = systemWidth(static_cast<int>(m_segments.size()));
        while (nextBoundary < m_boundaries.size() && m_boundaries[nextBoundary] <= start)
            ++nextBoundary;
        std::int64_t end = -1;
        for (std::size_t b = nextBoundary; b <= m_boundaries.size(); ++b) {
            const std::int64_t candidate = b < m_boundaries.size() ? m_boundaries[b] : m_end;
            if (placedWidth(start, candidate, width) > width)
                break;
            end = candidate;
            if (std::binary_search(m_required.begin(), m_required.end(), candidate))
                break;
        }
        if (end < 0) {
            // A measure wider than the staff: broken at the last chord that still fits, or after
            // its first chord when none does.
            const std::int64_t limit =
                nextBoundary < m_boundaries.size() ? m_boundaries[nextBoundary] : m_end;
            auto fine = std::upper_bound(m_fine.begin(), m_fine.end(), start);
            end = fine != m_fine.end() && *fine < limit ? *fine : limit;
            for (; fine != m_fine.end() && *fine < limit; ++fine) {
                if (placedWidth(start, *fine, width) > width)
                    break;
                end = *fine;
            }
        }
        Segment segment = segmentOf(start, end, width);
        m_segments.push_back(segment);
        start = end;
    } while (start < m_end);
    for (std::size_t s = 0; s < m_segments.size(); ++s) {
        Segment& segment = m_segments[s];
        const int natural = place(segment);
        spread(segment, natural, s + 1 == m_segments.size());
    }
}

int Reformatter::segmentAt(std::int64_t onset) const {
    const auto after =
        std::partition_point(m_segments.begin() + 1, m_segments.end(),
                             [&](const Segment& segment) { return segment.start <= onset; });
    return static_cast<int>(after - m_segments.begin()) - 1;
}

int Reformatter::segmentOf(const Item& item) const {
    const int s = segmentAt(item.key.onset);
    if (s > 0 && item.key.column == Column::Bar && item.role == Role::Column &&
        m_segments[std::size_t(s)].start == item.key.onset)
        return s - 1;
    return s;
}

int Reformatter::xAt(int s, std::int64_t time) const {
    const Segment& segment = m_segments[std::size_t(s)];
    std::int64_t fromTime = segment.start;
    int fromX = -1;
    for (int c = segment.firstColumn; c < segment.endColumn; ++c) {
        const ColumnInfo& column = m_columns[std::size_t(c)];
        if (column.key.column != Column::Sound)
            continue;
        if (fromX < 0)
            fromX = column.x;
        if (column.key.onset >= time) {
            if (column.key.onset == fromTime)
                return column.x;
            return fromX + static_cast<int>((time - fromTime) * (column.x - fromX) /
                                            (column.key.onset - fromTime));
        }
        fromTime = column.key.onset;
        fromX = column.x;
    }
    if (fromX < 0)
        return segment.endX;
    if (segment.end <= fromTime)
        return fromX;
    const std::int64_t clamped = std::min(time, segment.end);
    return fromX + static_cast<int>((clamped - fromTime) * (segment.endX - fromX) /
                                    (segment.end - fromTime));
}

void Reformatter::rebuild() {
    if (m_parts.empty())
        return;
    // Where each column's symbols go, and the bar lines at a break, at the end of the system.
    for (Item& item : m_items) {
        if (item.role == Role::StartBar) {
            item.x = 0;
            continue;
        }
        const Segment& segment = m_segments[std::size_t(segmentOf(item))];
        const auto column = std::lower_bound(
            m_columns.begin() + segment.firstColumn, m_columns.begin() + segment.endColumn,
            item.key, [](const ColumnInfo& info, const Key& key) { return info.key < key; });
        if (column == m_columns.begin() + segment.endColumn || column->key != item.key) {
            // A bar line at a break closes the system before it; a change of clef there is the
            // next system's own clef.
            item.closesSystem = item.key.column == Column::Bar;
            item.dropped = item.key.column == Column::Clef;
            item.x = segment.width;
            continue;
        }
        item.x = column->x;
    }
    for (std::size_t q = 0; q < m_parts.size(); ++q)
        rebuildPart(static_cast<int>(q));
}

void Reformatter::rebuildPart(int slot) {
    Part& part = m_melody.parts().at(m_parts[std::size_t(slot)]);
    const int m = std::max<int>(1, part.multiplicity());
    ObjectList<Staff>& staves = part.staves();
    // Take every symbol off the old staves, in list order.
    std::vector<std::vector<std::unique_ptr<PointObject>>> points(std::size_t(staves.count()));
    std::vector<std::vector<std::unique_ptr<ContinuousObject>>> spans(std::size_t(staves.count()));
    for (int i = 0; i < staves.count(); ++i) {
        auto& list = staves.at(i).pointObjects();
        while (!list.isEmpty())
            points[std::size_t(i)].push_back(list.detachAt(list.count() - 1));
        std::reverse(points[std::size_t(i)].begin(), points[std::size_t(i)].end());
        auto& continuous = staves.at(i).continuousObjects();
        while (!continuous.isEmpty())
            spans[std::size_t(i)].push_back(continuous.detachAt(continuous.count() - 1));
        std::reverse(spans[std::size_t(i)].begin(), spans[std::size_t(i)].end());
    }
    const int firstLine = m_lineBase[std::size_t(slot)];
    // The systems up to the last that holds any of the part's symbols.
    int systems = 1;
    for (const Item& item : m_items)
        if (m_lines[std::size_t(item.line)].part == slot)
            systems = std::max(systems, segmentOf(item) + 1);
    const std::int16_t spacing = m_melody.pixelsPerStaff();
    while (staves.count() > systems * m)
        staves.removeAt(staves.count() - 1);
    while (staves.count() < systems * m) {
        const int count = staves.count();
        const auto top =
            static_cast<std::int16_t>(count == 0 ? spacing : staves.at(count - 1).top() + spacing);
        staves.append(std::make_unique<Staff>(top, m_melody.staffWidth()));
    }
    struct Placed {
        int x = 0;
        int order = 0;
        std::unique_ptr<PointObject> symbol;
    };
    std::vector<std::vector<Placed>> placed(std::size_t(staves.count()));
    for (int s = 0; s < systems; ++s)
        for (int k = 0; k < m; ++k) {
            const int staff = s * m + k;
            if (m_parts.size() > 1)
                staves.at(staff).setWidth(
                    static_cast<std::int16_t>(m_segments[std::size_t(s)].width));
            placed[std::size_t(staff)].push_back(
                {Clef::FixedX, -1, clefFor(contextOf(firstLine + k, m_segments[std::size_t(s)]))});
        }
    for (Item& item : m_items) {
        const Line& line = m_lines[std::size_t(item.line)];
        if (line.part != slot)
            continue;
        const int staff = segmentOf(item) * m + line.staffInSystem;
        std::unique_ptr<PointObject> symbol =
            item.oldStaff < 0
                ? std::move(m_made[std::size_t(item.index)])
                : std::move(points[std::size_t(item.oldStaff)][std::size_t(item.index)]);
        if (item.dropped)
            continue;
        if (item.closesSystem)
            item.x = closingX(*symbol, item.x);
        symbol->moveBy(static_cast<std::int16_t>(clampX(item.x) - symbol->x()));
        placed[std::size_t(staff)].push_back({item.x, item.order, std::move(symbol)});
    }
    for (int staff = 0; staff < staves.count(); ++staff) {
        auto& list = placed[std::size_t(staff)];
        std::stable_sort(list.begin(), list.end(), [](const Placed& a, const Placed& b) {
            return std::pair(a.x, a.order) < std::pair(b.x, b.order);
        });
        for (Placed& p : list)
            staves.at(staff).pointObjects().append(std::move(p.symbol));
    }
    std::vector<std::pair<int, std::unique_ptr<ContinuousObject>>> newSpans;
    std::vector<std::vector<std::unique_ptr<ContinuousObject>>> spansOf(
        std::size_t(staves.count()));
    for (const Hairpin& hairpin : m_hairpins) {
        const Line& line = m_lines[std::size_t(hairpin.line)];
        if (line.part != slot)
            continue;
        const int s = segmentAt(hairpin.start);
        std::unique_ptr<ContinuousObject> span =
            std::move(spans[std::size_t(hairpin.oldStaff)][std::size_t(hairpin.index)]);
        span->setStart(clampX(xAt(s, hairpin.start)));
        span->setEnd(clampX(std::max(xAt(s, hairpin.end), int(span->xStart()))));
        spansOf[std::size_t(s) * std::size_t(m) + std::size_t(line.staffInSystem)].push_back(
            std::move(span));
    }
    for (int staff = 0; staff < staves.count(); ++staff) {
        auto& list = spansOf[std::size_t(staff)];
        std::stable_sort(list.begin(), list.end(),
                         [](const auto& a, const auto& b) { return a->xStart() < b->xStart(); });
        for (auto& span : list)
            staves.at(staff).continuousObjects().append(std::move(span));
    }
}

} // namespace

void reformatParts(Melody& melody, const std::vector<int>& parts) {
    Reformatter(melody, parts).run();
}

void reformat(Melody& melody) {
    if (!melody.melodyOpen() || melody.parts().isEmpty())
        return;
    std::vector<int> parts;
    if (melody.scoreDisplay() == ScoreDisplay::Score)
        for (int p = 0; p < melody.parts().count(); ++p)
            parts.push_back(p);
    else
        parts.push_back(melody.currentPart());
    reformatParts(melody, parts);
}
