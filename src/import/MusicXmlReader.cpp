/*
 * Turns partwise MusicXML into an imported score in two passes. The first walks each part with its
 * own reader, which keeps every time relative to its measure and raises the measure lengths, held
 * in one structure for all parts, to the longest any part needs. Once all parts are read, those
 * lengths are summed into measure starts, and the second pass turns each reader's times into
 * absolute ticks and joins tied notes. The order matters because a later part may still lengthen a
 * measure that an earlier one has read. Content without a counterpart in the score is counted as a
 * warning, while breaking a size limit ends the import with a message.
 */
#include "import/MusicXmlReader.h"

#include "import/ImportBounds.h"
#include "import/ImportWarnings.h"
#include "import/ImportedScore.h"
#include "import/Spelling.h"
#include "model/Melody.h"
#include "model/Part.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/Text.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <tuple>

namespace {

using Kind = ImportWarnings::Kind;

constexpr double ticksPerQuarter = 96;
/// The text dialog makes at most 14 characters.
constexpr std::size_t longestText = Text::MaxLength - 1;

// One row of the lookup from a written time signature to the beat symbol's kind. An empty symbol
// stands for any symbol attribute except "common" and "cut".
struct TimeSignature {
    int beats;
    int beatType;
    std::string_view symbol;
    std::int16_t beatKind;
};

constexpr std::array<TimeSignature, 10> timeSignatures{{
    {4, 4, "common", Beat::CommonTime},
    {2, 2, "cut", Beat::CutTime},
    {2, 2, "", Beat::CutTime},
    {2, 8, "", 2},
    {2, 4, "", 3},
    {3, 8, "", 4},
    {3, 4, "", 5},
    {4, 8, "", 6},
    {4, 4, "", 7},
    {6, 8, "", 8},
}};

struct DynamicName {
    std::string_view name;
    std::int16_t level;
};

// Levels are signed around a middle that has no row. Any other dynamic, such as mf or sfz, finds
// nothing here and is counted as a warning.
constexpr std::array<DynamicName, 4> dynamicNames{{{"pp", -2}, {"p", -1}, {"f", 1}, {"ff", 2}}};

/// Keeps at most `length` bytes of UTF-8 text, never half a character; says whether it cut.
bool cutText(std::string& text, std::size_t length) {
    if (text.size() <= length)
        return false;
    // If the first byte to drop is a continuation byte (10xxxxxx), the cut would fall inside a
    // character, so it moves back to that character's lead byte. A two-byte letter at bytes 13 and
    // 14 with a length of 14 is dropped whole, leaving 13 bytes. Reading text[end] is in range
    // because the text is longer than the length.
    std::size_t end = length;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.resize(end);
    return true;
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

/// A number of the file; `fallback` for none or a malformed one.
double numberOf(const pugi::xml_node& node, double fallback) {
    const std::string text = trimmed(node.child_value());
    if (text.empty())
        return fallback;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // An end still at the start means that no digits were read. strtod also accepts "inf" and
    // "nan", which are refused here so that callers can clamp, round and compare the result.
    if (end == text.c_str() || !std::isfinite(value))
        return fallback;
    return value;
}

int integerOf(const pugi::xml_node& node, int fallback) {
    // The clamp comes before the cast because converting a double outside the range of int is
    // undefined. Fractions are cut toward zero, so 2.7 gives 2.
    return static_cast<int>(std::clamp(numberOf(node, fallback), -1e6, 1e6));
}

/// A note in a measure, before the measures are put end to end.
struct MeasureNote {
    // Index of the measure in its part, counted from 0 in document order; the file's own measure
    // numbers are not used.
    std::size_t measure = 0;
    std::int64_t onset = 0;
    std::int64_t length = 0;
    // Already at concert pitch, so ties are compared by sounding spelling.
    SpelledPitch pitch{};
    bool shown = false;
    int staff = 0;
    int voice = 1;
    // A piece in the middle of a longer tied note has both flags set.
    bool tieStart = false;
    bool tieStop = false;
};

/// Something else at a time of a measure.
struct MeasureTime {
    std::size_t measure = 0;
    std::int64_t time = 0;
};

// A wedge whose stop has not been read yet. Staff and direction come from its start; the stop only
// adds the end time.
struct OpenWedge {
    MeasureTime start;
    int staff = 0;
    bool crescendo = true;
};

struct PartInfo {
    std::string name;
    std::int16_t program = 0;
};

struct TempoMark {
    MeasureTime at;
    int tempo = 120;
};

/// The measure lengths and their marks that the parts share.
struct ScoreMeasures {
    // Ticks of each measure, the maximum over the parts read so far. A part that is shorter there
    // simply ends early in that measure.
    std::vector<std::int64_t> lengths;
    // Keyed by measure and set by the first part that gives a usable signature there; later parts
    // do not replace it.
    std::map<std::size_t, std::int16_t> beatKinds;
    std::map<std::size_t, std::int16_t> barKinds;
    // Marks of all parts in reading order, which is not time order, so the earliest has to be
    // searched for at the end.
    std::vector<TempoMark> tempos;
    // Counts the kept notes of all parts together, because the limit applies to the whole score.
    std::size_t notes = 0;
};

/// Reads one part element, keeping times within their measures until every part's measure
/// lengths are known.
class PartReader {
  public:
    // Only references are kept, so the part must not move in memory while the reader lives. The
    // caller ensures this by reserving room for the largest number of parts first.
    PartReader(ImportedPart& part, ScoreMeasures& measures, ImportWarnings& warnings)
        : m_part(part), m_measures(measures), m_warnings(warnings) {}

    [[nodiscard]] std::optional<std::string> read(const pugi::xml_node& element);
    /// Puts the part's times end to end with the score's measure starts and joins ties.
    void finish(const std::vector<std::int64_t>& starts);

  private:
    [[nodiscard]] std::optional<std::string> readAttributes(const pugi::xml_node& attributes);
    [[nodiscard]] std::optional<std::string> readNote(const pugi::xml_node& note);
    void readDirection(const pugi::xml_node& direction);
    void readBarline(const pugi::xml_node& barline);
    void readNotations(const pugi::xml_node& notations);
    void readTempo(const pugi::xml_node& sound);
    [[nodiscard]] std::optional<std::string> advance(double duration);
    [[nodiscard]] std::int64_t ticksOf(double duration) const;
    [[nodiscard]] SpelledPitch concertPitch(const pugi::xml_node& pitch);
    [[nodiscard]] int staffOf(const pugi::xml_node& element);
    [[nodiscard]] MeasureTime now() const { return {m_measure, std::llround(m_position)}; }
    [[nodiscard]] std::int64_t absolute(const MeasureTime& at,
                                        const std::vector<std::int64_t>& starts) const;

    ImportedPart& m_part;
    ScoreMeasures& m_measures;
    ImportWarnings& m_warnings;
    // Divisions of a quarter note that durations are counted in. Like the transposition and the
    // key, this holds from one measure to the next until another attributes element changes it.
    double m_divisions = 1;
    std::size_t m_measure = 0;
    /// In ticks within the measure, kept unrounded so that tuplets add up.
    double m_position = 0;
    // The furthest position reached in the measure. It is kept apart from the position because a
    // backup returns to an earlier time to write another voice.
    double m_measureLength = 0;
    // Where the latest note or rest outside a chord began; the further notes of a chord start
    // here.
    double m_lastOnset = 0;
    // Letter steps from written to sounding pitch, with the semitones in the next field. Both are
    // needed, since semitones alone cannot tell a G sharp from an A flat.
    int m_diatonic = 0;
    int m_chromatic = 0;
    int m_fifths = 0;
    // Set once an extra staff has been reported, so that its many notes and directions do not each
    // add a warning.
    bool m_staffCounted = false;
    std::vector<MeasureNote> m_notes;
    std::vector<std::pair<MeasureTime, ImportedMark>> m_marks;
    std::vector<std::pair<OpenWedge, MeasureTime>> m_wedges;
    // Keyed by the wedge's number attribute, which tells overlapping wedges apart.
    std::map<int, OpenWedge> m_openWedges;
    std::vector<std::pair<MeasureTime, ImportedClef>> m_clefs;
    std::vector<std::pair<MeasureTime, int>> m_keys;
};

// With 4 divisions a quarter, a duration of 1 is 1 * 96 / 4 = 24 ticks, a sixteenth.
std::int64_t PartReader::ticksOf(double duration) const {
    return std::llround(duration * ticksPerQuarter / m_divisions);
}

std::optional<std::string> PartReader::advance(double duration) {
    if (duration <= 0)
        return std::nullopt;
    // Adds the exact fraction. Seven notes sharing one quarter are 13.71 ticks each and end at 96,
    // where seven rounded steps of 14 would end at 98.
    m_position += duration * ticksPerQuarter / m_divisions;
    // Checked at each step, so the position stays small enough to be rounded to an integer safely.
    if (m_position > static_cast<double>(ImportBounds::MaxTicks))
        return "a duration is longer than a melody can hold";
    m_measureLength = std::max(m_measureLength, m_position);
    return std::nullopt;
}

// Gives the staff from 0, or -1 for one beyond the limit, whose content the caller must drop. A
// missing staff element means the first staff. A staff in use also raises the part's staff count,
// so a part that never declares its staves still gets them.
int PartReader::staffOf(const pugi::xml_node& element) {
    const int staff = integerOf(element.child("staff"), 1) - 1;
    if (staff >= Part::MaxMultiplicity) {
        if (!m_staffCounted)
            m_warnings.count(Kind::ExtraStaff, 1);
        m_staffCounted = true;
        return -1;
    }
    m_part.staves = std::max(m_part.staves, staff + 1);
    return std::max(staff, 0);
}

std::optional<std::string> PartReader::read(const pugi::xml_node& element) {
    for (const pugi::xml_node& measure : element.children("measure")) {
        if (m_measure >= ImportBounds::MaxMeasures)
            return "the score has more measures than a melody can hold";
        // Each measure starts again at 0, so a measure that is too short or too long in one part
        // does not shift the music after it within the reader.
        m_position = 0;
        m_measureLength = 0;
        m_lastOnset = 0;
        for (const pugi::xml_node& child : measure.children()) {
            const std::string_view name = child.name();
            std::optional<std::string> failure;
            if (name == "attributes")
                failure = readAttributes(child);
            else if (name == "note")
                failure = readNote(child);
            else if (name == "backup")
                m_position =
                    std::max(0.0, m_position - std::max(0.0, numberOf(child.child("duration"), 0) *
                                                                 ticksPerQuarter / m_divisions));
            else if (name == "forward")
                failure = advance(numberOf(child.child("duration"), 0));
            else if (name == "direction")
                readDirection(child);
            else if (name == "barline")
                readBarline(child);
            else if (name == "harmony")
                m_warnings.count(Kind::ChordSymbol);
            else if (name == "sound")
                readTempo(child);
            if (failure)
                return failure;
        }
        // Measures are read in order, so the list is at most one entry short here. Only a part
        // with more measures than all parts before it makes the list grow.
        if (m_measures.lengths.size() <= m_measure)
            m_measures.lengths.push_back(0);
        m_measures.lengths[m_measure] =
            std::max<std::int64_t>(m_measures.lengths[m_measure], std::llround(m_measureLength));
        ++m_measure;
    }
    return std::nullopt;
}

std::optional<std::string> PartReader::readAttributes(const pugi::xml_node& attributes) {
    if (const pugi::xml_node divisions = attributes.child("divisions")) {
        const double value = numberOf(divisions, 0);
        // Written as a negation so that zero, negative and missing values all fail. Every duration
        // is divided by this number.
        if (!(value > 0) || value > 1e9)
            return "its divisions are not a number above 0";
        // Positions are already in ticks, so a change in the middle of a measure affects only the
        // durations after it.
        m_divisions = value;
    }
    if (const pugi::xml_node staves = attributes.child("staves")) {
        const int count = integerOf(staves, 1);
        if (count > Part::MaxMultiplicity)
            m_warnings.count(Kind::ExtraStaff, count - Part::MaxMultiplicity);
        m_staffCounted = m_staffCounted || count > Part::MaxMultiplicity;
        // Never lowers the count, since notes may already have used a higher staff. The lower
        // bound cannot pass the upper one because larger staff numbers are refused before they
        // reach the part.
        m_part.staves = std::clamp(count, m_part.staves, static_cast<int>(Part::MaxMultiplicity));
    }
    // Must be handled before the key, whatever their order in the element, because the concert key
    // is worked out from these two values.
    if (const pugi::xml_node transpose = attributes.child("transpose")) {
        const int octaves = integerOf(transpose.child("octave-change"), 0);
        // An octave is 7 letter steps and 12 semitones. An octave change of -1 with a diatonic of
        // -1 and a chromatic of -2 gives -8 and -14.
        m_diatonic = integerOf(transpose.child("diatonic"), 0) + 7 * octaves;
        m_chromatic = integerOf(transpose.child("chromatic"), 0) + 12 * octaves;
    }
    if (const pugi::xml_node key = attributes.child("key"); key.child("fifths")) {
        const int written = std::clamp(integerOf(key.child("fifths"), 0), -7, 7);
        // Whole octaves do not change a key, so only the remainders count; they keep the sign of
        // the transposition. A sum of 8 sharps is then turned into 8 - 12 = -4, four flats.
        int concert = written + fifthsOfInterval(m_diatonic % 7, m_chromatic % 12);
        // A key beyond seven signs is the same key spelled with fewer.
        if (concert > 7)
            concert -= 12;
        if (concert < -7)
            concert += 12;
        m_fifths = concert;
        m_keys.emplace_back(now(), concert);
    }
    if (const pugi::xml_node time = attributes.child("time"); time.child("beats")) {
        const std::string beats = trimmed(time.child_value("beats"));
        const std::string beatType = trimmed(time.child_value("beat-type"));
        const std::string_view symbol = time.attribute("symbol").value();
        // Beats are compared as text, so a compound such as "3+2" matches no row. A 4/4 marked
        // "common" takes the first row, and one without a symbol takes the plain 4/4 row. A 3/4
        // marked "cut" matches nothing and is counted.
        const auto row = std::ranges::find_if(timeSignatures, [&](const TimeSignature& t) {
            return std::to_string(t.beats) == beats && std::to_string(t.beatType) == beatType &&
                   (t.symbol == symbol ||
                    (t.symbol.empty() && symbol != "common" && symbol != "cut"));
        });
        if (row == timeSignatures.end())
            m_warnings.count(Kind::OtherTimeSignature);
        else if (!m_measures.beatKinds.contains(m_measure))
            m_measures.beatKinds[m_measure] = row->beatKind;
    }
    for (const pugi::xml_node& clef : attributes.children("clef")) {
        // The attribute may be left out for a single staff, and then means the first.
        const int number = clef.attribute("number").as_int(1) - 1;
        if (number < 0 || number >= Part::MaxMultiplicity)
            continue;
        const std::string sign = trimmed(clef.child_value("sign"));
        ImportedClef imported{.staff = number};
        imported.kind = sign == "G"   ? ImportedClef::Kind::Treble
                        : sign == "F" ? ImportedClef::Kind::Bass
                                      : ImportedClef::Kind::Other;
        m_clefs.emplace_back(now(), imported);
    }
    return std::nullopt;
}

// Moves the letter and the semitones separately, then takes the accidental from their difference.
// For a written D4 with a transposition of -1 step and -2 semitones, the steps are 4 * 7 + 1 - 1 =
// 28, which is letter 0 in octave 4, so C4. Two semitones below D4 is C4 as well, so no accidental
// is needed.
SpelledPitch PartReader::concertPitch(const pugi::xml_node& pitch) {
    const std::string step = trimmed(pitch.child_value("step"));
    constexpr std::string_view letters = "CDEFGAB";
    const auto letter = step.size() == 1 ? letters.find(step[0]) : std::string_view::npos;
    const double alter = numberOf(pitch.child("alter"), 0);
    // A fractional alteration is a microtone. It is counted and then rounded to the nearest
    // semitone, halves away from zero, so 0.5 becomes a sharp.
    if (alter != std::round(alter))
        m_warnings.count(Kind::Microtone);
    const int alteration = static_cast<int>(std::clamp(std::round(alter), -3.0, 3.0));
    SpelledPitch written{.letter = static_cast<int>(letter == std::string_view::npos ? 0 : letter),
                         .octave = std::clamp(integerOf(pitch.child("octave"), 4), 0, 9)};
    const int midi = midiNumberOf(written) + alteration + m_chromatic;
    const int diatonic = written.octave * 7 + written.letter + m_diatonic;
    // Adding 7 after the first remainder keeps the letter within 0 to 6 for negative steps too.
    // Step -1 becomes letter 6 in octave -1, not letter -1 in octave 0.
    SpelledPitch concert{.letter = ((diatonic % 7) + 7) % 7,
                         .octave = (diatonic - ((diatonic % 7) + 7) % 7) / 7};
    const int alterationNeeded = midi - midiNumberOf(concert);
    // The score spells with at most one sharp or flat. An F double sharp would need 2, so it is
    // respelled from its sounding pitch in the current key.
    if (alterationNeeded >= -1 && alterationNeeded <= 1) {
        concert.alteration = alterationNeeded;
        return concert;
    }
    // Warns only when the file itself wrote the double accidental, not when the transposition
    // produced it.
    if (alteration < -1 || alteration > 1)
        m_warnings.count(Kind::DoubleAccidental);
    return spellInKey(midi, m_fifths);
}

std::optional<std::string> PartReader::readNote(const pugi::xml_node& note) {
    if (note.child("grace") || note.child("cue")) {
        m_warnings.count(Kind::GraceNote);
        return std::nullopt;
    }
    const double duration = std::max(0.0, numberOf(note.child("duration"), 0));
    // Checked here as well as in advance, because a chord's further notes never reach advance
    // although their length is stored.
    if (duration * ticksPerQuarter / m_divisions > static_cast<double>(ImportBounds::MaxTicks))
        return "a duration is longer than a melody can hold";
    const bool inChord = static_cast<bool>(note.child("chord"));
    const double onset = inChord ? m_lastOnset : m_position;
    // The first note of a chord moves the position and the others do not. The onset has to be
    // saved before the move, or the chord's other notes would start where it ends.
    if (!inChord) {
        m_lastOnset = m_position;
        if (auto failure = advance(duration))
            return failure;
    }
    for (const pugi::xml_node& lyric : note.children("lyric")) {
        (void)lyric;
        m_warnings.count(Kind::Lyric);
    }
    // Done before rests are left out, so that a fermata over a rest is counted too.
    for (const pugi::xml_node& notations : note.children("notations"))
        readNotations(notations);
    if (note.child("rest"))
        return std::nullopt;
    if (note.child("unpitched") || !note.child("pitch")) {
        m_warnings.count(Kind::UnpitchedNote);
        return std::nullopt;
    }
    // By now the position has already moved, so a note on a dropped staff still takes up its time
    // and what follows stays in place.
    const int staff = staffOf(note);
    if (staff < 0)
        return std::nullopt;
    if (++m_measures.notes > ImportBounds::MaxNotes)
        return "the score has more notes than a melody can hold";
    MeasureNote read{.measure = m_measure,
                     .onset = std::llround(onset),
                     .length = ticksOf(duration),
                     .pitch = concertPitch(note.child("pitch")),
                     .shown = static_cast<bool>(note.child("accidental")),
                     .staff = staff,
                     .voice = integerOf(note.child("voice"), 1)};
    for (const pugi::xml_node& tie : note.children("tie")) {
        const std::string_view type = tie.attribute("type").value();
        read.tieStart = read.tieStart || type == "start";
        read.tieStop = read.tieStop || type == "stop";
    }
    // The sounding tie element is preferred; the drawn one is consulted only when the note has
    // none of the former.
    if (!note.child("tie"))
        for (const pugi::xml_node& tied : note.child("notations").children("tied")) {
            const std::string_view type = tied.attribute("type").value();
            read.tieStart = read.tieStart || type == "start";
            read.tieStop = read.tieStop || type == "stop";
        }
    m_notes.push_back(read);
    return std::nullopt;
}

void PartReader::readNotations(const pugi::xml_node& notations) {
    for (const pugi::xml_node& child : notations.children()) {
        const std::string_view name = child.name();
        // Slurs and tuplets are counted at their start alone, so that the matching stop does not
        // count them twice.
        const std::string_view type = child.attribute("type").value();
        if (name == "slur" && type == "start")
            m_warnings.count(Kind::Slur);
        else if (name == "tuplet" && type == "start")
            m_warnings.count(Kind::Tuplet);
        else if (name == "articulations" || name == "technical")
            for (const pugi::xml_node& mark : child.children()) {
                (void)mark;
                m_warnings.count(Kind::Articulation);
            }
        else if (name == "ornaments")
            for (const pugi::xml_node& mark : child.children()) {
                (void)mark;
                m_warnings.count(Kind::Ornament);
            }
        else if (name == "fermata")
            m_warnings.count(Kind::Fermata);
    }
}

void PartReader::readTempo(const pugi::xml_node& sound) {
    const pugi::xml_attribute tempo = sound.attribute("tempo");
    if (tempo.empty())
        return;
    const double value = tempo.as_double(0);
    // Rounded and clamped before the cast, so a huge value becomes 999 and a tiny one 1.
    if (value > 0 && std::isfinite(value))
        m_measures.tempos.push_back(
            {now(), static_cast<int>(std::clamp(std::round(value), 1.0, 999.0))});
}

void PartReader::readDirection(const pugi::xml_node& direction) {
    const bool above = std::string_view(direction.attribute("placement").value()) != "below";
    const int staff = staffOf(direction);
    if (staff < 0)
        return;
    MeasureTime at = now();
    // A negative offset reaching back past the bar line is held at the start of the measure, since
    // times within a measure are not negative.
    at.time = std::max<std::int64_t>(0, at.time + ticksOf(numberOf(direction.child("offset"), 0)));
    bool tempoFound = false;
    // A direction often holds both a playback tempo and a printed metronome mark for the same
    // change. The playback value wins, and the flag keeps the metronome from adding a second
    // tempo.
    if (const pugi::xml_node sound = direction.child("sound"); !sound.attribute("tempo").empty()) {
        readTempo(sound);
        tempoFound = true;
    }
    for (const pugi::xml_node& type : direction.children("direction-type")) {
        for (const pugi::xml_node& child : type.children()) {
            const std::string_view name = child.name();
            if (name == "dynamics") {
                for (const pugi::xml_node& level : child.children()) {
                    const auto row = std::ranges::find(dynamicNames, std::string_view(level.name()),
                                                       &DynamicName::name);
                    if (row == dynamicNames.end()) {
                        m_warnings.count(Kind::OtherDynamic);
                        continue;
                    }
                    m_marks.push_back(
                        {at, {.kind = MarkKind::Dynamic, .staff = staff, .level = row->level}});
                }
            } else if (name == "wedge") {
                const std::string_view wedge = child.attribute("type").value();
                const int number = child.attribute("number").as_int(1);
                if (wedge == "stop") {
                    // A stop without a matching start is ignored. Removing the entry frees the
                    // number for a later wedge.
                    if (const auto open = m_openWedges.find(number); open != m_openWedges.end()) {
                        m_wedges.emplace_back(open->second, at);
                        m_openWedges.erase(open);
                    }
                } else if (wedge == "crescendo" || wedge == "diminuendo") {
                    m_openWedges[number] = {at, staff, wedge == "crescendo"};
                }
            } else if (name == "words") {
                std::string text = trimmed(child.child_value());
                if (text.empty())
                    continue;
                // The limit counts bytes, so a text with accented letters keeps fewer characters.
                if (cutText(text, longestText))
                    m_warnings.count(Kind::ShortenedText);
                m_marks.push_back(
                    {at, {.kind = MarkKind::Text, .staff = staff, .text = text, .above = above}});
            } else if (name == "metronome") {
                const double perMinute = numberOf(child.child("per-minute"), 0);
                if (!tempoFound && perMinute > 0) {
                    const std::string unit = trimmed(child.child_value("beat-unit"));
                    // The tempo is stored in quarters a minute. A dotted quarter at 80 gives 80 *
                    // 1 * 1.5 = 120, and a half at 60 gives 60 * 2 = 120.
                    const double quarters = unit == "half"     ? 2
                                            : unit == "eighth" ? 0.5
                                            : unit == "whole"  ? 4
                                                               : 1;
                    const double dotted = child.child("beat-unit-dot") ? 1.5 : 1;
                    m_measures.tempos.push_back(
                        {at, static_cast<int>(std::clamp(std::round(perMinute * quarters * dotted),
                                                         1.0, 999.0))});
                }
            } else if (std::string_view(child.attribute("type").value()) != "stop" &&
                       std::string_view(child.attribute("type").value()) != "continue" &&
                       name != "dashes" && name != "other-direction" && !name.empty()) {
                // Elements that start and stop, such as pedal marks, are counted once, because
                // their "stop" and "continue" parts are excluded by the condition.
                m_warnings.count(Kind::OtherDirection);
            }
        }
    }
}

void PartReader::readBarline(const pugi::xml_node& barline) {
    // Counted before the location is looked at, since a repeat may also stand at the left of a
    // measure.
    for (const pugi::xml_node& repeat : barline.children("repeat")) {
        (void)repeat;
        m_warnings.count(Kind::Repeat);
    }
    // The score keeps the bar line that ends a measure. A missing location counts as the right
    // side.
    const std::string_view location = barline.attribute("location").value();
    if (location == "left" || location == "middle")
        return;
    const std::string style = trimmed(barline.child_value("bar-style"));
    std::int16_t kind = Bar::SingleBar;
    if (style == "light-light")
        kind = Bar::DoubleBar;
    else if (style == "light-heavy")
        kind = Bar::EndBar;
    // A new entry begins at 0, and where parts differ the kind with the larger value stays, so the
    // result does not depend on the order of the parts. Plain bar lines leave no entry.
    if (kind != Bar::SingleBar)
        m_measures.barKinds[m_measure] = std::max(m_measures.barKinds[m_measure], kind);
}

std::int64_t PartReader::absolute(const MeasureTime& at,
                                  const std::vector<std::int64_t>& starts) const {
    // The starts hold one entry more than there are measures, the last being the end of the music;
    // the index is held to that entry.
    return starts[std::min(at.measure, starts.size() - 1)] + at.time;
}

// Appends to the part and to the reader's own wedges, so it may run only once, after all parts are
// read.
void PartReader::finish(const std::vector<std::int64_t>& starts) {
    // A tied note goes on in the note of its written pitch on its staff that starts where it
    // ends: by letter and alteration, not by key, since a chord may hold G sharp and A flat.
    // In time order, since the pieces of one tied note may stand in different voices, which a
    // measure lists one after the other.
    std::stable_sort(
        m_notes.begin(), m_notes.end(), [&](const MeasureNote& a, const MeasureNote& b) {
            return absolute({a.measure, a.onset}, starts) < absolute({b.measure, b.onset}, starts);
        });
    // Maps a sounding pitch on a staff to the index of the note its tie has open. An index stays
    // valid while the vector of notes grows, where a pointer would not.
    std::map<std::tuple<int, int, int, int>, std::size_t> open;
    for (const MeasureNote& read : m_notes) {
        const std::int64_t onset = absolute({read.measure, read.onset}, starts);
        const std::tuple<int, int, int, int> key{read.staff, read.pitch.octave, read.pitch.letter,
                                                 read.pitch.alteration};
        if (read.tieStop) {
            if (const auto tied = open.find(key); tied != open.end()) {
                ImportedNote& note = m_part.notes[tied->second];
                // The pieces must meet exactly. A half note at 192 lasts 192 ticks and ends at
                // 384; a quarter tied to it at 384 makes the length 288. A piece that does not
                // meet becomes a note of its own.
                if (note.onset + note.length == onset) {
                    note.length += read.length;
                    // The last piece closes the tie. One that also starts a tie leaves the entry
                    // open, so that a third piece can lengthen the same note.
                    if (!read.tieStart)
                        open.erase(tied);
                    continue;
                }
            }
        }
        m_part.notes.push_back({.onset = onset,
                                .length = read.length,
                                .pitch = read.pitch,
                                .accidentalShown = read.shown,
                                .staff = read.staff,
                                .voice = read.voice});
        // A new note replaces or clears whatever was open at its pitch, so a later stop cannot
        // join a note from before it.
        if (read.tieStart)
            open[key] = m_part.notes.size() - 1;
        else
            open.erase(key);
    }
    for (auto& [at, mark] : m_marks) {
        mark.time = absolute(at, starts);
        m_part.marks.push_back(mark);
    }
    const std::int64_t end = starts.back();
    // Wedges that never got a stop run to the end of the music: the last start plus 0.
    for (auto& [number, wedge] : m_openWedges)
        m_wedges.emplace_back(wedge, MeasureTime{starts.size() - 1, 0});
    // An offset may place a stop past the last measure, so the end is limited to the end of the
    // music.
    for (const auto& [wedge, stop] : m_wedges)
        m_part.hairpins.push_back({.start = absolute(wedge.start, starts),
                                   .end = std::min(end, absolute(stop, starts)),
                                   .staff = wedge.staff,
                                   .crescendo = wedge.crescendo});
    for (auto& [at, clef] : m_clefs) {
        clef.time = absolute(at, starts);
        m_part.clefs.push_back(clef);
    }
    for (const auto& [at, fifths] : m_keys)
        m_part.keys.push_back({absolute(at, starts), fifths});
}

// Collects names and programs by id before any part is read, since the file lists them apart from
// the music. If an id occurs twice, the later entry replaces the earlier one.
std::map<std::string, PartInfo> partList(const pugi::xml_node& root, ImportWarnings& warnings) {
    std::map<std::string, PartInfo> parts;
    for (const pugi::xml_node& scorePart : root.child("part-list").children("score-part")) {
        PartInfo info;
        info.name = trimmed(scorePart.child_value("part-name"));
        if (cutText(info.name, Part::MaxNameLength))
            warnings.count(Kind::ShortenedName);
        const pugi::xml_node program = scorePart.child("midi-instrument").child("midi-program");
        // The file counts programs from 1 and the score from 0. A missing program reads as 1 and
        // becomes 0.
        info.program = static_cast<std::int16_t>(std::clamp(integerOf(program, 1) - 1, 0, 127));
        parts[scorePart.attribute("id").value()] = info;
    }
    return parts;
}

std::string parseFailure(const pugi::xml_parse_result& result, std::string_view text) {
    const auto offset = static_cast<std::size_t>(std::max<std::ptrdiff_t>(result.offset, 0));
    const auto line =
        1 + std::count(text.begin(),
                       text.begin() + static_cast<std::ptrdiff_t>(std::min(offset, text.size())),
                       '\n');
    return "line " + std::to_string(line) + ": " + result.description();
}

} // namespace

std::optional<std::string> readMusicXml(std::string_view text, ImportedScore& score,
                                        ImportWarnings& warnings) {
    if (text.size() > ImportBounds::MaxMusicXmlSize)
        return "it is larger than 64 MiB";
    pugi::xml_document document;
    // Entities other than XML's own are left as they are: a file cannot make the reader
    // expand text of its own.
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
    if (!parsed)
        return parseFailure(parsed, text);
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) == "score-timewise")
        return "it is a timewise score; only partwise MusicXML is read";
    if (std::string_view(root.name()) != "score-partwise")
        return "it holds no partwise score";
    const std::map<std::string, PartInfo> infos = partList(root, warnings);
    ScoreMeasures measures;
    std::vector<PartReader> readers;
    readers.reserve(Melody::MaxParts);
    // The readers keep references into this vector. With the full capacity reserved and the size
    // checked in the loop, it never reallocates and the references stay valid.
    score.parts.reserve(Melody::MaxParts);
    for (const pugi::xml_node& element : root.children("part")) {
        // Parts over the limit are counted but not read, so their measures do not lengthen the
        // score.
        if (score.parts.size() == Melody::MaxParts) {
            warnings.count(Kind::ExtraPart);
            continue;
        }
        ImportedPart& part = score.parts.emplace_back();
        if (const auto info = infos.find(element.attribute("id").value()); info != infos.end()) {
            part.name = info->second.name;
            part.program = info->second.program;
        }
        PartReader& reader = readers.emplace_back(part, measures, warnings);
        if (auto failure = reader.read(element))
            return failure;
    }
    if (score.parts.empty())
        return "it holds no part";
    // Running sums with a leading 0: lengths of 384 and 288 give starts of 0, 384 and 672. The
    // final entry is the end of the music.
    std::vector<std::int64_t> starts{0};
    for (const std::int64_t length : measures.lengths) {
        starts.push_back(starts.back() + length);
        if (starts.back() > ImportBounds::MaxTicks)
            return "the music is longer than a melody can hold";
    }
    for (PartReader& reader : readers)
        reader.finish(starts);
    for (std::size_t k = 0; k < measures.lengths.size(); ++k) {
        ImportedMeasure measure{.start = starts[k], .length = measures.lengths[k]};
        if (const auto beat = measures.beatKinds.find(k); beat != measures.beatKinds.end())
            measure.beatKind = beat->second;
        if (const auto bar = measures.barKinds.find(k); bar != measures.barKinds.end())
            measure.barKind = bar->second;
        score.measures.push_back(measure);
    }
    if (!measures.tempos.empty()) {
        // Compared in absolute time because each part added its tempos separately. Of several at
        // the same time, the one read first is chosen.
        const auto first = std::ranges::min_element(measures.tempos, [&](auto& a, auto& b) {
            return starts[a.at.measure] + a.at.time < starts[b.at.measure] + b.at.time;
        });
        score.tempo = static_cast<std::int16_t>(first->tempo);
        // Only marks with a different tempo are counted, so the same tempo repeated in several
        // parts gives no warning.
        warnings.count(Kind::LaterTempo,
                       static_cast<int>(std::ranges::count_if(
                           measures.tempos, [&](auto& t) { return t.tempo != first->tempo; })));
    }
    return std::nullopt;
}
