/*
 * Walks a staff's symbols in stored order and builds its measures as XML text, keeping a running
 * time beside them. Notes at one x gather in m_chord until the x changes, a bar arrives or the
 * staff ends; directions, clefs and time signatures are written at once and so land ahead of a
 * chord still being collected. finish() appends each fragment to the last measure, so a cut must
 * come after everything that belongs before it. Values that cannot be shown are replaced or
 * dropped and counted as warnings.
 */
#include "musicxml/StaffMeasures.h"

#include "midi/PitchWalk.h"
#include "model/FloorDivide.h"
#include "model/Staff.h"
#include "musicxml/ExportWarnings.h"
#include "musicxml/XmlWriter.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/Diatonic.h"
#include "symbols/Dynamics.h"
#include "symbols/NotesAndRests.h"
#include "symbols/Text.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 7> stepNames{"C", "D", "E", "F", "G", "A", "B"};

// A note value in divisions, 64 to the quarter note, with its MusicXML name.
struct TypeName {
    std::int16_t duration;
    std::string_view name;
};

// Kept from longest to shortest: writeChord() takes the first entry as the longest piece it may
// write, and nearestType() settles ties by this order.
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

// The content of a MusicXML time element; an empty symbol means that the attribute is left out and
// the numbers are shown.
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

// The text dialog makes at most 14 characters; a file may hold 15.
constexpr std::size_t longestText = 14;

// The default stands for 2 alone, since addNote() has brought alter into -2 to 2 before it asks.
std::string_view accidentalName(int alter) {
    switch (alter) {
    case -2:
        return "flat-flat";
    case -1:
        return "flat";
    case 0:
        return "natural";
    case 1:
        return "sharp";
    default:
        return "double-sharp";
    }
}

// Only notes and rests carry dots; for any other symbol the answer is 0.
std::int16_t dotsOf(const PointObject& symbol) {
    if (const auto* note = dynamic_cast<const NoteBase*>(&symbol))
        return note->dots();
    if (const auto* rest = dynamic_cast<const Rest*>(&symbol))
        return rest->dots();
    return 0;
}

// Between two equally near values the longer wins, because min_element keeps the first: 96 lies 32
// from both 128 and 64 and becomes a half. Lengths outside the table fall to its ends, so 0 gives
// a 256th and 1000 a whole.
const TypeName& nearestType(std::int64_t duration) {
    return *std::ranges::min_element(
        typeNames, {}, [&](const TypeName& type) { return std::abs(type.duration - duration); });
}

/// The written note value nearest to the symbol's own duration; dots as the symbol has them.
void writeType(XmlWriter& xml, const PointObject& symbol, ExportWarnings& warnings) {
    const std::int16_t duration = symbol.duration();
    const TypeName& nearest = nearestType(duration);
    if (nearest.duration != duration)
        warnings.countReplacedValue();
    xml.element("type", nearest.name);
    // The editor makes at most one dot; a damaged file's many dots show as three.
    constexpr std::int16_t mostDots = 3;
    const std::int16_t dots = dotsOf(symbol);
    if (dots < 0 || dots > mostDots)
        warnings.countReplacedValue();
    for (int i = 0; i < std::clamp<int>(dots, 0, mostDots); ++i)
        xml.empty("dot");
}

/// Characters a file may hold: bytes that are not UTF-8 are read as Latin-1, control
/// characters become "?".
std::string sanitizedText(std::string_view text, ExportWarnings& warnings) {
    std::string out;
    bool replaced = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Read as unsigned, since a plain char may be negative from 0x80 on and would then pass
        // for a control character.
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20) {
            out += '?';
            replaced = true;
            continue;
        }
        if (byte < 0x80) {
            out += static_cast<char>(byte);
            continue;
        }
        // The lead byte tells the length of the sequence. Continuation bytes and 0xC0 and 0xC1,
        // which begin no valid sequence, get 0 and fall through to Latin-1.
        std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC2 ? 2 : 0;
        // The length is checked against the end of the text first, so that the scan of the
        // continuation bytes never runs past it.
        if (length > 0 && byte < 0xF5 && i + length <= text.size() &&
            std::all_of(text.begin() + static_cast<std::ptrdiff_t>(i + 1),
                        text.begin() + static_cast<std::ptrdiff_t>(i + length),
                        [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; })) {
            out.append(text.substr(i, length));
            // The loop's own step adds the last one.
            i += length - 1;
            continue;
        }
        // Every Latin-1 character from 0x80 on takes two bytes in UTF-8: 0xE9 becomes 0xC3 0xA9.
        out += static_cast<char>(0xC0 | (byte >> 6));
        out += static_cast<char>(0x80 | (byte & 0x3F));
    }
    // Counted once per text, however many characters were replaced; bytes converted from Latin-1
    // do not count.
    if (replaced)
        warnings.countShortenedText();
    return out;
}

} // namespace

// The pitch walk, the warnings, the wedge number and the cuts are held by reference, so they must
// outlive this object.
StaffMeasures::StaffMeasures(PitchWalk& pitches, ExportWarnings& warnings, int staffNumber,
                             int& wedgeNumber, const std::vector<std::int64_t>& cuts)
    : m_pitches(pitches), m_warnings(warnings), m_staffNumber(staffNumber),
      m_wedgeNumber(wedgeNumber), m_cuts(cuts) {}

// Each change of x ends the chord before it. The pending wedges come next and the symbol last, so
// that a wedge stands between the chord it follows and the symbol it precedes.
std::vector<StaffMeasure> StaffMeasures::walk(const Staff& staff, std::int64_t start) {
    // From here on there is at least one measure, which finish() and cutMeasure() rely on when
    // they take the last one.
    m_measures.assign(1, StaffMeasure{});
    m_time = start;
    m_measureStart = start;
    m_width = staff.width();
    m_pitches.startStaff();
    collectWedges(staff);
    const auto& symbols = staff.pointObjects();
    for (int i = 0; i < symbols.count(); ++i) {
        const PointObject& symbol = symbols.at(i);
        // A symbol outside the staff is counted but still written.
        if (symbol.x() < 0 || symbol.x() > m_width)
            m_warnings.countUnreachedPosition();
        if (symbol.x() != m_previousPosition)
            writeChord();
        writeWedges(symbol.x());
        writeSymbol(symbol);
    }
    // The last chord has no later symbol to end it.
    writeChord();
    for (std::size_t i = m_nextWedge; i < m_wedges.size(); ++i) {
        if (m_wedges[i].x > m_width)
            m_warnings.countUnreachedPosition();
    }
    // The largest int lets every remaining mark through, stops included, so that no wedge stays
    // open at the end of the staff.
    writeWedges(std::numeric_limits<int>::max());
    m_measures.back().length = m_time - m_measureStart;
    // What follows the last bar line without taking time belongs to the measure before it.
    if (m_measures.size() > 1 && m_time == m_measureStart && !m_measureHasNotes) {
        // Moved out before the pop destroys it; its body still holds directions or wedge stops
        // that must not be lost.
        const StaffMeasure last = std::move(m_measures.back());
        m_measures.pop_back();
        m_measures.back().body += last.body;
        if (!last.rightBarline.empty())
            m_measures.back().rightBarline = last.rightBarline;
    }
    return std::move(m_measures);
}

void StaffMeasures::collectWedges(const Staff& staff) {
    m_wedges.clear();
    m_nextWedge = 0;
    const auto& spans = staff.continuousObjects();
    for (int i = 0; i < spans.count(); ++i) {
        const auto* hairpin = dynamic_cast<const Hairpin*>(&spans.at(i));
        if (!hairpin)
            continue;
        // The ends may come in either order, so the smaller x is taken as the start.
        const int start = std::min(hairpin->xStart(), hairpin->xEnd());
        const int end = std::max(hairpin->xStart(), hairpin->xEnd());
        if (start < 0)
            m_warnings.countUnreachedPosition();
        // MusicXML numbers the wedges that overlap from 1 to 16.
        const int number = m_wedgeNumber % 16 + 1;
        // The count runs on across hairpins and, through the reference, beyond this staff: counts
        // 0 to 15 give the numbers 1 to 16, and 16 gives 1 again.
        ++m_wedgeNumber;
        m_wedges.push_back({start, hairpin->direction() == 1 ? "crescendo" : "diminuendo", number});
        // A stop just after its start sorts after every mark at the start's x.
        m_wedges.push_back({std::max(end, start + 1) - 1, "stop", number});
    }
    // Stable, because a hairpin without width has its start and stop at one x: from 20 to 20 the
    // stop also gets 20, and it must stay behind its start. From 20 to 50 the stop gets 49 and is
    // written before the first symbol at 50 or later.
    std::ranges::stable_sort(m_wedges, {}, &WedgeMark::x);
}

void StaffMeasures::writeWedges(int x) {
    while (m_nextWedge < m_wedges.size() && m_wedges[m_nextWedge].x <= x &&
           (m_wedges[m_nextWedge].type != "stop" || m_wedges[m_nextWedge].x < x ||
            x == std::numeric_limits<int>::max())) {
        const WedgeMark& mark = m_wedges[m_nextWedge++];
        XmlWriter xml = writer();
        xml.open("direction", {{"placement", "below"}});
        xml.open("direction-type");
        const std::string number = std::to_string(mark.number);
        xml.empty("wedge", {{"type", mark.type}, {"number", number}});
        xml.close();
        xml.element("staff", std::to_string(m_staffNumber));
        xml.close();
        finish(xml);
    }
}

void StaffMeasures::writeSymbol(const PointObject& symbol) {
    // Every symbol goes through the pitch walk, also one without sound, since its answer decides
    // how the symbol is written.
    const SoundingSymbol sounding = m_pitches.read(symbol);
    switch (sounding.kind) {
    // Returns without moving m_previousPosition. Otherwise a rest at the x of a text or dynamic
    // before it would look like part of a chord, and addRest() would drop it.
    case MidiKind::Nothing:
        writeDirection(symbol);
        return;
    case MidiKind::Note:
    case MidiKind::SharpNote:
    case MidiKind::NaturalNote:
    case MidiKind::FlatNote:
        addNote(symbol, sounding);
        break;
    case MidiKind::Rest:
        addRest(symbol, sounding);
        break;
    case MidiKind::Clef:
        writeClef(sounding);
        break;
    case MidiKind::Bar: {
        const auto* bar = dynamic_cast<const Bar*>(&symbol);
        writeBar(bar ? bar->barKind() : Bar::SingleBar);
        break;
    }
    default:
        m_warnings.countReplacedValue();
        return;
    }
    // The x against which walk() decides whether the next symbol joins the chord.
    m_previousPosition = symbol.x();
}

void StaffMeasures::addNote(const PointObject& symbol, const SoundingSymbol& sounding) {
    // The MIDI export writes no note that takes no time.
    if (sounding.b <= 0) {
        m_warnings.countReplacedValue();
        return;
    }
    int number = sounding.note + PitchWalk::SoundingOctave;
    if (number < 0 || number > 127) {
        m_warnings.countReplacedValue();
        number = std::clamp(number, 0, 127);
    }
    // The written letter as an index into stepNames, from 0 for C to 6 for B.
    const auto letter = static_cast<std::size_t>(sounding.c);
    // Picks the octave in which the letter lies nearest to the number, so that spellings across
    // the octave line come out right. For 59 written as C, 65 / 12 gives 5, so octave 4 and alter
    // -1: C flat 4. For 60 written as B, 55 / 12 gives 4, so octave 3 and alter 1: B sharp 3.
    int octave = floorDivide(number - semitoneOfStep[letter] + 6, 12) - 1;
    int alter = number - 12 * (octave + 1) - semitoneOfStep[letter];
    std::size_t step = letter;
    // Only a clamped number lies so far from its letter; it is spelt from C instead.
    if (alter < -2 || alter > 2) {
        // The step at or just below each of the twelve semitones, so alter becomes 0 or 1. A
        // number clamped to 127 and written as C first gets alter -5; 127 % 12 is 7, which makes
        // it G in octave 9.
        constexpr std::array<std::size_t, 12> plainStep{0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};
        step = plainStep[static_cast<std::size_t>(number % 12)];
        octave = number / 12 - 1;
        alter = number % 12 - semitoneOfStep[step];
    }
    XmlWriter xml = writer();
    xml.open("pitch");
    xml.element("step", stepNames[step]);
    if (alter != 0)
        xml.element("alter", std::to_string(alter));
    xml.element("octave", std::to_string(octave));
    xml.close();
    // A sign is printed only where the symbol carries one of its own. For a plain note the alter
    // element alone tells the pitch.
    const std::string_view accidental =
        sounding.kind == MidiKind::Note ? std::string_view{} : accidentalName(alter);
    m_chord.push_back({&symbol, sounding.b, xml.text(), std::string(accidental)});
}

void StaffMeasures::addRest(const PointObject& symbol, const SoundingSymbol& sounding) {
    // A rest cannot join a chord; the MIDI export lets it overlap the chord's notes.
    if (sounding.b <= 0 || symbol.x() == m_previousPosition) {
        m_warnings.countReplacedValue();
        return;
    }
    // The empty pitch is what marks this sound as a rest in writeSound().
    m_chord.push_back({&symbol, sounding.b, {}, {}});
}

void StaffMeasures::writeChord() {
    if (m_chord.empty())
        return;
    const std::int64_t start = m_time;
    std::int64_t end = start;
    for (const Sound& sound : m_chord)
        end = std::max(end, start + sound.length);
    // Nothing crosses a cut, so the notes keep their written values and dots. MusicXML moves time
    // by the first note of a chord alone; with lengths 64 and 128 the time stands at 64 after the
    // notes, and a forward of 64 brings it to the chord's end.
    if (end <= nextCut()) {
        writeSound(m_chord.front(), m_chord.front().length, InChord::No, Piece::Whole, start,
                   start + m_chord.front().length, start);
        for (std::size_t i = 1; i < m_chord.size(); ++i)
            writeSound(m_chord[i], m_chord[i].length, InChord::Yes, Piece::Whole, start,
                       start + m_chord[i].length, start);
        m_time = start + m_chord.front().length;
        writeForward(end - m_time);
        cutAtSharedTime();
    }
    // Across a cut each piece is as long as the largest note value that fits before the
    // cut, so that every piece is one note value.
    while (m_time < end) {
        // Always at least 1: nextCut() lies after the measure's start, and cutAtSharedTime() opens
        // a new measure as soon as the time reaches it. A length of 128 with a cut after 48 is
        // written as 32 and 16, then 64 and 16 in the next measure.
        const std::int64_t span = std::min(end, nextCut()) - m_time;
        std::int64_t piece = 1;
        while (piece * 2 <= std::min<std::int64_t>(span, typeNames.front().duration))
            piece *= 2;
        // Kept apart because m_time moves once the first sound of the piece is written, while the
        // others still start here.
        const std::int64_t from = m_time;
        const std::int64_t to = from + piece;
        InChord inChord = InChord::No;
        // Sounds that have ended are left out, so the first one still sounding leads the piece
        // without a chord element.
        for (const Sound& sound : m_chord) {
            const std::int64_t soundEnd = start + sound.length;
            if (soundEnd <= from)
                continue;
            const std::int64_t length = std::min(soundEnd, to) - from;
            writeSound(sound, length, inChord, Piece::Split, from, soundEnd, start);
            if (inChord == InChord::No)
                m_time = from + length;
            inChord = InChord::Yes;
        }
        writeForward(to - m_time);
        cutAtSharedTime();
    }
    m_chord.clear();
}

// A piece that starts after the sound's start continues a tie; one that ends before the
// sound's end starts one. Rests are split without ties.
void StaffMeasures::writeSound(const Sound& sound, std::int64_t length, InChord inChord,
                               Piece piece, std::int64_t from, std::int64_t to,
                               std::int64_t chordStart) {
    // Here `to` is the end of the whole sound, not of the piece. In the pieces 32, 16, 64 and 16
    // of one note the first only starts a tie, the two in the middle stop and start one, and the
    // last only stops it.
    const bool rest = sound.pitch.empty();
    const bool tieStop = !rest && piece == Piece::Split && from > chordStart;
    const bool tieStart = !rest && piece == Piece::Split && from + length < to;
    // Rests count too: a measure that holds only a rest must not pass for an empty one in
    // cutMeasure().
    m_measureHasNotes = true;
    XmlWriter xml = writer();
    // The children follow in the order that the MusicXML schema fixes for a note, from chord down
    // to notations.
    xml.open("note");
    if (inChord == InChord::Yes)
        xml.empty("chord");
    // The pitch is markup that addNote() has already built, so it goes in unescaped.
    if (rest)
        xml.empty("rest");
    else
        xml.append(sound.pitch);
    xml.element("duration", std::to_string(length));
    if (tieStop)
        xml.empty("tie", {{"type", "stop"}});
    if (tieStart)
        xml.empty("tie", {{"type", "start"}});
    xml.element("voice", std::to_string(m_staffNumber));
    switch (piece) {
    case Piece::Whole:
        writeType(xml, *sound.symbol, m_warnings);
        break;
    case Piece::Split:
        // The type comes from the piece's length instead of the symbol, and without the symbol's
        // dots, which describe the undivided note.
        xml.element("type", nearestType(length).name);
        break;
    }
    // The sign stands on the first piece only; the tie carries it to the rest.
    if (!sound.accidental.empty() && !tieStop)
        xml.element("accidental", sound.accidental);
    xml.element("staff", std::to_string(m_staffNumber));
    // In MusicXML tie describes the sound and tied the curve on the page, so both are written.
    if (tieStop || tieStart) {
        xml.open("notations");
        if (tieStop)
            xml.empty("tied", {{"type", "stop"}});
        if (tieStart)
            xml.empty("tied", {{"type", "start"}});
        xml.close();
    }
    xml.close();
    finish(xml);
}

void StaffMeasures::writeClef(const SoundingSymbol& sounding) {
    // Sharps count upwards and flats downwards: three flats give -3. An unknown kind of signature
    // leaves 0.
    int fifths = 0;
    int count = sounding.c;
    if (count < 0 || count > 7) {
        m_warnings.countReplacedValue();
        count = std::clamp(count, 0, 7);
    }
    if (sounding.b == Clef::Sharps)
        fifths = count;
    else if (sounding.b == Clef::Flats)
        fifths = -count;
    else if (sounding.b != 0)
        m_warnings.countReplacedValue();
    if (sounding.a != Clef::Treble && sounding.a != Clef::Bass)
        m_warnings.countReplacedValue();
    const std::string number = std::to_string(m_staffNumber);
    XmlWriter xml = writer();
    xml.open("attributes");
    xml.open("key", {{"number", number}});
    xml.element("fifths", std::to_string(fifths));
    xml.close();
    xml.open("clef", {{"number", number}});
    // An unknown clef is written as treble. The key goes ahead of the clef, as the schema orders
    // attributes.
    const bool bass = sounding.a == Clef::Bass;
    xml.element("sign", bass ? "F" : "G");
    xml.element("line", bass ? "4" : "2");
    xml.close();
    xml.close();
    finish(xml);
}

void StaffMeasures::writeBar(std::int16_t barKind) {
    // The chord is still pending, even one at the bar's own x, and must go into the measure that
    // is about to end.
    writeChord();
    switch (barKind) {
    case Bar::SingleBar:
        cutMeasure("");
        return;
    case Bar::DoubleBar:
        cutMeasure("light-light");
        return;
    case Bar::StartBar:
        // The line that opens every system; importers know no thick start line without a
        // repeat.
        return;
    case Bar::EndBar:
        cutMeasure("light-heavy");
        return;
    // An unknown bar still ends the measure, with a plain line.
    default:
        m_warnings.countReplacedValue();
        cutMeasure("");
    }
}

void StaffMeasures::writeDirection(const PointObject& symbol) {
    // A time signature belongs in attributes and not in a direction, so it takes its own path.
    if (const auto* beat = dynamic_cast<const Beat*>(&symbol)) {
        writeBeat(beat->beatKind());
        return;
    }
    XmlWriter xml = writer();
    if (const auto* dynamic = dynamic_cast<const Dynamic*>(&symbol)) {
        const int level = dynamic->level();
        if (level == 0 || level < -2 || level > 2)
            m_warnings.countReplacedValue();
        constexpr std::array<std::string_view, 4> marks{"pp", "p", "f", "ff"};
        // Maps the levels -2, -1, 1 and 2 to the indices 0 to 3. Levels further out take the
        // nearest mark, so 5 gives ff; level 0, which has no mark, gives f.
        const int index = level > 0 ? std::min(level, 2) + 1 : std::max(level, -2) + 2;
        xml.open("direction", {{"placement", "below"}});
        xml.open("direction-type");
        xml.open("dynamics");
        xml.empty(marks[static_cast<std::size_t>(std::clamp(index, 0, 3))]);
        xml.close();
        xml.close();
    } else if (const auto* text = dynamic_cast<const Text*>(&symbol)) {
        std::string words = text->text();
        if (words.size() > longestText) {
            m_warnings.countShortenedText();
            words.resize(longestText);
        }
        // Above the staff's middle line the text reads above it.
        const bool above = text->yOffset() < NoteBase::MiddleLine;
        xml.open("direction", {{"placement", above ? "above" : "below"}});
        xml.open("direction-type");
        xml.element("words", sanitizedText(words, m_warnings));
        xml.close();
    } else {
        return;
    }
    // Both branches leave the direction open, since staff has to follow direction-type inside it.
    xml.element("staff", std::to_string(m_staffNumber));
    xml.close();
    finish(xml);
}

void StaffMeasures::writeBeat(std::int16_t beatKind) {
    // The kind is used as an index, so anything outside 0 to 8 is dropped.
    if (beatKind < 0 || beatKind >= static_cast<int>(timeSignatures.size())) {
        m_warnings.countReplacedValue();
        return;
    }
    const TimeSignature& time = timeSignatures[static_cast<std::size_t>(beatKind)];
    XmlWriter xml = writer();
    xml.open("attributes");
    // Kinds 0 and 7 are both 4/4; only the first carries the symbol attribute.
    if (time.symbol.empty())
        xml.open("time", {{"number", std::to_string(m_staffNumber)}});
    else
        xml.open("time", {{"number", std::to_string(m_staffNumber)}, {"symbol", time.symbol}});
    xml.element("beats", time.beats);
    xml.element("beat-type", time.beatType);
    xml.close();
    xml.close();
    finish(xml);
}

void StaffMeasures::writeForward(std::int64_t length) {
    // Callers pass a plain difference, which is 0 when the first note was the longest.
    if (length <= 0)
        return;
    XmlWriter xml = writer();
    xml.open("forward");
    xml.element("duration", std::to_string(length));
    xml.element("voice", std::to_string(m_staffNumber));
    xml.element("staff", std::to_string(m_staffNumber));
    xml.close();
    finish(xml);
    // writeChord() relies on this step to arrive at the end of the chord or piece.
    m_time += length;
}

// A bar line with nothing before it since the last cut takes no time and cuts no measure:
// an empty measure would be filled by the importer with a rest that the melody does not have.
void StaffMeasures::cutMeasure(std::string rightBarline) {
    // A double bar at a shared cut comes here after the chord has already ended the measure, so
    // its style goes to the measure before. Directions already in the empty measure stay there for
    // the notes that follow.
    if (m_time == m_measureStart && !m_measureHasNotes) {
        if (m_measures.size() > 1 && !rightBarline.empty())
            m_measures[m_measures.size() - 2].rightBarline = std::move(rightBarline);
        return;
    }
    m_measures.back().length = m_time - m_measureStart;
    m_measures.back().rightBarline = std::move(rightBarline);
    m_measures.emplace_back();
    // Moving the start also moves nextCut() on to the following shared time.
    m_measureStart = m_time;
    m_measureHasNotes = false;
}

// Testing for equality is enough, because writeChord() never steps past a cut: it writes whole
// chords only up to one and ends its pieces there.
void StaffMeasures::cutAtSharedTime() {
    if (m_time == nextCut())
        cutMeasure("");
}

std::int64_t StaffMeasures::nextCut() const {
    // Strictly after the measure's start, so a measure that begins at a cut does not end there:
    // with cuts at 256 and 512, a start of 256 gives 512. The search needs the cuts in ascending
    // order. After the last one the largest value stands for no cut.
    const auto next = std::ranges::upper_bound(m_cuts, m_measureStart);
    return next == m_cuts.end() ? std::numeric_limits<std::int64_t>::max() : *next;
}

XmlWriter StaffMeasures::writer() const {
    // Inside score-partwise, part and measure.
    constexpr int measureContentDepth = 3;
    return XmlWriter(measureContentDepth);
}

void StaffMeasures::finish(const XmlWriter& fragment) {
    m_measures.back().body += fragment.text();
}
