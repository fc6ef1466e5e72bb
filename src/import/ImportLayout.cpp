/*
 * Turns an imported score, whose times are ticks, into the parts and staves of a melody.
 * Layout::run has buildLines round the times and make each staff an unbroken row of chords and
 * rests, then buildSlots merge the times of all staves into one ordered list, so that what starts
 * together shares a column. place cuts that list into systems and sets the x positions, and is
 * repeated with wider staves if there are too many. Only then does emitStaff fill the melody. Each
 * step reads members left by the one before, so their order is fixed.
 */
#include "import/ImportLayout.h"

#include "import/ImportWarnings.h"
#include "import/ImportedScore.h"
#include "import/NoteValues.h"
#include "layout/Reformat.h"
#include "model/Melody.h"
#include "symbols/AccidentalNotes.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/Dynamics.h"
#include "symbols/NotesAndRests.h"
#include "symbols/Text.h"
#include "walk/PitchRules.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <map>
#include <memory>
#include <numeric>
#include <set>

namespace {

/// The dotted thirty-second's sixty-fourth is the editor's finest step.
constexpr std::int64_t grid = 6;
// A thirty-second in ticks: the least length a note is given, and the least distance kept between
// two onsets of a staff. Gaps below it are closed, because no rest is written for them.
constexpr std::int64_t shortest = 12;
constexpr std::int16_t defaultStaffWidth = 640;
// Kept below the 32767 of a std::int16_t, since the x positions and staff widths are cast to that
// type when the symbols are made.
constexpr int widest = 32000;
/// The place before the first column: the clef and its key signature stand left of it.
constexpr int firstPosition = 45;
// These widths decide where systems break and keep the columns in order; reformatParts sets the
// spacing afterwards.
constexpr int columnWidth = 20;
constexpr int accidentalRoom = 8;
/// Room after the last column for the bar line that ends the system.
constexpr int endRoom = 30;
constexpr std::int16_t textAbove = -21;
constexpr std::int16_t textBelow = 30;

/// A time on a sixty-fourth stays; any other goes to the nearest thirty-second, so that
/// tuplets take the editor's plain and dotted lengths.
std::int64_t onGrid(std::int64_t time) {
    // Times before the start count as 0. A triplet eighth at 32 is not a multiple of 6, so it
    // becomes (32 + 6) / 12 * 12 = 36, while 18 stays as it is.
    if (time <= 0)
        return 0;
    if (time % grid == 0)
        return time;
    return (time + shortest / 2) / shortest * shortest;
}

// One note or rest of a chord, with its own written value, which may be shorter than the chord
// lasts. For a rest the pitch keeps its default and is not used for drawing.
struct Member {
    bool rest = false;
    SpelledPitch pitch{};
    bool shown = false;
    const NoteValue* value = nullptr;
};

/// Notes and rests that start together on a staff; the next one starts at `end`.
struct Chord {
    std::int64_t onset = 0;
    std::int64_t end = 0;
    bool rest = false;
    std::vector<Member> members{};
};

/// One staff of a part from the score's start to its end, every moment in one chord.
struct StaffLine {
    std::vector<Chord> chords;
    /// The clef from each time on, resolved to treble or bass.
    std::vector<std::pair<std::int64_t, std::int16_t>> clefs;
    // These point into the ImportedScore, which must outlive the layout.
    std::vector<const ImportedMark*> marks;
};

// A note with its times already on the grid, before it is cut to the editor's values. `order` is
// its place among the notes of its part and breaks ties between equal onsets.
struct Placed {
    std::int64_t onset = 0;
    std::int64_t length = 0;
    SpelledPitch pitch{};
    bool shown = false;
    int voice = 1;
    std::size_t order = 0;
};

// Counts staff steps from letter 0, which is C, so C4 is 4 * 7 + 0 = 28. Alterations do not move a
// note on the staff.
int diatonicOf(const SpelledPitch& pitch) {
    return pitch.octave * 7 + pitch.letter;
}

/// The y of a note's head, 3 a step below the top line: F5 on a treble staff, A3 on a bass.
int yOf(const SpelledPitch& pitch, std::int16_t clefKind) {
    // C4 is step 28: against the treble top of 38 it gets y 30, one ledger line below, and against
    // the bass top of 26 it gets y -6, one ledger line above.
    const int top = clefKind == Clef::Bass ? 3 * 7 + 5 : 5 * 7 + 3;
    return (top - diatonicOf(pitch)) * 3;
}

// The staff runs from y 0 to y 24 and lines are 6 apart. Integer division drops the half step, so
// a note in the space just outside the staff, at y -3 or 27, needs no ledger line.
int ledgerLines(const SpelledPitch& pitch, std::int16_t clefKind) {
    const int y = yOf(pitch, clefKind);
    if (y < 0)
        return -y / 6;
    return y > 24 ? (y - 24) / 6 : 0;
}

/// The clef with fewer ledger lines for the staff's notes.
std::int16_t fittingClef(const std::vector<Placed>& notes) {
    long treble = 0;
    long bass = 0;
    for (const Placed& note : notes) {
        treble += ledgerLines(note.pitch, Clef::Treble);
        bass += ledgerLines(note.pitch, Clef::Bass);
    }
    // A tie goes to treble, and so does a staff without notes, where both sums are 0.
    return bass < treble ? Clef::Bass : Clef::Treble;
}

/// Cuts the score's measures out of a stretch of rest, so that rests do not cross bar lines
/// where the pieces can be written.
void appendRests(std::int64_t from, std::int64_t to, const std::vector<std::int64_t>& barTimes,
                 std::vector<Chord>& chords) {
    // Starts at the first bar time after `from`, as a bar at the very start cuts nothing. This
    // needs `barTimes` sorted. A rest from 0 to 768 with a bar at 384 becomes two stretches of
    // 384, but a bar 6 ticks from either end is passed over, because the piece beside it could not
    // be written.
    auto cut = std::upper_bound(barTimes.begin(), barTimes.end(), from);
    std::int64_t start = from;
    while (start < to) {
        std::int64_t end = to;
        for (; cut != barTimes.end() && *cut < to; ++cut)
            if (*cut - start >= shortest && to - *cut >= shortest) {
                end = *cut++;
                break;
            }
        // A stretch that no single value fills becomes several rests in a row. Each piece starts
        // where the previous one ended, so no moment is left without a chord.
        for (std::int64_t time = start; time < end;) {
            const NoteValue* value = firstPieceOf(end - time);
            assert(value && "rests fill whole sixty-fourths from a thirty-second up");
            Chord rest{.onset = time, .end = time + value->ticks, .rest = true};
            rest.members.push_back({.rest = true, .value = value});
            chords.push_back(std::move(rest));
            time += value->ticks;
        }
        start = end;
    }
}

/// Writes notes that start together, of their lengths, as chords of the editor's lengths: the
/// longest decides each piece; a note longer than the piece goes on in the next chord (split),
/// a shorter one takes the longest value within its length.
void appendGroup(std::int64_t onset, std::vector<Placed> live, std::vector<Chord>& chords,
                 ImportWarnings& warnings) {
    // `split` is indexed by a note's place in the original group and `index` maps the shrinking
    // `live` list back to it. A note that runs through three pieces is therefore counted once as
    // split, not twice.
    std::vector<bool> split(live.size(), false);
    std::vector<std::size_t> index(live.size());
    for (std::size_t i = 0; i < live.size(); ++i)
        index[i] = i;
    while (!live.empty()) {
        std::int64_t longest = 0;
        for (const Placed& note : live)
            longest = std::max(longest, note.length);
        // Suppose notes of 120 and 48 start together and the piece is 96: the chord lasts 96, the
        // note of 48 is finished with its own value, and the note of 120 goes on with 24 in the
        // next chord.
        const NoteValue* piece = firstPieceOf(longest);
        Chord chord{.onset = onset, .end = onset + piece->ticks};
        std::vector<Placed> next;
        std::vector<std::size_t> nextIndex;
        for (std::size_t i = 0; i < live.size(); ++i) {
            Placed& note = live[i];
            const NoteValue* value = piece;
            if (note.length < piece->ticks) {
                value = longestValueWithin(note.length);
                if (value->ticks != note.length)
                    warnings.count(ImportWarnings::Kind::ShortenedNote);
            }
            chord.members.push_back({.pitch = note.pitch, .shown = note.shown, .value = value});
            note.length -= value->ticks;
            // A piece of a split note sounds on; its sign stood on the first.
            note.shown = false;
            // Only a remainder of a thirty-second or more is carried on, so firstPieceOf is not
            // asked for a piece of anything shorter in the next round.
            if (note.length >= shortest) {
                split[index[i]] = true;
                next.push_back(note);
                nextIndex.push_back(index[i]);
            } else if (note.length > 0) {
                warnings.count(ImportWarnings::Kind::ShortenedNote);
            }
        }
        onset = chord.end;
        chords.push_back(std::move(chord));
        live = std::move(next);
        index = std::move(nextIndex);
    }
    warnings.count(ImportWarnings::Kind::SplitNote,
                   static_cast<int>(std::count(split.begin(), split.end(), true)));
}

/// The chords of one staff: the notes of every voice by onset, each cut at the next onset of
/// any voice; the gaps are rests.
std::vector<Chord> staffChords(std::vector<Placed> notes, std::int64_t scoreEnd,
                               const std::vector<std::int64_t>& barTimes,
                               ImportWarnings& warnings) {
    // The result covers 0 to `scoreEnd` without gaps. buildSlots and emitStaff rely on this:
    // wherever no chord goes on across a time, a chord starts there on every staff.
    std::vector<Chord> chords;
    if (notes.empty()) {
        appendRests(0, scoreEnd, barTimes, chords);
        return chords;
    }
    // The voice of the earliest note, or of the first in the file among those, is the main one. It
    // matters only for the warnings; the cutting below treats all voices alike.
    const auto first = std::min_element(notes.begin(), notes.end(), [](auto& a, auto& b) {
        return std::pair(a.onset, a.order) < std::pair(b.onset, b.order);
    });
    const int mainVoice = first->voice;
    std::map<std::int64_t, std::vector<Placed>> groups;
    for (const Placed& note : notes)
        groups[note.onset].push_back(note);
    // A group too close to the one before for any length between them joins it.
    for (auto it = groups.begin(); it != groups.end();) {
        // For the first group the distance is measured from 0, so an onset at 6 moves to the start
        // instead of leaving a gap too short for a rest. With groups at 96 and 102, a note of 90
        // at 102 becomes one of 96 at 96: it starts earlier but ends at the same time.
        const std::int64_t before = it == groups.begin() ? 0 : std::prev(it)->first;
        if (it->first == before || it->first - before >= shortest) {
            ++it;
            continue;
        }
        std::vector<Placed> moved = std::move(it->second);
        for (Placed& note : moved) {
            note.length += note.onset - before;
            note.onset = before;
        }
        // erase returns the following group, which is then measured against the group that has
        // just grown. The lookup below may create the group at 0 and leaves `it` valid, as
        // std::map insertions do.
        it = groups.erase(it);
        std::vector<Placed>& into = groups[before];
        into.insert(into.end(), moved.begin(), moved.end());
    }
    // Every voice keeps its onsets; a note that another voice's onset cuts short is what the
    // melody cannot hold of the voices, counted once a voice.
    std::set<int> cutVoices;
    std::map<std::int64_t, std::int64_t> longestAt;
    for (auto it = groups.begin(); it != groups.end(); ++it) {
        const auto next = std::next(it);
        // The time until the next onset of any voice. `scoreEnd` is not before the end of any
        // note, so a note of the last group cannot exceed its span.
        const std::int64_t span =
            next == groups.end() ? scoreEnd - it->first : next->first - it->first;
        std::int64_t longest = 0;
        for (Placed& note : it->second) {
            // A half note of 192 in a second voice at 0, with the main voice going on at 96, has a
            // span of 96 and is cut to the first piece of that; its voice is noted. When the main
            // voice is cut, the other voices starting at the next onset are noted instead. `next`
            // is valid here because only groups before the last can be cut.
            if (note.length > span) {
                if (note.voice != mainVoice)
                    cutVoices.insert(note.voice);
                else
                    for (const Placed& cutter : next->second)
                        if (cutter.voice != mainVoice)
                            cutVoices.insert(cutter.voice);
                // Cut short, it keeps one value rather than being split.
                note.length = firstPieceOf(span)->ticks;
            }
            longest = std::max(longest, note.length);
        }
        // A gap too short for a rest goes to the longest notes.
        if (span - longest > 0 && span - longest < shortest) {
            // With a span of 96 and a longest note of 90, the notes of 90 become 96. Shorter notes
            // keep their length, since the chord lasts as long as its longest note.
            for (Placed& note : it->second)
                if (note.length == longest)
                    note.length = span;
            longest = span;
        }
        // Kept aside because appendGroup takes the notes over, while the rest after the group has
        // to start where its longest note ended.
        longestAt[it->first] = longest;
    }
    warnings.count(ImportWarnings::Kind::OtherVoice, static_cast<int>(cutVoices.size()));
    std::int64_t time = 0;
    for (auto& [onset, members] : groups) {
        // Such a gap is a thirty-second or more: closer onsets were joined and shorter gaps given
        // to the notes above.
        if (onset > time)
            appendRests(time, onset, barTimes, chords);
        appendGroup(onset, std::move(members), chords, warnings);
        time = onset + longestAt[onset];
    }
    appendRests(time, scoreEnd, barTimes, chords);
    return chords;
}

/// A time of the score where something stands in some staff.
struct Slot {
    std::int64_t time = 0;
    bool measureStart = false;
    std::int16_t beatKind = -1;
    /// A chord or a mark stands here.
    bool sound = false;
    bool accidental = false;
    /// A note or rest goes on across it: no system may begin here.
    bool crossed = false;
    bool forcedBreak = false;
    int barX = 0;
    int beatX = 0;
    int x = 0;
};

// Must add up exactly as place does, or systems would be broken at other widths than they are
// drawn. A measure start inside a system with a beat and an altered note takes 20 + 20 + 20 + 8 =
// 68.
int slotWidth(const Slot& slot, bool firstOfSystem) {
    int width = 0;
    if (slot.measureStart && !firstOfSystem)
        width += columnWidth;
    if (slot.beatKind >= 0)
        width += columnWidth;
    if (slot.sound)
        width += columnWidth + (slot.accidental ? accidentalRoom : 0);
    return width;
}

/// The first slot of each system, filling `limit` and preferring bar lines.
std::vector<std::size_t> systemStarts(const std::vector<Slot>& slots, int limit) {
    // Plain indices, not optionals: GCC 12 takes a reset optional's value for uninitialised in
    // an optimised build.
    constexpr std::size_t none = std::numeric_limits<std::size_t>::max();
    // Greedy filling with a step back. `atBar` and `anywhere` remember the latest slots where the
    // current system could end, at a bar line and elsewhere. For the first staff width of 640 the
    // limit is 610: from 45, 28 plain columns of 20 reach 605 and the next one overflows.
    std::vector<std::size_t> starts{0};
    int used = firstPosition;
    std::size_t atBar = none;
    std::size_t anywhere = none;
    auto begin = [&](std::size_t slot) {
        starts.push_back(slot);
        used = firstPosition;
        atBar = none;
        anywhere = none;
    };
    for (std::size_t i = 0; i < slots.size();) {
        const Slot& slot = slots[i];
        const bool first = i == starts.back();
        // A crossed slot is no candidate even when a break is forced there; the break is then
        // dropped, and the new clef or key shows at the next system that starts later.
        if (!first && !slot.crossed) {
            if (slot.forcedBreak) {
                begin(i);
                continue;
            }
            (slot.measureStart ? atBar : anywhere) = i;
        }
        const int width = slotWidth(slot, first);
        // The bar line wins even when a later slot would fill the system better. Going back to
        // `at` measures the slots after it again as part of the new system. This ends, because a
        // candidate lies after the current start. Without a candidate the system simply grows past
        // the limit.
        if (!first && used + width > limit && (atBar != none || anywhere != none)) {
            const std::size_t at = atBar != none ? atBar : anywhere;
            begin(at);
            i = at;
            continue;
        }
        used += width;
        ++i;
    }
    return starts;
}

/// The sign the note needs for the walk to give back its pitch where it stands, and the one
/// the file shows when it shows one.
PitchRules::Sign signFor(PitchRules& rules, const SpelledPitch& pitch, bool shown) {
    // The pitch in semitones without its alteration; the table gives the steps of C to B within an
    // octave.
    const int natural = 12 * pitch.octave +
                        std::array{0, 2, 4, 5, 7, 9, 11}[static_cast<std::size_t>(pitch.letter)];
    PitchRules::Sign sign = PitchRules::Sign::None;
    // The first read asks what the key and the earlier signs would make of the note without a
    // sign. A sign is needed if that differs from the wanted alteration, so a natural is written
    // where a sharp is still in force.
    if (shown ||
        rules.read(natural, pitch.letter, PitchRules::Sign::None).alteration != pitch.alteration)
        sign = pitch.alteration < 0   ? PitchRules::Sign::Flat
               : pitch.alteration > 0 ? PitchRules::Sign::Sharp
                                      : PitchRules::Sign::Natural;
    (void)rules.read(natural, pitch.letter, sign);
    return sign;
}

// Notes must come here in the order they are appended to the staff, because each one passes
// through `rules` and can change what the next needs. A rest returns before that. The y is clamped
// so that extreme octaves fit the 16-bit coordinate.
std::unique_ptr<PointObject> noteSymbol(const Member& member, std::int16_t x, std::int16_t clefKind,
                                        PitchRules& rules) {
    const NoteValue& value = *member.value;
    if (member.rest)
        return std::make_unique<Rest>(x, value.duration, value.dots);
    const auto y = static_cast<std::int16_t>(std::clamp(yOf(member.pitch, clefKind), -3000, 3000));
    switch (signFor(rules, member.pitch, member.shown)) {
    case PitchRules::Sign::None:
        return std::make_unique<Note>(x, y, value.duration, value.dots);
    case PitchRules::Sign::Sharp:
        return std::make_unique<SharpNote>(x, y, value.duration, value.dots);
    case PitchRules::Sign::Natural:
        return std::make_unique<NaturalNote>(x, y, value.duration, value.dots);
    case PitchRules::Sign::Flat:
        return std::make_unique<FlatNote>(x, y, value.duration, value.dots);
    }
    return nullptr;
}

/// Everything the layout works on: the score's times, each staff's chords, the slots.
class Layout {
  public:
    Layout(const ImportedScore& score, ImportWarnings& warnings)
        : m_score(score), m_warnings(warnings) {}

    std::optional<std::string> run(Melody& melody);

  private:
    void buildLines();
    void buildSlots();
    [[nodiscard]] std::optional<std::string> place(std::int16_t staffWidth);
    void emitStaff(const ImportedPart& part, const StaffLine& line, int staff, Staff& target,
                   std::size_t system) const;
    [[nodiscard]] std::int16_t measureBar(std::int64_t endTime) const;
    [[nodiscard]] int xAt(std::int64_t time, std::size_t system) const;

    // Both references, and the measure and mark pointers kept below, borrow from the caller, so a
    // Layout must not outlive the score it was made for.
    const ImportedScore& m_score;
    ImportWarnings& m_warnings;
    std::int64_t m_end = 0;
    std::vector<std::int64_t> m_barTimes;
    std::map<std::int64_t, const ImportedMeasure*> m_measureAt;
    std::vector<std::vector<StaffLine>> m_lines;
    std::vector<Slot> m_slots;
    std::vector<std::size_t> m_starts;
    /// Per system, where its end bar line stands.
    std::vector<int> m_endX;
};

void Layout::buildLines() {
    for (const ImportedMeasure& measure : m_score.measures) {
        // The score ends with its last measure or its last note, whichever is later. If the starts
        // of two measures round to the same time, the later one in the file replaces the earlier.
        m_end = std::max(m_end, onGrid(measure.start + measure.length));
        m_measureAt[onGrid(measure.start)] = &measure;
    }
    std::vector<std::vector<std::vector<Placed>>> placed;
    for (const ImportedPart& part : m_score.parts) {
        auto& staves = placed.emplace_back(static_cast<std::size_t>(part.staves));
        std::size_t order = 0;
        for (const ImportedNote& note : part.notes) {
            // Both ends are rounded, not the length, so neighbours still touch. Triplet eighths at
            // 0, 32 and 64 start at 0, 36 and 60 and last 36, 24 and 36. A note that rounds to
            // nothing still gets a thirty-second.
            const std::int64_t onset = onGrid(note.onset);
            const std::int64_t end = std::max(onGrid(note.onset + note.length), onset + shortest);
            m_end = std::max(m_end, end);
            staves[static_cast<std::size_t>(std::clamp(note.staff, 0, part.staves - 1))].push_back(
                {onset, end - onset, note.pitch, note.accidentalShown, note.voice, order++});
        }
    }
    // Needs the final `m_end`, which is why the notes are gathered in a loop of their own first.
    // The map yields the times sorted, as appendRests requires.
    for (const auto& [time, measure] : m_measureAt)
        if (time > 0 && time < m_end)
            m_barTimes.push_back(time);
    for (std::size_t p = 0; p < m_score.parts.size(); ++p) {
        const ImportedPart& part = m_score.parts[p];
        auto& lines = m_lines.emplace_back(static_cast<std::size_t>(part.staves));
        for (std::size_t s = 0; s < lines.size(); ++s) {
            const std::vector<Placed>& notes = placed[p][s];
            StaffLine& line = lines[s];
            const std::int16_t fitting = fittingClef(notes);
            for (const ImportedClef& clef : part.clefs) {
                if (clef.staff != static_cast<int>(s))
                    continue;
                std::int16_t kind = fitting;
                switch (clef.kind) {
                case ImportedClef::Kind::Treble:
                    kind = Clef::Treble;
                    break;
                case ImportedClef::Kind::Bass:
                    kind = Clef::Bass;
                    break;
                case ImportedClef::Kind::Other:
                    m_warnings.count(ImportWarnings::Kind::ReplacedClef);
                    break;
                }
                line.clefs.emplace_back(onGrid(clef.time), kind);
            }
            // Stable, so that of several clefs at one time the last in the file stays last and is
            // the one emitStaff takes.
            std::stable_sort(line.clefs.begin(), line.clefs.end(),
                             [](auto& a, auto& b) { return a.first < b.first; });
            if (line.clefs.empty() || line.clefs.front().first > 0)
                line.clefs.insert(line.clefs.begin(), {0, fitting});
            line.chords = staffChords(notes, m_end, m_barTimes, m_warnings);
            for (const ImportedMark& mark : part.marks)
                if (mark.staff == static_cast<int>(s))
                    line.marks.push_back(&mark);
            std::stable_sort(line.marks.begin(), line.marks.end(),
                             [](auto* a, auto* b) { return onGrid(a->time) < onGrid(b->time); });
        }
    }
}

// All staves of all parts write into one map of slots. A time where only one staff has a note is
// thus a column for every staff, which keeps the staves aligned.
void Layout::buildSlots() {
    std::map<std::int64_t, Slot> slots;
    auto at = [&](std::int64_t time) -> Slot& {
        Slot& slot = slots[time];
        slot.time = time;
        return slot;
    };
    for (const auto& [time, measure] : m_measureAt) {
        if (time >= m_end)
            continue;
        Slot& slot = at(time);
        slot.measureStart = true;
        slot.beatKind = measure->beatKind;
        // A final bar line ends its system.
        if (measure->barKind == Bar::EndBar && onGrid(measure->start + measure->length) < m_end)
            at(onGrid(measure->start + measure->length)).forcedBreak = true;
    }
    std::vector<std::pair<std::int64_t, std::int64_t>> sounding;
    for (std::size_t p = 0; p < m_lines.size(); ++p) {
        const ImportedPart& part = m_score.parts[p];
        for (const StaffLine& line : m_lines[p]) {
            for (const Chord& chord : line.chords) {
                Slot& slot = at(chord.onset);
                slot.sound = true;
                for (const Member& member : chord.members)
                    slot.accidental =
                        slot.accidental || member.shown || member.pitch.alteration != 0;
                // A rest across a time keeps a system from starting there too: every staff
                // of a system must end where the next begins.
                sounding.emplace_back(chord.onset, chord.end);
            }
            // Marks at or after the end move back to the last sixty-fourth: with an end of 384,
            // 383 / 6 * 6 = 378. emitStaff computes the time in the same way, and the two must
            // agree for a mark to find its slot.
            for (const ImportedMark* mark : line.marks)
                at(std::min(onGrid(mark->time), m_end - 1) / grid * grid).sound = true;
            // A clef is drawn only at the start of a system, so a change at a measure's start asks
            // for a new one. A change elsewhere waits for the next system.
            for (std::size_t c = 1; c < line.clefs.size(); ++c)
                if (m_measureAt.contains(line.clefs[c].first))
                    at(line.clefs[c].first).forcedBreak = true;
        }
        for (const ImportedHairpin& hairpin : part.hairpins) {
            at(std::min(onGrid(hairpin.start), m_end - grid)).sound = true;
            if (onGrid(hairpin.end) < m_end)
                at(onGrid(hairpin.end)).sound = true;
        }
        for (const ImportedKey& key : part.keys)
            if (key.time > 0 && onGrid(key.time) < m_end)
                at(onGrid(key.time)).forcedBreak = true;
    }
    // One sweep in time order: chords that began before the slot are taken in once, and the slot
    // is crossed if the latest of their ends lies after it. A chord from 0 to 96 crosses a slot at
    // 48 but not the one at 96.
    std::sort(sounding.begin(), sounding.end());
    std::size_t next = 0;
    std::int64_t latestEnd = 0;
    for (auto& [time, slot] : slots) {
        for (; next < sounding.size() && sounding[next].first < time; ++next)
            latestEnd = std::max(latestEnd, sounding[next].second);
        slot.crossed = latestEnd > time;
        m_slots.push_back(slot);
    }
}

// Sets the system starts and all positions anew, so run can call it again with another width.
std::optional<std::string> Layout::place(std::int16_t staffWidth) {
    m_starts = systemStarts(m_slots, staffWidth - endRoom);
    m_endX.assign(m_starts.size(), 0);
    for (std::size_t system = 0; system < m_starts.size(); ++system) {
        const std::size_t last =
            system + 1 < m_starts.size() ? m_starts[system + 1] : m_slots.size();
        int position = firstPosition;
        for (std::size_t i = m_starts[system]; i < last; ++i) {
            Slot& slot = m_slots[i];
            if (slot.measureStart && i != m_starts[system])
                position += columnWidth;
            // In the first slot of a system with a beat and a plain note, barX is 45, beatX 65 and
            // x 85. The first slot gets no room for a bar line, since none is drawn there.
            slot.barX = position;
            if (slot.beatKind >= 0)
                position += columnWidth;
            slot.beatX = position;
            if (slot.sound)
                position += columnWidth + (slot.accidental ? accidentalRoom : 0);
            slot.x = position;
        }
        m_endX[system] = position + columnWidth;
        if (m_endX[system] + endRoom > widest)
            return "a system of the music is wider than a staff can be";
    }
    return std::nullopt;
}

// A bar line belongs to the measure that ends at it, not to the one that begins. If no measure
// ends there, the score's end gets a final bar and other times a single one.
std::int16_t Layout::measureBar(std::int64_t endTime) const {
    for (const auto& [start, measure] : m_measureAt)
        if (onGrid(measure->start + measure->length) == endTime)
            return measure->barKind;
    return endTime >= m_end ? Bar::EndBar : Bar::SingleBar;
}

// Gives the column at `time` or the next one after it within the system, and the end bar line when
// there is none.
int Layout::xAt(std::int64_t time, std::size_t system) const {
    const std::size_t first = m_starts[system];
    const std::size_t last = system + 1 < m_starts.size() ? m_starts[system + 1] : m_slots.size();
    const auto begin = m_slots.begin() + static_cast<std::ptrdiff_t>(first);
    const auto end = m_slots.begin() + static_cast<std::ptrdiff_t>(last);
    const auto slot = std::lower_bound(begin, end, time,
                                       [](const Slot& s, std::int64_t t) { return s.time < t; });
    if (slot == end)
        return m_endX[system];
    return slot->x;
}

void Layout::emitStaff(const ImportedPart& part, const StaffLine& line, int staff, Staff& target,
                       std::size_t system) const {
    const std::size_t first = m_starts[system];
    const std::size_t last = system + 1 < m_starts.size() ? m_starts[system + 1] : m_slots.size();
    const std::int64_t start = m_slots[first].time;
    const std::int64_t end = last < m_slots.size() ? m_slots[last].time : m_end;
    std::int16_t clefKind = line.clefs.front().second;
    // The clefs are sorted by time, so the last one not after the system's start is in force. Keys
    // are taken in the order of the file, by the same test.
    for (const auto& [time, kind] : line.clefs)
        if (time <= start)
            clefKind = kind;
    int fifths = 0;
    for (const ImportedKey& key : part.keys)
        if (onGrid(key.time) <= start)
            fifths = std::clamp(key.fifths, -7, 7);
    const std::int16_t keyType = fifths > 0 ? Clef::Sharps : fifths < 0 ? Clef::Flats : 0;
    const auto keyCount = static_cast<std::int16_t>(std::abs(fifths));
    auto& symbols = target.pointObjects();
    symbols.append(std::make_unique<Clef>(clefKind, keyType, keyCount));
    // Rules start afresh for each staff of each system, so a sign from the system before has no
    // effect and is written again where it is needed.
    PitchRules rules;
    rules.startStaff();
    rules.setKeySignature(keyType, keyCount);
    // A system starts only where no chord goes on across, so the chord found here begins exactly
    // at `start`.
    auto chord = std::lower_bound(line.chords.begin(), line.chords.end(), start,
                                  [](const Chord& c, std::int64_t t) { return c.onset < t; });
    auto mark =
        std::lower_bound(line.marks.begin(), line.marks.end(), start,
                         [](const ImportedMark* m, std::int64_t t) { return onGrid(m->time) < t; });
    for (std::size_t i = first; i < last; ++i) {
        const Slot& slot = m_slots[i];
        if (slot.measureStart && i != first) {
            symbols.append(
                std::make_unique<Bar>(static_cast<std::int16_t>(slot.barX), measureBar(slot.time)));
            // Must come between the notes of the two measures: signs are judged by what still
            // holds at that point.
            rules.bar();
        }
        if (slot.beatKind >= 0)
            symbols.append(
                std::make_unique<Beat>(static_cast<std::int16_t>(slot.beatX), slot.beatKind));
        const auto x = static_cast<std::int16_t>(slot.x);
        if (chord != line.chords.end() && chord->onset == slot.time) {
            for (const Member& member : chord->members)
                symbols.append(noteSymbol(member, x, clefKind, rules));
            ++chord;
        }
        for (; mark != line.marks.end() &&
               std::min(onGrid((*mark)->time), m_end - 1) / grid * grid <= slot.time;
             ++mark) {
            const ImportedMark& m = **mark;
            switch (m.kind) {
            case MarkKind::Dynamic:
                symbols.append(std::make_unique<Dynamic>(x, m.level));
                break;
            case MarkKind::Text:
                symbols.append(std::make_unique<Text>(x, m.above ? textAbove : textBelow, m.text));
                break;
            }
        }
    }
    const auto endX = static_cast<std::int16_t>(m_endX[system]);
    symbols.append(std::make_unique<Bar>(endX, measureBar(end)));
    for (const ImportedHairpin& hairpin : part.hairpins) {
        if (hairpin.staff != staff)
            continue;
        const std::int64_t from = onGrid(hairpin.start);
        // A hairpin that reaches past the system is drawn in pieces: up to the end bar line here,
        // and from the first position in the next system. A piece is at least one unit wide, even
        // if both ends fall on one column.
        const std::int64_t to = std::max(onGrid(hairpin.end), from + grid);
        if (to <= start || from >= end)
            continue;
        const int xStart = from <= start ? firstPosition : xAt(from, system);
        const int xEnd = to >= end ? m_endX[system] : xAt(to, system);
        target.continuousObjects().append(std::make_unique<Hairpin>(
            static_cast<std::int16_t>(xStart),
            static_cast<std::int16_t>(std::max(xEnd, xStart + 1)), hairpin.crescendo ? 1 : -1));
    }
}

std::optional<std::string> Layout::run(Melody& melody) {
    buildLines();
    buildSlots();
    // An empty score still gets one slot at time 0, so each part receives a system and
    // systemStarts has a slot to start from.
    if (m_slots.empty())
        m_slots.push_back({});
    int mostStaves = 1;
    for (const ImportedPart& part : m_score.parts)
        mostStaves = std::max(mostStaves, part.staves);
    const int spacing = melody.pixelsPerStaff();
    int staffWidth = defaultStaffWidth;
    // A long melody gets wider staves rather than more of them than a staff's top can count.
    for (;;) {
        // Only place is repeated, so the warnings counted in buildLines are not counted twice. The
        // width doubles from 640 to 20480 and then stops at 32000, seven tries at most.
        if (auto failure = place(static_cast<std::int16_t>(staffWidth)))
            return failure;
        // Staff tops are 16-bit, so the part with the most staves sets the limit for all; one more
        // spacing is left below its last staff.
        const auto staves = static_cast<long>(m_starts.size()) * mostStaves;
        if ((staves + 1) * spacing <= std::numeric_limits<std::int16_t>::max())
            break;
        if (staffWidth >= widest)
            return "the music needs more staves than a part can hold";
        staffWidth = std::min(widest, staffWidth * 2);
    }
    // The melody is changed only from here on, after the last point where run can fail.
    melody.clearParts();
    melody.setStaffWidth(static_cast<std::int16_t>(staffWidth));
    melody.setTempo(m_score.tempo);
    for (std::size_t p = 0; p < m_score.parts.size(); ++p) {
        const ImportedPart& part = m_score.parts[p];
        Part& target = melody.parts().append(
            std::make_unique<Part>(part.name, static_cast<std::int16_t>(part.staves)));
        target.setInstrument(part.program);
        int index = 0;
        for (std::size_t system = 0; system < m_starts.size(); ++system)
            for (int s = 0; s < part.staves; ++s) {
                // Staves are numbered through the systems: with two staves a part, the first
                // system takes tops 1 and 2 times the spacing, the second 3 and 4. A system that
                // could not be broken makes its own staves wider than the rest.
                const auto top = static_cast<std::int16_t>(++index * spacing);
                const auto width =
                    static_cast<std::int16_t>(std::max(staffWidth, m_endX[system] + endRoom));
                Staff& staff = target.staves().append(std::make_unique<Staff>(top, width));
                emitStaff(part, m_lines[p][static_cast<std::size_t>(s)], s, staff, system);
            }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> layOutImport(const ImportedScore& score, Melody& melody,
                                        ImportWarnings& warnings) {
    // The Layout is a temporary that ends with this statement; the melody keeps the symbols it
    // made. On failure the melody has not been touched yet.
    if (auto failure = Layout(score, warnings).run(melody))
        return failure;
    // The systems cut and the onsets aligned, Reformat spaces them as the editor engraves.
    std::vector<int> parts(static_cast<std::size_t>(melody.parts().count()));
    // Lists the indices of all parts, 0 to count - 1, so that they are spaced together and their
    // columns stay aligned.
    std::iota(parts.begin(), parts.end(), 0);
    reformatParts(melody, parts);
    return std::nullopt;
}
