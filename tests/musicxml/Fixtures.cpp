/*
 * Builds the melodies that several tests share, and reads a MusicXML text back into short lines
 * that a test can compare. Each reader fixture pairs a building function with the marks expected
 * of it; a test runs the function on an empty melody, exports that and compares what `marksOf`
 * finds. The builders write symbols in page units, where a quarter note lasts 64 and one staff
 * place upwards takes 3 from y. Marks count in quarter notes instead, so the divisions that a
 * program chooses for its file do not show in them.
 */
#include "Fixtures.h"

#include "MelodyBuilder.h"
#include "model/Melody.h"
#include "symbols/AccidentalNotes.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/Dynamics.h"
#include "symbols/NotesAndRests.h"
#include "symbols/Text.h"

#include <QDomDocument>
#include <QString>

#include <array>
#include <cstdio>
#include <memory>
#include <random>
#include <string_view>

namespace {

// Takes plain ints, so that callers can compute x and y freely, and casts each to the 16 bits the
// symbols are built from. A value outside -32768 to 32767 would wrap without a warning.
template <typename Kind, typename... Fields> std::unique_ptr<Kind> symbol(Fields... fields) {
    return std::make_unique<Kind>(static_cast<std::int16_t>(fields)...);
}

// Stands apart from `symbol`, whose cast to 16 bits would not compile for words.
std::unique_ptr<Text> text(int x, int yOffset, std::string_view words) {
    return std::make_unique<Text>(static_cast<std::int16_t>(x), static_cast<std::int16_t>(yOffset),
                                  words);
}

// Both systems last four quarters: 64 + 64 before the bar line and 128 after it on the upper
// staff, 128 and 128 on the lower. The second system therefore starts at 4.00, where the fixture
// expects the new time.
void grandStaffWithTimes(Melody& melody) {
    MelodyBuilder builder(melody);
    builder.part(2, "PIANO");
    // Kind 5 is 3/4 and kind 3 is 2/4, as the fixture's marks have them.
    for (const int beat : {5, 3}) {
        builder.staff()
            .add(symbol<Clef>(Clef::Treble, Clef::Sharps, 1))
            .add(symbol<Beat>(40, beat))
            .add(symbol<Note>(60, 12, 64, 0))
            .add(symbol<Note>(80, 15, 64, 0))
            .add(symbol<Bar>(100, Bar::SingleBar))
            .add(symbol<Note>(120, 18, 128, 0));
        // The part has two staves, so this one completes the system that the staff before it
        // began.
        builder.staff()
            .add(symbol<Clef>(Clef::Bass, Clef::Sharps, 1))
            .add(symbol<Beat>(40, beat))
            .add(symbol<Note>(60, 12, 128, 0))
            .add(symbol<Bar>(100, Bar::SingleBar))
            .add(symbol<Note>(120, 18, 128, 0));
    }
}

// One quarter stands before the first bar line of a 3/4, then come a full measure of three
// quarters and a dotted half, 128 + 64 = 192, which is three quarters again. A reader that filled
// the short measure up to 3/4 would move the later notes by two quarters.
void upbeat(Melody& melody) {
    MelodyBuilder(melody)
        .part()
        .staff()
        .add(symbol<Clef>(Clef::Treble, 0, 0))
        .add(symbol<Beat>(40, 5))
        .add(symbol<Note>(60, 12, 64, 0))
        .add(symbol<Bar>(80, Bar::SingleBar))
        .add(symbol<Note>(100, 15, 64, 0))
        .add(symbol<Note>(120, 18, 64, 0))
        .add(symbol<Note>(140, 21, 64, 0))
        .add(symbol<Bar>(160, Bar::SingleBar))
        .add(symbol<Note>(180, 12, 128, 1));
}

// At x 90 the rest comes first in the list and at x 120 the note does, as either order must keep
// both lengths. Making one chord of whatever shares an x would lose the shorter or the longer
// length.
void lengthsAtOneX(Melody& melody) {
    MelodyBuilder(melody)
        .part()
        .staff()
        .add(symbol<Clef>(Clef::Treble, 0, 0))
        // A half and a quarter at one x.
        .add(symbol<Note>(60, 12, 128, 0))
        .add(symbol<Note>(60, 18, 64, 0))
        // A rest before a note at its x.
        .add(symbol<Rest>(90, 32, 0))
        .add(symbol<Note>(90, 15, 64, 0))
        // A quarter with an eighth rest, then a note.
        .add(symbol<Note>(120, 24, 64, 0))
        .add(symbol<Rest>(120, 32, 0))
        .add(symbol<Note>(150, 21, 32, 1));
}

// More hairpins than the six numbers that MusicXML 3.1 has for wedges, so a number must be used
// again once its hairpin has stopped.
void eightHairpins(Melody& melody) {
    MelodyBuilder builder(melody);
    builder.part().staff().add(symbol<Clef>(Clef::Treble, 0, 0));
    for (int i = 0; i < 8; ++i)
        builder.add(symbol<Note>(60 + 40 * i, 12, 64, 0));
    // Hairpin i starts at note i and ends half the way to the next: hairpin 0 runs from 60 to 80,
    // and note 1 stands at 100. No two overlap. Even ones are crescendos, odd ones diminuendos.
    for (int i = 0; i < 8; ++i)
        builder.add(symbol<Hairpin>(60 + 40 * i, 80 + 40 * i, i % 2 == 0 ? 1 : -1));
}

// The hairpin ends at 175, half the way from the whole note at 50 to the next note at 300, so two
// quarters into the held note, where nothing starts. The importer moves the end to the next onset,
// hence the stop at 4.00 in the fixture.
void hairpinInsideAHeldNote(Melody& melody) {
    MelodyBuilder(melody)
        .part()
        .staff()
        .add(symbol<Clef>(Clef::Treble, 0, 0))
        .add(symbol<Note>(50, 12, 256, 0))
        .add(symbol<Note>(300, 15, 64, 0))
        .add(symbol<Hairpin>(50, 175, 1));
}

void systemsRestatingNothing(Melody& melody) {
    MelodyBuilder builder(melody);
    builder.part();
    // In a part of one staff each further staff is a new system. A system lasts 64 + 64, two
    // quarters, so the second and third start at 2.00 and 4.00. They repeat the first one's clef
    // and flats, which the marks must therefore name just once.
    for (int system = 0; system < 3; ++system) {
        builder.staff()
            .add(symbol<Clef>(Clef::Bass, Clef::Flats, 2))
            .add(symbol<Note>(60, 12, 64, 0))
            .add(symbol<Bar>(80, Bar::SingleBar))
            .add(symbol<Note>(100, 15, 64, 0));
    }
}

// More lengths at one x than a staff has voices. On the upper staff: rests longer than every
// note, then rests beside a whole note. On the lower staff, eight lengths, the upper staff's
// bar line cutting the packed fourth voice.
void moreLengthsThanVoices(Melody& melody) {
    MelodyBuilder builder(melody);
    // Six lengths meet at x 100, from the whole rest of 256 down to the 32nd of 8, and five at x
    // 140, two of them rests. The fixture's marks list no plain notes; whether the notes survive
    // is shown where their onsets and lengths are compared.
    builder.part(2)
        .staff()
        .add(symbol<Clef>(Clef::Treble, 0, 0))
        .add(symbol<Note>(60, 30, 32, 0))
        .add(symbol<Bar>(80, Bar::SingleBar))
        .add(symbol<Rest>(100, 256, 0))
        .add(symbol<Rest>(100, 128, 0))
        .add(symbol<Note>(100, 12, 64, 0))
        .add(symbol<Note>(100, 15, 32, 0))
        .add(symbol<Note>(100, 18, 16, 0))
        .add(symbol<Note>(100, 21, 8, 0))
        .add(symbol<Bar>(120, Bar::SingleBar))
        .add(symbol<Note>(140, 12, 256, 0))
        .add(symbol<Rest>(140, 64, 0))
        .add(symbol<Note>(140, 15, 32, 1))
        .add(symbol<Rest>(140, 16, 0))
        .add(symbol<Note>(140, 18, 8, 1));
    // With their dots counted, the six notes of the lower staff last 12, 256, 48, 128, 16 and 64.
    // No two are equal, so four voices cannot give each length a voice of its own.
    builder.staff().add(symbol<Clef>(Clef::Bass, 0, 0));
    // Longest first on the page, so that the list's order is not the voices' order.
    for (const auto& [y, duration, dots] : std::array<std::array<int, 3>, 6>{
             {{15, 8, 1}, {0, 256, 0}, {9, 32, 1}, {3, 128, 0}, {12, 16, 0}, {6, 64, 0}}})
        builder.add(symbol<Note>(60, y, duration, dots));
    // The rests follow the notes in the list, one as long as the quarter note and one of a length
    // that no note has. The quarter at x 100 shows whether the time is still right after the
    // crowded x.
    builder.add(symbol<Rest>(60, 64, 0))
        .add(symbol<Rest>(60, 32, 0))
        .add(symbol<Note>(100, 21, 64, 0));
}

// In 3/4 each beat has its own beam, where the importer's own rule would join them: a chord of
// eighths, sixteenths beside an eighth, a dotted eighth with its sixteenth's hook.
void beamsByTheBeat(Melody& melody) {
    MelodyBuilder builder(melody);
    // Kind 5 is 3/4. The first measure has onsets at 0.00 and 0.50, at 1.00, 1.25 and 1.50, and at
    // 2.00 and 2.75, so its three beats make three beams.
    builder.part().staff().add(symbol<Clef>(Clef::Treble, 0, 0)).add(symbol<Beat>(40, 5));
    builder.add(symbol<Note>(60, 12, 32, 0))
        .add(symbol<Note>(60, 18, 32, 0))
        .add(symbol<Note>(80, 15, 32, 0))
        .add(symbol<Note>(100, 12, 16, 0))
        .add(symbol<Note>(110, 9, 16, 0))
        .add(symbol<Note>(120, 6, 32, 0))
        .add(symbol<Note>(140, 18, 32, 1))
        .add(symbol<Note>(160, 21, 16, 0))
        .add(symbol<Bar>(180, Bar::SingleBar));
    // Four eighths fill two beats and must stay two beams of two, from 3.00 and from 4.00.
    for (const int x : {200, 220, 240, 260})
        builder.add(symbol<Note>(x, 24, 32, 0));
    // Fills the third beat; a quarter has no beam, so no mark stands at 5.00.
    builder.add(symbol<Note>(280, 12, 64, 0));
}

// The marks are those of the file that the importer writes, not of the export, so they follow its
// habits too. Their order is the order in that file and is compared as it stands. A new row is
// picked up by the tests that go through `readerFixtures`.
const ReaderFixture fixtures[] = {
    {"a grand staff keeps its lower clef and its time changes at a line start",
     grandStaffWithTimes,
     {"P1 0.00 key 1", "P1 0.00 time 3/4", "P1 0.00 staff 1 clef G", "P1 0.00 staff 2 clef F",
      "P1 4.00 new-system", "P1 4.00 time 2/4"}},
    {"an upbeat keeps the notes after it in place",
     upbeat,
     {"P1 0.00 key 0", "P1 0.00 time 3/4", "P1 0.00 clef G"}},
    {"notes of different lengths and rests at one x keep their lengths",
     lengthsAtOneX,
     {"P1 0.00 key 0", "P1 0.00 clef G"}},
    // The importer ends a hairpin only where a note or rest starts: at the next one.
    {"eight hairpins in a row all stay",
     eightHairpins,
     {"P1 0.00 key 0", "P1 0.00 clef G", "P1 0.00 wedge crescendo", "P1 1.00 wedge stop",
      "P1 1.00 wedge stop", "P1 1.00 wedge diminuendo", "P1 2.00 wedge stop",
      "P1 2.00 wedge crescendo", "P1 3.00 wedge stop", "P1 3.00 wedge diminuendo",
      "P1 4.00 wedge stop", "P1 4.00 wedge crescendo", "P1 5.00 wedge stop",
      "P1 5.00 wedge diminuendo", "P1 6.00 wedge stop", "P1 6.00 wedge crescendo",
      "P1 7.00 wedge stop", "P1 7.00 wedge diminuendo"}},
    {"a hairpin ends inside a held whole note, within its measure",
     hairpinInsideAHeldNote,
     {"P1 0.00 key 0", "P1 0.00 clef G", "P1 0.00 wedge crescendo", "P1 4.00 wedge stop"}},
    {"more lengths at one x than a staff has voices keep every note",
     moreLengthsThanVoices,
     {"P1 0.00 key 0", "P1 0.00 staff 1 clef G", "P1 0.00 staff 2 clef F"}},
    {"beams stay by the beat of 3/4, with their sixteenths and hooks",
     beamsByTheBeat,
     {"P1 0.00 key 0", "P1 0.00 time 3/4", "P1 0.00 clef G", "P1 0.00 beam 1 begin",
      "P1 0.50 beam 1 end", "P1 1.00 beam 1 begin", "P1 1.00 beam 2 begin",
      "P1 1.25 beam 1 continue", "P1 1.25 beam 2 end", "P1 1.50 beam 1 end", "P1 2.00 beam 1 begin",
      "P1 2.75 beam 1 end", "P1 2.75 beam 2 backward hook", "P1 3.00 beam 1 begin",
      "P1 3.50 beam 1 end", "P1 4.00 beam 1 begin", "P1 4.50 beam 1 end"}},
    {"new systems restate no clef and no key",
     systemsRestatingNothing,
     {"P1 0.00 key -2", "P1 0.00 clef F", "P1 2.00 new-system", "P1 4.00 new-system"}},
};

/// A time in quarter notes, as the marks give it.
std::string quarters(long long time, long long divisions) {
    // Two decimals are enough for a sixteenth, 24 of 96 divisions giving "0.25", but onsets closer
    // than a hundredth of a quarter can read the same. The divisions must not be 0.
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.2f",
                  static_cast<double>(time) / static_cast<double>(divisions));
    return text.data();
}

// A missing child gives an empty string, as Qt's null element has an empty text.
std::string childText(const QDomElement& element, const char* name) {
    return element.firstChildElement(name).text().trimmed().toStdString();
}

} // namespace

// The span points into the static array, so it stays valid while the program runs. The array is
// filled by dynamic initialization: call this from a running test, not from another file's static
// initializer.
std::span<const ReaderFixture> readerFixtures() {
    return fixtures;
}

// On the treble staff y 21 is F, which the two sharps raise. The natural at x 80 also holds for
// the dotted eighth at x 100; the note at x 180, past the bar line, is F sharp again.
void buildRichMelody(Melody& melody) {
    // Before the first bar line the right hand writes 64 + 64 + 48 + 16 + 128 = 320, five
    // quarters, and the left hand and the flute 256, four. In the flute part the flat lowers B, y
    // 12; the natural at x 100 cancels that until the bar line.
    MelodyBuilder(melody)
        .part(2, "PIANO")
        .staff() // right hand
        .add(symbol<Bar>(0, Bar::StartBar))
        .add(symbol<Clef>(Clef::Treble, Clef::Sharps, 2))
        .add(symbol<Beat>(40, 7))
        .add(symbol<Dynamic>(55, -1))
        .add(symbol<Note>(60, 21, 64, 0))
        .add(symbol<NaturalNote>(80, 21, 64, 0))
        .add(symbol<Note>(100, 21, 32, 1))
        .add(symbol<SharpNote>(120, 18, 16, 0))
        .add(symbol<Note>(140, 12, 128, 0))
        .add(symbol<Bar>(160, Bar::SingleBar))
        .add(symbol<Note>(180, 21, 128, 0))
        .add(symbol<Note>(180, 15, 128, 0))
        .add(symbol<FlatNote>(200, 9, 64, 1))
        .add(text(200, -21, "dolce"))
        .add(symbol<Rest>(220, 32, 0))
        .add(symbol<Bar>(240, Bar::DoubleBar))
        .add(symbol<Note>(260, 3, 256, 0))
        .add(symbol<Bar>(496, Bar::EndBar))
        .add(symbol<Hairpin>(60, 140, 1))
        .staff() // left hand
        .add(symbol<Clef>(Clef::Bass, Clef::Sharps, 2))
        .add(symbol<Rest>(60, 128, 0))
        .add(symbol<Note>(80, 18, 128, 0))
        .add(symbol<Bar>(160, Bar::SingleBar))
        .add(symbol<Rest>(180, 64, 1))
        .add(symbol<Rest>(200, 16, 0))
        .add(symbol<Rest>(210, 8, 0))
        .add(symbol<Rest>(220, 8, 0))
        .add(symbol<Note>(230, 24, 64, 0))
        .add(symbol<Bar>(240, Bar::DoubleBar))
        .add(symbol<Rest>(260, 256, 0))
        .add(symbol<Bar>(496, Bar::EndBar))
        .add(symbol<Hairpin>(180, 240, -1))
        .part(1, "FLUTE")
        .instrument(73)
        .staff()
        .add(symbol<Clef>(Clef::Treble, Clef::Flats, 1))
        .add(symbol<Dynamic>(40, 2))
        .add(symbol<Note>(60, 12, 64, 0))
        .add(symbol<Note>(80, 9, 64, 0))
        .add(symbol<NaturalNote>(100, 12, 128, 0))
        .add(symbol<Bar>(160, Bar::SingleBar))
        .add(symbol<Note>(180, 12, 256, 0));
}

// Each draw moves the generator on, so adding, removing or reordering one changes the rest of the
// melody for every seed. The standard fixes the numbers of mt19937 but neither how the
// distribution maps them nor the order in which a call's arguments are drawn, so do not expect the
// same melody from another compiler or library.
void buildRandomMelody(Melody& melody, unsigned seed) {
    std::mt19937 random(seed);
    // Both bounds are included: pick(0, 5) reaches all six durations.
    auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    constexpr std::array<int, 6> durations{256, 128, 64, 32, 16, 8};
    auto duration = [&] { return durations[static_cast<std::size_t>(pick(0, 5))]; };
    MelodyBuilder builder(melody);
    const int parts = pick(1, 2);
    for (int p = 0; p < parts; ++p) {
        const int staves = pick(1, 2);
        builder.part(static_cast<std::int16_t>(staves))
            .instrument(static_cast<std::int16_t>(pick(0, 127)));
        const int systems = pick(1, 2);
        // Staves are added system by system, so two staves and two systems make four turns.
        for (int s = 0; s < staves * systems; ++s) {
            builder.staff();
            // The count stays within 1 to 7, since a key of eight signs is counted as a replaced
            // value and the tests expect none here.
            builder.add(symbol<Clef>(pick(0, 1), pick(0, 2), pick(1, 7)));
            // Staves of one system end at different times.
            const int last = pick(100, 200);
            // Gives 3 to 8 columns: a last of 100 stops after x 80, a last of 200 after x 180.
            for (int x = 40; x < last; x += 20) {
                // One in four is dotted.
                const int dots = pick(0, 3) == 0 ? 1 : 0;
                // A multiple of 3 keeps the note on a staff place. The range -12 to 36 is C6 down
                // to A3 in the treble clef, beyond the staff on both sides.
                const int y = 3 * pick(-4, 12);
                switch (pick(0, 8)) {
                case 0:
                    builder.add(symbol<Rest>(x, duration(), dots));
                    break;
                case 1:
                    // Nothing keeps bar lines apart, so a staff may start with one or have two in
                    // a row.
                    builder.add(symbol<Bar>(x, Bar::SingleBar));
                    break;
                case 2:
                    builder.add(symbol<SharpNote>(x, y, duration(), dots));
                    break;
                case 3:
                    builder.add(symbol<FlatNote>(x, y, duration(), dots));
                    break;
                case 4:
                    builder.add(symbol<NaturalNote>(x, y, duration(), dots));
                    break;
                case 5: {
                    const int length = duration();
                    builder.add(symbol<Note>(x, y, length, dots));
                    // The second note is three places higher and has no dot. It has the first
                    // one's length about half the time, but a dot on the first still makes the two
                    // differ, so this case gives both plain chords and notes of two lengths.
                    builder.add(symbol<Note>(x, y - 9, pick(0, 1) == 0 ? length : duration(), 0));
                    break;
                }
                case 6:
                    // Here the rest comes before the note in the list and in the next case after
                    // it; a chord must not be hung on the rest in either order.
                    builder.add(symbol<Rest>(x, duration(), 0));
                    builder.add(symbol<Note>(x, y, duration(), dots));
                    break;
                case 7:
                    builder.add(symbol<Note>(x, y, duration(), dots));
                    builder.add(symbol<Rest>(x, duration(), 0));
                    break;
                default:
                    builder.add(symbol<Note>(x, y, duration(), dots));
                }
            }
        }
    }
}

// Walks the file as a player would, with a time that notes and forwards move on and backups move
// back. A text that does not parse gives the one line "not XML", so a comparison fails with a
// readable reason.
std::vector<std::string> marksOf(const std::string& musicXml) {
    QDomDocument document;
    if (!document.setContent(QString::fromStdString(musicXml)))
        return {"not XML"};
    std::vector<std::string> marks;
    const QDomNodeList parts = document.elementsByTagName("part");
    for (int p = 0; p < parts.count(); ++p) {
        const QDomElement part = parts.item(p).toElement();
        const std::string id = part.attribute("id").toStdString();
        // Holds from the measure that sets it until another does, so it lives outside the loop
        // over the measures.
        long long divisions = 1;
        long long measureStart = 0;
        for (QDomElement measure = part.firstChildElement("measure"); !measure.isNull();
             measure = measure.nextSiblingElement("measure")) {
            long long time = measureStart;
            long long longest = measureStart;
            long long previousOnset = measureStart;
            // Captures by reference, so a mark is divided by the divisions in force when it is
            // made.
            auto mark = [&](long long at, const std::string& staff, const std::string& what) {
                marks.push_back(id + " " + quarters(at, divisions) + " " +
                                (staff.empty() ? "" : "staff " + staff + " ") + what);
            };
            for (QDomElement e = measure.firstChildElement(); !e.isNull();
                 e = e.nextSiblingElement()) {
                const std::string tag = e.tagName().toStdString();
                // Elements without a duration read as 0 and leave the time where it is.
                const long long duration = e.firstChildElement("duration").text().toLongLong();
                if (tag == "note") {
                    const bool chord = !e.firstChildElement("chord").isNull();
                    if (chord) {
                        // A chord note starts with the note before it. After an eighth of 48
                        // divisions from 0, a chord note of 48 ends at 48, not at 96.
                        time = previousOnset + duration;
                    } else {
                        previousOnset = time;
                        time += duration;
                    }
                    // On every note, so that beams a reader repeats on a chord's notes show.
                    for (QDomElement beam = e.firstChildElement("beam"); !beam.isNull();
                         beam = beam.nextSiblingElement("beam"))
                        mark(previousOnset, "",
                             "beam " + beam.attribute("number").toStdString() + " " +
                                 beam.text().trimmed().toStdString());
                } else if (tag == "backup") {
                    time -= duration;
                } else if (tag == "forward") {
                    time += duration;
                } else if (tag == "print" && e.attribute("new-system") == "yes") {
                    mark(time, "", "new-system");
                } else if (tag == "attributes") {
                    // Read before the loop below, as that loop's marks already divide by it.
                    if (!e.firstChildElement("divisions").isNull())
                        divisions = e.firstChildElement("divisions").text().toLongLong();
                    for (QDomElement a = e.firstChildElement(); !a.isNull();
                         a = a.nextSiblingElement()) {
                        const std::string name = a.tagName().toStdString();
                        // Empty when the element names no staff; the mark then leaves the staff
                        // out.
                        const std::string staff = a.attribute("number").toStdString();
                        if (name == "key")
                            mark(time, staff, "key " + childText(a, "fifths"));
                        else if (name == "time")
                            mark(time, staff,
                                 "time " + childText(a, "beats") + "/" + childText(a, "beat-type"));
                        else if (name == "clef")
                            mark(time, staff, "clef " + childText(a, "sign"));
                    }
                } else if (tag == "direction") {
                    // A direction of another kind gives a null element here, which the check below
                    // skips.
                    const QDomElement wedge =
                        e.firstChildElement("direction-type").firstChildElement("wedge");
                    if (!wedge.isNull()) {
                        // The offset is in divisions from the current time: at 96 to the quarter,
                        // 192 puts the mark two quarters later.
                        const long long offset = e.firstChildElement("offset").text().toLongLong();
                        mark(time + offset, "", "wedge " + wedge.attribute("type").toStdString());
                    }
                }
                // The last voice written may be shorter than an earlier one, so the furthest time
                // reached, not the final one, is where the next measure starts.
                longest = std::max(longest, time);
            }
            measureStart = longest;
        }
    }
    return marks;
}
