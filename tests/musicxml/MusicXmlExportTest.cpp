/*
 * Tests the MusicXML export by building small melodies, exporting them and reading the result back
 * with Qt's XML classes. Tables hold most cases: a row has a function that builds the melody and
 * what the file must then contain, as XML fragments, lists of elements, beams or counts of
 * warnings. Other tests compare the file's notes with those that PartWalker gives for the same
 * melody. The last test runs the tables, the shared fixtures and random melodies through the
 * schema, so a new row is also checked there. Page lengths count 64 to a quarter note, the file's
 * durations 96.
 */
#include "musicxml/MusicXmlExport.h"

#include "Fixtures.h"
#include "MelodyBuilder.h"
#include "ShellCommand.h"
#include "TemporaryDirectory.h"
#include "model/Melody.h"
#include "musicxml/CompressedMusicXml.h"
#include "musicxml/ExportWarnings.h"
#include "symbols/AccidentalNotes.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/Diatonic.h"
#include "symbols/Dynamics.h"
#include "symbols/NotesAndRests.h"
#include "symbols/Text.h"
#include "walk/PartWalker.h"

#include <QDomDocument>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace {

// Appends at the end of the staff's list, so symbols lie in the order of the calls, also those
// that share an x.
template <typename Kind, typename... Fields> void add(Staff& staff, Fields... fields) {
    auto& symbols = staff.pointObjects();
    symbols.insertAt(std::make_unique<Kind>(static_cast<std::int16_t>(fields)...), symbols.count());
}

// Separate from `add`, whose cast to 16 bits does not fit a text.
void addText(Staff& staff, int x, int yOffset, const char* text) {
    auto& symbols = staff.pointObjects();
    symbols.insertAt(std::make_unique<Text>(static_cast<std::int16_t>(x),
                                            static_cast<std::int16_t>(yOffset), text),
                     symbols.count());
}

// Hairpins go into the staff's list of continuous objects, not among the point objects. A
// direction of 1 is a crescendo, -1 a diminuendo.
void addHairpin(Staff& staff, int xStart, int xEnd, int direction) {
    auto& spans = staff.continuousObjects();
    spans.insertAt(std::make_unique<Hairpin>(static_cast<std::int16_t>(xStart),
                                             static_cast<std::int16_t>(xEnd),
                                             static_cast<std::int16_t>(direction)),
                   spans.count());
}

/// An element as a text with its name, sorted attributes, trimmed text and children, so
/// that two documents compare as XML whatever their layout.
std::string canonical(const QDomElement& element) {
    // The result is for comparing and is not XML again: values stand without quotes and characters
    // unescaped, as in "<tied type=start></tied>". The tables that compare strings directly must
    // be written in this form.
    std::string text = std::string("<").append(element.tagName().toStdString());
    const QDomNamedNodeMap attributes = element.attributes();
    std::vector<std::string> pairs;
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        pairs.push_back(attribute.name().toStdString() + "=" + attribute.value().toStdString());
    }
    // Qt does not promise an order for an element's attributes, so without the sort equal elements
    // could differ.
    std::ranges::sort(pairs);
    for (const std::string& pair : pairs)
        text += " " + pair;
    text += ">";
    // Children keep their order, which matters in MusicXML. White space between elements trims to
    // nothing and so does not count.
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement())
            text += canonical(child.toElement());
        else if (child.isText())
            text += child.nodeValue().trimmed().toStdString();
    }
    // An empty element gets a closing tag too, so "<dot/>" and "<dot></dot>" compare equal.
    return text + "</" + element.tagName().toStdString() + ">";
}

// A text that does not parse fails the test and prints the text, but the caller goes on with the
// document as it is; this also makes the call a check of its own where the result is not used.
QDomDocument parsed(const std::string& text) {
    QDomDocument document;
    const auto result = document.setContent(QString::fromStdString(text));
    EXPECT_TRUE(result) << text;
    return document;
}

// One exported element and what it must be. The fragment is parsed as well, so its quotes and the
// order of its attributes are free.
struct Case {
    const char* name;
    /// Fills a staff of a one-part melody whose first staff holds a treble clef.
    std::function<void(Staff&)> build;
    /// The element compared, and which of the elements of that name it is.
    const char* tag;
    // Counts from 0 in the file's order. Rows on directions use 1, as direction 0 is the tempo
    // mark that starts the score.
    int index;
    const char* expected;
};

// Exports one part of `multiplicity` staves, of which just the first is filled; the others stay
// empty. The caller passes the warnings in to look at them afterwards.
std::string exported(const std::function<void(Staff&)>& build, ExportWarnings& warnings,
                     std::int16_t multiplicity = 1) {
    Melody melody;
    auto part = std::make_unique<Part>("FLUTE", multiplicity);
    // The file says 74 for this, as MusicXML counts programs from 1.
    part->setInstrument(73);
    for (int i = 0; i < multiplicity; ++i) {
        // Each staff lies 65 below the one before and is 496 wide, the limit that the damaged
        // cases probe with x 496 and 497.
        auto staff = std::make_unique<Staff>(static_cast<std::int16_t>(40 + 65 * i), 496);
        // Filled while still at hand, as the part takes ownership of the staff below.
        if (i == 0)
            build(*staff);
        part->staves().insertAt(std::move(staff), i);
    }
    melody.parts().insertAt(std::move(part), 0);
    return MusicXmlExport::write(melody, warnings);
}

// In these rows y 30 is C4 and y 12 is B4 without a clef or with the treble clef: 18 units are six
// staff places of 3. Lengths grow by half from page to file: 64 becomes 96, a dotted eighth 32 +
// 16 = 48 becomes 72, and a dotted sixteenth 24 becomes 36.
const Case cases[] = {
    {"a plain note spells its staff place", [](Staff& s) { add<Note>(s, 50, 30, 64, 0); }, "note",
     0,
     "<note><pitch><step>C</step><octave>4</octave></pitch><duration>96</duration>"
     "<voice>1</voice><type>quarter</type><staff>1</staff></note>"},
    {"a dotted eighth lasts 72 divisions", [](Staff& s) { add<Note>(s, 50, 12, 32, 1); }, "note", 0,
     "<note><pitch><step>B</step><octave>4</octave></pitch><duration>72</duration>"
     "<voice>1</voice><type>eighth</type><dot/><staff>1</staff></note>"},
    {"the bass clef reads the place a sixth and an octave lower",
     [](Staff& s) {
         // The same y 30 is C4 in the treble clef; a sixth down is E3, and an octave more E2.
         add<Clef>(s, Clef::Bass, 0, 0);
         add<Note>(s, 50, 30, 256, 0);
     },
     "pitch", 0, "<pitch><step>E</step><octave>2</octave></pitch>"},
    {"the key signature alters the notes it names",
     [](Staff& s) {
         // Two sharps are F and C, so the C at y 30 is altered though the note has no sign of its
         // own.
         add<Clef>(s, 0, Clef::Sharps, 2);
         add<Note>(s, 50, 30, 64, 0);
     },
     "pitch", 0, "<pitch><step>C</step><alter>1</alter><octave>4</octave></pitch>"},
    {"a sharp in a key with that sharp is that sharp, as the page reads",
     [](Staff& s) {
         // The key has already raised F. The alter must be 1, not 2: the sign on the note does not
         // add to the key.
         add<Clef>(s, 0, Clef::Sharps, 1);
         add<SharpNote>(s, 50, 21, 64, 0);
     },
     "note", 0,
     "<note><pitch><step>F</step><alter>1</alter><octave>4</octave></pitch>"
     "<duration>96</duration><voice>1</voice><type>quarter</type>"
     "<accidental>sharp</accidental><staff>1</staff></note>"},
    {"a flat note carries its sign", [](Staff& s) { add<FlatNote>(s, 50, 12, 128, 0); }, "note", 0,
     "<note><pitch><step>B</step><alter>-1</alter><octave>4</octave></pitch>"
     "<duration>192</duration><voice>1</voice><type>half</type>"
     "<accidental>flat</accidental><staff>1</staff></note>"},
    {"a natural lasts to the bar line",
     [](Staff& s) {
         // Index 1 is the plain note at x 70, which must still be natural. The note past the bar
         // line is the concern of the next row.
         add<Clef>(s, 0, Clef::Sharps, 1);
         add<NaturalNote>(s, 50, 21, 64, 0);
         add<Note>(s, 70, 21, 64, 0);
         add<Bar>(s, 90, Bar::SingleBar);
         add<Note>(s, 110, 21, 64, 0);
     },
     "pitch", 1, "<pitch><step>F</step><octave>4</octave></pitch>"},
    {"after the bar line the key's sign is back",
     [](Staff& s) {
         // The bar line follows the natural at once, so index 1 is now the first note after it.
         add<Clef>(s, 0, Clef::Sharps, 1);
         add<NaturalNote>(s, 50, 21, 64, 0);
         add<Bar>(s, 90, Bar::SingleBar);
         add<Note>(s, 110, 21, 64, 0);
     },
     "pitch", 1, "<pitch><step>F</step><alter>1</alter><octave>4</octave></pitch>"},
    {"notes at one x are a chord",
     [](Staff& s) {
         // The element checked is the second one of the chord, which carries the chord mark and
         // the same duration as the first.
         add<Note>(s, 50, 30, 64, 0);
         add<Note>(s, 50, 24, 64, 0);
     },
     "note", 1,
     "<note><chord/><pitch><step>E</step><octave>4</octave></pitch><duration>96</duration>"
     "<voice>1</voice><type>quarter</type><staff>1</staff></note>"},
    {"a rest keeps its length and dot", [](Staff& s) { add<Rest>(s, 50, 16, 1); }, "note", 0,
     "<note><rest/><duration>36</duration><voice>1</voice><type>16th</type><dot/>"
     "<staff>1</staff></note>"},
    {"a treble clef with flats at the start is in the first attributes",
     [](Staff& s) { add<Clef>(s, 0, Clef::Flats, 3); }, "attributes", 0,
     "<attributes><divisions>96</divisions><key><fifths>-3</fifths></key>"
     "<clef><sign>G</sign><line>2</line></clef></attributes>"},
    {"common time", [](Staff& s) { add<Beat>(s, 40, 0); }, "time", 0,
     "<time symbol='common'><beats>4</beats><beat-type>4</beat-type></time>"},
    {"six eight", [](Staff& s) { add<Beat>(s, 40, 8); }, "time", 0,
     "<time><beats>6</beats><beat-type>8</beat-type></time>"},
    {"a double bar ends its measure",
     [](Staff& s) {
         // The note after the bar line opens another measure; the bar line belongs to the right
         // end of the measure it closes.
         add<Note>(s, 50, 12, 64, 0);
         add<Bar>(s, 70, Bar::DoubleBar);
         add<Note>(s, 90, 12, 64, 0);
     },
     "barline", 0, "<barline location='right'><bar-style>light-light</bar-style></barline>"},
    {"the end bar is a final bar line",
     [](Staff& s) {
         add<Note>(s, 50, 12, 64, 0);
         add<Bar>(s, 496, Bar::EndBar);
     },
     "barline", 0, "<barline location='right'><bar-style>light-heavy</bar-style></barline>"},
    {"a single bar starts the second measure",
     [](Staff& s) {
         // Neither a time signature nor a double or end bar is involved, so the second measure
         // holds nothing but its note: no attributes and no barline element.
         add<Note>(s, 50, 12, 64, 0);
         add<Bar>(s, 70, Bar::SingleBar);
         add<Note>(s, 90, 12, 64, 0);
     },
     "measure", 1,
     "<measure number='2'><note><pitch><step>B</step><octave>4</octave></pitch>"
     "<duration>96</duration><voice>1</voice><type>quarter</type><staff>1</staff></note>"
     "</measure>"},
    {"a dynamic", [](Staff& s) { add<Dynamic>(s, 40, -2); }, "direction", 1,
     "<direction placement='below'><direction-type><dynamics><pp/></dynamics></direction-type>"
     "<staff>1</staff></direction>"},
    {"a crescendo starts at its left end",
     [](Staff& s) {
         // The hairpin starts at 40, before the first note at 50, so its start comes right after
         // the tempo mark, as direction 1.
         add<Note>(s, 50, 12, 64, 0);
         add<Note>(s, 90, 12, 64, 0);
         addHairpin(s, 40, 100, 1);
     },
     "direction", 1,
     "<direction placement='below'><direction-type><wedge number='1' type='crescendo'/>"
     "</direction-type><staff>1</staff></direction>"},
    {"a hairpin stops at its right end",
     [](Staff& s) {
         // Wedge 0 is the start and wedge 1 the stop, which carries the number of its start.
         add<Note>(s, 50, 12, 64, 0);
         addHairpin(s, 40, 60, -1);
     },
     "wedge", 1, "<wedge number='1' type='stop'/>"},
    {"a text above the staff", [](Staff& s) { addText(s, 50, -21, "Allegro & vivo"); }, "direction",
     1,
     "<direction placement='above'><direction-type><words>Allegro &amp; vivo</words>"
     "</direction-type><staff>1</staff></direction>"},
    {"a text below the staff", [](Staff& s) { addText(s, 50, 30, "dolce"); }, "direction", 1,
     "<direction placement='below'><direction-type><words>dolce</words></direction-type>"
     "<staff>1</staff></direction>"},
    {"the tempo", [](Staff&) {}, "direction", 0,
     "<direction placement='above'><direction-type><metronome><beat-unit>quarter</beat-unit>"
     "<per-minute>120</per-minute></metronome></direction-type><sound tempo='120'/></direction>"},
    {"the part and its instrument", [](Staff&) {}, "score-part", 0,
     "<score-part id='P1'><part-name>FLUTE</part-name><score-instrument id='P1-I1'>"
     "<instrument-name>FLUTE</instrument-name></score-instrument><midi-instrument id='P1-I1'>"
     "<midi-channel>1</midi-channel><midi-program>74</midi-program></midi-instrument>"
     "</score-part>"},
};

// Each row gets warnings of its own and must leave them empty, so none of these melodies may lose
// or replace anything.
TEST(MusicXmlExportTest, EachRuleGivesItsFragment) {
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        ExportWarnings warnings;
        const QDomDocument document = parsed(exported(row.build, warnings));
        const QDomNodeList found = document.elementsByTagName(row.tag);
        // Checked before the element is taken, as an index past the end would give a null element.
        // An assertion that fails here ends the test and leaves the later rows unrun.
        ASSERT_GT(found.count(), row.index);
        const QDomDocument expected = parsed(row.expected);
        EXPECT_EQ(canonical(found.item(row.index).toElement()),
                  canonical(expected.documentElement()));
        EXPECT_TRUE(warnings.empty()) << warnings.summary();
    }
}

// Even a melody without a note must carry the document type and the version, so an empty staff
// will do.
TEST(MusicXmlExportTest, CarriesTheVersionsDoctype) {
    ExportWarnings warnings;
    const QDomDocument document = parsed(exported([](Staff&) {}, warnings));
    EXPECT_EQ(document.doctype().name().toStdString(), "score-partwise");
    EXPECT_EQ(document.doctype().publicId().toStdString(),
              "-//Recordare//DTD MusicXML 3.1 Partwise//EN");
    EXPECT_EQ(document.documentElement().attribute("version").toStdString(), "3.1");
}

// The second staff stays empty. Two quarters on the first last 192, so the file goes back by 192
// and then forward by as much on staff 2. That forward is in voice 5, as staff 1 has voices 1 to
// 4.
TEST(MusicXmlExportTest, AGrandStaffHasTwoStavesWithTheSameMeasures) {
    ExportWarnings warnings;
    const QDomDocument document = parsed(exported(
        [](Staff& s) {
            add<Note>(s, 50, 12, 64, 0);
            add<Note>(s, 70, 12, 64, 0);
        },
        warnings, 2));
    EXPECT_EQ(document.elementsByTagName("staves").item(0).toElement().text().toStdString(), "2");
    EXPECT_EQ(canonical(document.elementsByTagName("backup").item(0).toElement()),
              "<backup><duration>192</duration></backup>");
    EXPECT_EQ(canonical(document.elementsByTagName("forward").item(0).toElement()),
              "<forward><duration>192</duration><voice>5</voice><staff>2</staff></forward>");
}

// A melody with something the file cannot hold, and how often each kind of warning must be
// counted. The zeros matter too: one fault must not be counted under two headings.
struct DamagedCase {
    const char* name;
    std::function<void(Staff&)> build;
    // Symbols that lie or end beyond the staff's right edge.
    int unreached;
    // Texts cut to the length that the dialog allows.
    int shortened;
    // Numbers that stand for no note value, time, dynamic or key.
    int replaced;
};

// Several rows come in pairs on both sides of a limit: x 496 counts nothing and 497 counts one, a
// text of 14 characters stays whole and one of 15 is cut.
const DamagedCase damagedCases[] = {
    {"a note within the staff", [](Staff& s) { add<Note>(s, 496, 12, 64, 0); }, 0, 0, 0},
    {"a note beyond the staff", [](Staff& s) { add<Note>(s, 497, 12, 64, 0); }, 1, 0, 0},
    {"a hairpin ending beyond the staff", [](Staff& s) { addHairpin(s, 40, 500, 1); }, 1, 0, 0},
    {"a text of the dialog's 14 characters", [](Staff& s) { addText(s, 50, 30, "abcdefghijklmn"); },
     0, 0, 0},
    {"a text of 15 characters", [](Staff& s) { addText(s, 50, 30, "abcdefghijklmno"); }, 0, 1, 0},
    {"a duration without a note value", [](Staff& s) { add<Note>(s, 50, 12, 100, 0); }, 0, 0, 1},
    {"a note of no length", [](Staff& s) { add<Note>(s, 50, 12, 0, 0); }, 0, 0, 1},
    {"a beat kind beyond 6/8", [](Staff& s) { add<Beat>(s, 40, 9); }, 0, 0, 1},
    {"a dynamic level beyond ff", [](Staff& s) { add<Dynamic>(s, 40, 3); }, 0, 0, 1},
    {"a key of eight sharps", [](Staff& s) { add<Clef>(s, 0, Clef::Sharps, 8); }, 0, 0, 1},
};

TEST(MusicXmlExportTest, CountsWhatItCannotHold) {
    for (const DamagedCase& row : damagedCases) {
        SCOPED_TRACE(row.name);
        ExportWarnings warnings;
        // The document is not looked at, but parsing it checks that a damaged melody still gives
        // well-formed XML.
        parsed(exported(row.build, warnings));
        EXPECT_EQ(warnings.unreachedPositions(), row.unreached);
        EXPECT_EQ(warnings.shortenedTexts(), row.shortened);
        EXPECT_EQ(warnings.replacedValues(), row.replaced);
    }
}

/// The text of every element of that name, canonical, in the file's order.
std::vector<std::string> allOf(const QDomDocument& document, const char* tag) {
    std::vector<std::string> found;
    const QDomNodeList nodes = document.elementsByTagName(tag);
    for (int i = 0; i < nodes.count(); ++i)
        found.push_back(canonical(nodes.item(i).toElement()));
    return found;
}

// A melody built through the builder, and the canonical form of each element of one name in its
// file. An empty list means that nothing is compared for the row; its melody still takes part in
// the tests that go through the whole table.
struct ShapeCase {
    const char* name;
    std::function<void(MelodyBuilder&)> build;
    const char* tag;
    std::vector<std::string> expected;
};

// Makes a symbol to hand to the builder, where `add` above puts one straight into a staff.
template <typename Kind, typename... Fields> std::unique_ptr<Kind> make(Fields... fields) {
    return std::make_unique<Kind>(static_cast<std::int16_t>(fields)...);
}

/// A staff with a whole, a half and a quarter note, a dotted eighth D4 and a dotted 32nd C4 at
/// x 60.
void fiveLengths(MelodyBuilder& b) {
    // In the file's units the lengths are 384, 192, 96, 72 and 18. Voices 1 to 3 take the first
    // three; voice 4 takes D4 and C4 together for 18, and D4 goes on for 72 - 18 = 54.
    b.part().staff().add(make<Note>(60, 12, 256, 0)).add(make<Note>(60, 15, 128, 0));
    b.add(make<Note>(60, 18, 64, 0)).add(make<Note>(60, 27, 32, 1)).add(make<Note>(60, 30, 8, 1));
}

const ShapeCase shapeCases[] = {
    {"a grand staff's clefs and time stand in the one attributes before the first note",
     [](MelodyBuilder& b) {
         // Both staves state one sharp and 3/4. The file must give key and time once for the part
         // and number just the clefs.
         b.part(2).staff().add(make<Clef>(0, 1, 1)).add(make<Beat>(40, 5)).notes({60});
         b.staff().add(make<Clef>(1, 1, 1)).add(make<Beat>(40, 5)).notes({60});
     },
     "attributes",
     {"<attributes><divisions>96</divisions><key><fifths>1</fifths></key><time><beats>3</beats>"
      "<beat-type>4</beat-type></time><staves>2</staves><clef number=1><sign>G</sign><line>2</line>"
      "</clef><clef number=2><sign>F</sign><line>4</line></clef></attributes>"}},
    {"an upbeat is an implicit measure 0",
     [](MelodyBuilder& b) {
         // One quarter before the bar line of a 4/4. The measures' attributes are checked in a
         // test of their own further down.
         b.part().staff().add(make<Beat>(40, 7)).notes({60}).add(make<Bar>(80, 0)).notes({100});
     },
     "measure",
     {}},
    {"notes of two lengths at one x are two voices",
     [](MelodyBuilder& b) {
         b.part().staff().add(make<Note>(60, 12, 128, 0)).add(make<Note>(60, 18, 64, 0));
     },
     "voice",
     {"<voice>1</voice>", "<voice>2</voice>"}},
    {"a rest before a note at its x is a voice of its own, no chord after it",
     [](MelodyBuilder& b) {
         // Rest and note are equally long here, so it is not a difference in length that parts
         // them: a chord cannot start on a rest.
         b.part().staff().add(make<Rest>(60, 64, 0)).add(make<Note>(60, 12, 64, 0));
     },
     "voice",
     {"<voice>1</voice>", "<voice>2</voice>"}},
    {"a hairpin ending inside a held note stops there",
     [](MelodyBuilder& b) {
         // The hairpin ends at 175, which is 125 of the 250 units between the two notes. Half of
         // the whole note's 384 is the offset of 192.
         b.part().staff().add(make<Note>(50, 12, 256, 0)).add(make<Note>(300, 12, 64, 0));
         b.add(make<Hairpin>(50, 175, 1));
     },
     "offset",
     {"<offset>192</offset>"}},
    {"a new system starts with a print and restates no clef",
     [](MelodyBuilder& b) {
         // The part has one staff, so the second staff is a second system. It states the same
         // clef, and the file must hold that clef once.
         b.part().staff().add(make<Clef>(1, 0, 0)).notes({60});
         b.staff().add(make<Clef>(1, 0, 0)).notes({60});
     },
     "clef",
     {"<clef><sign>F</sign><line>4</line></clef>"}},
    // D4 a dotted eighth and C4 a dotted 32nd beside a whole, a half and a quarter: voice 4
    // holds both for the dotted 32nd, then D4 on, tied, for the rest of its dotted eighth.
    {"a fifth length at one x goes into voice 4",
     fiveLengths,
     "voice",
     {"<voice>1</voice>", "<voice>2</voice>", "<voice>3</voice>", "<voice>4</voice>",
      "<voice>4</voice>", "<voice>4</voice>", "<voice>4</voice>"}},
    {"a fifth length at one x is a chord of the shortest length, the longer note tied on",
     fiveLengths,
     "duration",
     // Each voice after the first backs up to the chord; D4's last 54 are an eighth and a 64th.
     {"<duration>384</duration>", "<duration>384</duration>", "<duration>192</duration>",
      "<duration>192</duration>", "<duration>96</duration>", "<duration>96</duration>",
      "<duration>18</duration>", "<duration>18</duration>", "<duration>48</duration>",
      "<duration>6</duration>"}},
    {"a fifth length at one x ties the longer note on in its voice",
     fiveLengths,
     "tied",
     {"<tied type=start></tied>", "<tied type=stop></tied>", "<tied type=start></tied>",
      "<tied type=stop></tied>"}},
    {"five lengths at one x with a rest leave out the rest",
     [](MelodyBuilder& b) {
         // Adds an eighth rest to the five lengths. The expected voices are the same as without
         // it, since notes go before rests when the voices run out.
         fiveLengths(b);
         b.add(make<Rest>(60, 32, 0));
     },
     "voice",
     {"<voice>1</voice>", "<voice>2</voice>", "<voice>3</voice>", "<voice>4</voice>",
      "<voice>4</voice>", "<voice>4</voice>", "<voice>4</voice>"}},
    {"four lengths at one x with a rest keep the rest",
     [](MelodyBuilder& b) {
         // Three notes and a rest make four lengths, which just fit the four voices.
         b.part().staff().add(make<Note>(60, 12, 256, 0)).add(make<Note>(60, 15, 128, 0));
         b.add(make<Note>(60, 18, 64, 0)).add(make<Rest>(60, 32, 0));
     },
     "rest",
     {"<rest></rest>"}},
    {"an accidental stands where the page shows one",
     [](MelodyBuilder& b) {
         // The second F has no sign on the page, so the list has one accidental and not two.
         b.part().staff().add(make<SharpNote>(60, 21, 64, 0)).add(make<Note>(80, 21, 64, 0));
     },
     "accidental",
     {"<accidental>sharp</accidental>"}},
};

// Unlike `exported`, leaves it to the function to add the parts and staves, so a row can have
// several parts or systems.
std::string exportedMelody(const std::function<void(MelodyBuilder&)>& build,
                           ExportWarnings& warnings) {
    Melody melody;
    MelodyBuilder builder(melody);
    build(builder);
    return MusicXmlExport::write(melody, warnings);
}

TEST(MusicXmlExportTest, EachShapeThatReadersNeed) {
    for (const ShapeCase& row : shapeCases) {
        SCOPED_TRACE(row.name);
        ExportWarnings warnings;
        const QDomDocument document = parsed(exportedMelody(row.build, warnings));
        // Comes after the export and the parsing, so a row without a list is still checked for
        // well-formed XML.
        if (row.expected.empty())
            continue;
        EXPECT_EQ(allOf(document, row.tag), row.expected);
    }
}

/// Each note's beams in the file's order: "1 begin 2 forward hook", "-" for none, a chord's
/// later notes starting "chord".
std::vector<std::string> beamsOf(const QDomDocument& document) {
    // Goes through the notes of all parts in the file's order. Rests are note elements too and
    // take a place in the list, and so does each tied piece of a note that was cut.
    std::vector<std::string> found;
    const QDomNodeList notes = document.elementsByTagName("note");
    for (int i = 0; i < notes.count(); ++i) {
        const QDomElement note = notes.item(i).toElement();
        std::string beams = note.firstChildElement("chord").isNull() ? "" : "chord ";
        // The length before the first beam, 0 or the 6 of "chord ". Whether a beam was added is
        // judged against it, both for the space between beams and for the "-".
        const std::size_t bare = beams.size();
        for (QDomElement beam = note.firstChildElement("beam"); !beam.isNull();
             beam = beam.nextSiblingElement("beam"))
            beams += (beams.size() > bare ? " " : "") + beam.attribute("number").toStdString() +
                     " " + beam.text().toStdString();
        found.push_back(beams.size() > bare ? beams : beams + "-");
    }
    return found;
}

// Needs one entry for each note element of the whole file, rests and later parts included.
struct BeamCase {
    const char* name;
    std::function<void(MelodyBuilder&)> build;
    std::vector<std::string> expected;
};

/// Eighths (duration 32) on the staff at these x values.
void eighths(MelodyBuilder& b, std::initializer_list<int> xs) {
    for (const int x : xs)
        b.add(make<Note>(x, 12, 32, 0));
}

/// A part of four eighths in 4/4 that one beam joins, and after it a part of more bar lines
/// that measures the score: a quarter or a dotted eighth (`firstLength` 64 or 32 with a dot),
/// its bar line, then a half.
void fourEighthsCutAt(MelodyBuilder& b, int firstLength, int firstDots) {
    // The eighths start at 0, 48, 96 and 144 in the file's units. A quarter in the other part puts
    // its bar line at 96, between the second and third; a dotted eighth puts it at 72, inside the
    // second.
    b.part().staff().add(make<Beat>(40, 7));
    eighths(b, {60, 80, 100, 120});
    b.part().staff().add(make<Note>(60, 12, firstLength, firstDots));
    b.add(make<Bar>(80, Bar::SingleBar)).add(make<Note>(100, 12, 128, 0));
}

// The time kinds used here are 7 for 4/4, 3 for 2/4 and 4 for 3/8. In the two rows with a second
// part, the last two entries are that part's own notes, which are too long or too alone for a
// beam.
const BeamCase beamCases[] = {
    {"four eighths in 4/4 are one beam",
     [](MelodyBuilder& b) {
         b.part().staff().add(make<Beat>(40, 7));
         eighths(b, {60, 80, 100, 120});
     },
     {"1 begin", "1 continue", "1 continue", "1 end"}},
    {"a chord's beams stand on its first note only",
     [](MelodyBuilder& b) {
         // The note at y 18 shares x 60 with the first eighth, so the file has three note elements
         // for two beamed places.
         b.part().staff().add(make<Beat>(40, 3)).add(make<Note>(60, 18, 32, 0));
         eighths(b, {60, 80});
     },
     {"1 begin", "chord -", "1 end"}},
    {"sixteenths after an eighth take a second beam",
     [](MelodyBuilder& b) {
         // The eighth and the two sixteenths fill one quarter, 48 + 24 + 24 = 96. The first beam
         // joins all three and the second just the sixteenths.
         b.part().staff().add(make<Beat>(40, 3));
         eighths(b, {60});
         b.add(make<Note>(80, 12, 16, 0)).add(make<Note>(100, 12, 16, 0));
     },
     {"1 begin", "1 continue 2 begin", "1 end 2 end"}},
    {"a sixteenth before a dotted eighth has a forward hook",
     [](MelodyBuilder& b) {
         // Together 24 + 72 = 96, one quarter. The dotted eighth has a single beam, so the
         // sixteenth's second one has nothing to join and becomes a hook towards it.
         b.part().staff().add(make<Beat>(40, 3));
         b.add(make<Note>(60, 12, 16, 0)).add(make<Note>(80, 12, 32, 1));
     },
     {"1 begin 2 forward hook", "1 end"}},
    {"a note alone in its beat has no beam",
     [](MelodyBuilder& b) {
         // The first eighth shares its beat with a rest and stays single; the next beat's two
         // eighths are joined. The rest gives the second "-".
         b.part().staff().add(make<Beat>(40, 3));
         eighths(b, {60});
         b.add(make<Rest>(80, 32, 0));
         eighths(b, {100, 120});
     },
     {"-", "-", "1 begin", "1 end"}},
    {"another part's bar line between two chords ends the beam there",
     [](MelodyBuilder& b) { fourEighthsCutAt(b, 64, 0); },
     {"1 begin", "1 end", "1 begin", "1 end", "-", "-"}},
    // The cut at 72 splits the second eighth into two tied sixteenths.
    {"a chord that another part's bar line cuts leaves the beam",
     [](MelodyBuilder& b) { fourEighthsCutAt(b, 32, 1); },
     {"-", "-", "-", "1 begin", "1 end", "-", "-"}},
    {"a chord of one length in 3/8 is beamed with its neighbours",
     [](MelodyBuilder& b) {
         // In 3/8 the beam runs on over the eighths instead of ending at each. The chord's notes
         // are equally long and stay in one voice, so the beam passes through it; the sixteenth's
         // hook points back.
         b.part().staff().add(make<Beat>(40, 4));
         eighths(b, {60, 80});
         b.add(make<Note>(80, 18, 32, 0)).add(make<Note>(100, 12, 16, 0));
     },
     {"1 begin", "1 continue", "chord -", "1 end 2 backward hook"}},
    // The dotted eighth is voice 1 and the eighth voice 2, so no one beam holds the chord.
    {"a chord of an eighth and a dotted eighth ends the beam in 3/8",
     [](MelodyBuilder& b) {
         // Differs from the row above just in the dot on the chord's second note, which takes the
         // chord out of a single voice.
         b.part().staff().add(make<Beat>(40, 4));
         eighths(b, {60, 80});
         b.add(make<Note>(80, 18, 32, 1)).add(make<Note>(100, 12, 16, 0));
     },
     {"-", "-", "-", "-"}},
};

TEST(MusicXmlExportTest, BeamsFollowTheGroupsWithinEachMeasure) {
    for (const BeamCase& row : beamCases) {
        SCOPED_TRACE(row.name);
        ExportWarnings warnings;
        EXPECT_EQ(beamsOf(parsed(exportedMelody(row.build, warnings))), row.expected);
    }
}

// One quarter in a 4/4 is short of a full measure. The number 0 keeps the first full measure at
// number 1.
TEST(MusicXmlExportTest, AnUpbeatIsImplicitAndTheNextMeasureIsTheFirst) {
    ExportWarnings warnings;
    const QDomDocument document = parsed(exportedMelody(
        [](MelodyBuilder& b) {
            b.part().staff().add(make<Beat>(40, 7)).notes({60}).add(make<Bar>(80, 0)).notes({100});
        },
        warnings));
    const QDomNodeList measures = document.elementsByTagName("measure");
    // Asserted first, as the lines below take measures 0 and 1.
    ASSERT_EQ(measures.count(), 2);
    EXPECT_EQ(measures.item(0).toElement().attribute("implicit").toStdString(), "yes");
    EXPECT_EQ(measures.item(0).toElement().attribute("number").toStdString(), "0");
    EXPECT_FALSE(measures.item(1).toElement().hasAttribute("implicit"));
    EXPECT_EQ(measures.item(1).toElement().attribute("number").toStdString(), "1");
}

// The counterpart of the test above: two quarters fill a 2/4, so the first measure is an ordinary
// one with number 1.
TEST(MusicXmlExportTest, AFullFirstMeasureIsNoUpbeat) {
    ExportWarnings warnings;
    const QDomDocument document = parsed(exportedMelody(
        [](MelodyBuilder& b) {
            b.part().staff().add(make<Beat>(40, 3)).notes({60, 70}).add(make<Bar>(80, 0));
            b.notes({100});
        },
        warnings));
    const QDomElement first = document.elementsByTagName("measure").item(0).toElement();
    EXPECT_FALSE(first.hasAttribute("implicit"));
    EXPECT_EQ(first.attribute("number").toStdString(), "1");
}

// A chord note takes its onset from the note before it in the file. After a rest, a backup or a
// note of another length, a reader would place or measure it wrongly.
TEST(MusicXmlExportTest, NeverAChordNoteAfterARest) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Melody melody;
        buildRandomMelody(melody, seed);
        ExportWarnings warnings;
        const QDomDocument document = parsed(MusicXmlExport::write(melody, warnings));
        const QDomNodeList notes = document.elementsByTagName("note");
        // Starts at 1, as the first note of the file has none before it.
        for (int i = 1; i < notes.count(); ++i) {
            const QDomElement note = notes.item(i).toElement();
            if (note.firstChildElement("chord").isNull())
                continue;
            // The sibling before it lies in the same measure, whereas the previous entry of the
            // list could be in another measure or part. It must be a note, not a backup or a
            // direction.
            const QDomElement before = note.previousSiblingElement();
            ASSERT_EQ(before.tagName().toStdString(), "note");
            EXPECT_TRUE(before.firstChildElement("rest").isNull());
            EXPECT_EQ(before.firstChildElement("duration").text(),
                      note.firstChildElement("duration").text());
        }
    }
}

/// A note as the walk gives it or as a file's tied pieces join into it: its part, onset, MIDI
/// number and written length, in ticks of 96 to the quarter note.
using HeardNote = std::tuple<int, long long, int, long long>;

// Gives the notes that the file is measured against, straight from the walk and without the
// export. The walker hands out one system at a time until `next` is false.
std::vector<HeardNote> walkedNotes(const Melody& melody) {
    std::vector<HeardNote> notes;
    for (int part = 0; part < melody.parts().count(); ++part) {
        PartWalker walker(melody.parts().at(part));
        SystemWalk system;
        while (walker.next(system)) {
            for (const StaffWalk& staff : system.staves) {
                for (const WalkEvent& event : staff.events) {
                    // Notes without a length are left out, and the pitch is brought into MIDI's 0
                    // to 127.
                    if (event.kind == WalkKind::Note && event.length > 0)
                        notes.emplace_back(part, event.onset,
                                           std::clamp(event.pitch.midiNumber, 0, 127),
                                           event.length);
                }
            }
        }
    }
    // Sorts by part, onset, pitch and length. `fileNotes` sorts alike, so the order of voices and
    // staves in the file plays no part in the comparison.
    std::ranges::sort(notes);
    return notes;
}

/// A note of a file so far: where it stands and whether its last piece starts a tie.
struct JoinedNote {
    // Staff and voice together, such as "2/5".
    std::string voice;
    int pitch = 0;
    long long onset = 0;
    long long end = 0;
    // Taken from the latest piece, so a chain of ties stays open until a piece starts none.
    bool tied = false;
};

// Looks at each tie of the note, since a piece in the middle of a chain has both a stop and a
// start. These are the tie elements, which stand for the sound, not the tied ones of the notation.
bool hasTie(const QDomElement& note, const char* type) {
    for (QDomElement tie = note.firstChildElement("tie"); !tie.isNull();
         tie = tie.nextSiblingElement("tie")) {
        if (tie.attribute("type") == type)
            return true;
    }
    return false;
}

// Octave 4 starts at 12 * 5 = 60, so C4 is 60 and F4 with an alter of 1 is 60 + 5 + 1 = 66. A
// missing alter reads as 0, and an unknown step counts as C.
int midiNumberOf(const QDomElement& pitch) {
    constexpr std::string_view steps = "CDEFGAB";
    const auto step = steps.find(pitch.firstChildElement("step").text().toStdString());
    return 12 * (pitch.firstChildElement("octave").text().toInt() + 1) +
           semitoneOfStep[step == std::string_view::npos ? 0 : step] +
           pitch.firstChildElement("alter").text().toInt();
}

/// The notes of a file, each tied piece joined to the note of its staff, voice and pitch that
/// it goes on from; every voice that lies outside its staff's four is listed in `stray`.
std::vector<HeardNote> fileNotes(const QDomDocument& document, std::vector<std::string>& stray) {
    std::vector<HeardNote> notes;
    const QDomNodeList parts = document.elementsByTagName("part");
    for (int p = 0; p < parts.count(); ++p) {
        // Kept for the whole part, so a tie can go on over a bar line, but not from one part into
        // the next.
        std::vector<JoinedNote> joined;
        long long measureStart = 0;
        for (QDomElement measure = parts.item(p).firstChildElement("measure"); !measure.isNull();
             measure = measure.nextSiblingElement("measure")) {
            // The same reckoning as in `marksOf`: the current time, the furthest time reached, and
            // the onset that a chord note shares.
            long long time = measureStart;
            long long longest = measureStart;
            long long onset = measureStart;
            for (QDomElement e = measure.firstChildElement(); !e.isNull();
                 e = e.nextSiblingElement()) {
                const long long duration = e.firstChildElement("duration").text().toLongLong();
                const int voice = e.firstChildElement("voice").text().toInt();
                // An element that names no staff reads as 0 and is counted to staff 1.
                const int staff = std::max(e.firstChildElement("staff").text().toInt(), 1);
                // Staff 1 has voices 1 to 4 and staff 2 voices 5 to 8, so voice 5 on staff 1 is
                // listed. Elements without a voice are passed over.
                if (!e.firstChildElement("voice").isNull() &&
                    (voice <= 4 * (staff - 1) || voice > 4 * staff))
                    stray.push_back("part " + std::to_string(p + 1) + " staff " +
                                    std::to_string(staff) + " voice " + std::to_string(voice));
                if (e.tagName() == "backup")
                    time -= duration;
                if (e.tagName() == "forward")
                    time += duration;
                if (e.tagName() == "note") {
                    if (e.firstChildElement("chord").isNull())
                        onset = time;
                    time = onset + duration;
                }
                // Must come before the line that skips rests and other elements, as they move the
                // time as well.
                longest = std::max(longest, time);
                if (e.tagName() != "note" || e.firstChildElement("pitch").isNull())
                    continue;
                const JoinedNote piece{std::to_string(staff) + "/" + std::to_string(voice),
                                       midiNumberOf(e.firstChildElement("pitch")), onset,
                                       onset + duration, hasTie(e, "start")};
                // The note that this piece goes on from must still be tied, have the same staff,
                // voice and pitch, and end exactly where the piece starts.
                const auto from = std::ranges::find_if(joined, [&](const JoinedNote& note) {
                    return note.tied && note.voice == piece.voice && note.pitch == piece.pitch &&
                           note.end == piece.onset;
                });
                // A stop that finds no such note is kept as a note of its own, so a broken tie
                // shows up as a difference from the walk.
                if (hasTie(e, "stop") && from != joined.end()) {
                    // The onset stays that of the first piece and the end moves on: D4 in
                    // `fiveLengths` comes in pieces of 18, 48 and 6 and ends up 72 long.
                    from->end = piece.end;
                    from->tied = piece.tied;
                } else {
                    joined.push_back(piece);
                }
            }
            measureStart = longest;
        }
        // Turned into plain notes at the end of the part, when no further piece can lengthen them.
        for (const JoinedNote& note : joined)
            notes.emplace_back(p, note.onset, note.pitch, note.end - note.onset);
    }
    std::ranges::sort(notes);
    return notes;
}

/// The melodies of the tables and fixtures, the rich melody and random melodies, named.
std::vector<std::pair<std::string, std::unique_ptr<Melody>>> namedMelodies() {
    // Holds the melodies by pointer, so a growing vector moves the pointers and each melody stays
    // where it is.
    std::vector<std::pair<std::string, std::unique_ptr<Melody>>> melodies;
    for (const ShapeCase& row : shapeCases) {
        auto melody = std::make_unique<Melody>();
        MelodyBuilder builder(*melody);
        row.build(builder);
        melodies.emplace_back(row.name, std::move(melody));
    }
    for (const ReaderFixture& fixture : readerFixtures()) {
        melodies.emplace_back(fixture.name, std::make_unique<Melody>());
        fixture.build(*melodies.back().second);
    }
    melodies.emplace_back("the rich melody", std::make_unique<Melody>());
    buildRichMelody(*melodies.back().second);
    for (unsigned seed = 1; seed <= 40; ++seed) {
        melodies.emplace_back("seed " + std::to_string(seed), std::make_unique<Melody>());
        buildRandomMelody(*melodies.back().second, seed);
    }
    return melodies;
}

// A fifth voice on a staff is read as the next staff's or not at all; the fourth holds what
// does not fit, each note keeping its onset and, joined by ties, its length.
TEST(MusicXmlExportTest, EachStaffKeepsToItsFourVoicesAndEachNoteToItsLength) {
    for (const auto& [name, melody] : namedMelodies()) {
        SCOPED_TRACE(name);
        ExportWarnings warnings;
        const QDomDocument document = parsed(MusicXmlExport::write(*melody, warnings));
        std::vector<std::string> stray;
        // This call also fills `stray`, so it has to stand before the check of that list.
        EXPECT_EQ(fileNotes(document, stray), walkedNotes(*melody));
        EXPECT_EQ(stray, std::vector<std::string>{});
        // A packed voice must be made of real note values; none of these melodies gives cause to
        // replace one.
        EXPECT_EQ(warnings.replacedValues(), 0) << warnings.summary();
    }
}

// MusicXML 3.1 numbers overlapping wedges from 1 to 6. The hairpins start at x 60, 62, 64 and so
// on and all end at 150, so they are open together. The seventh finds no number and is dropped
// with a warning, so both rows expect the same numbers.
TEST(MusicXmlExportTest, WedgeNumbersStayWithinSixAndComeBackOnceStopped) {
    struct Row {
        const char* name;
        int overlapping;
        int dropped;
    };
    for (const Row& row : {Row{"six at once", 6, 0}, Row{"seven at once", 7, 1}}) {
        SCOPED_TRACE(row.name);
        ExportWarnings warnings;
        const QDomDocument document = parsed(exportedMelody(
            [&](MelodyBuilder& b) {
                b.part().staff().notes({60, 80, 100, 120, 140, 160, 180, 200, 220});
                for (int i = 0; i < row.overlapping; ++i)
                    b.add(make<Hairpin>(60 + 2 * i, 150, 1));
                // After they have stopped, number 1 is free again.
                b.add(make<Hairpin>(180, 210, -1));
            },
            warnings));
        std::vector<std::string> numbers;
        const QDomNodeList wedges = document.elementsByTagName("wedge");
        for (int i = 0; i < wedges.count(); ++i) {
            const QDomElement wedge = wedges.item(i).toElement();
            // Stops repeat the number of their start, so just the starts are collected.
            if (wedge.attribute("type") != "stop")
                numbers.push_back(wedge.attribute("number").toStdString());
        }
        EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "1"}));
        EXPECT_EQ(warnings.droppedHairpins(), row.dropped);
    }
}

TEST(MusicXmlExportTest, SixteenPartsWhoseBarLinesNeverMeetGrowLinearly) {
    // Part p has a bar line after every (p + 2) quarters: no two parts' lines meet but at the
    // start. The score is measured by the part with the most bar lines.
    auto build = [](int notes) {
        // Captures the number by value, as the returned function is called after `build` has
        // returned.
        return [notes](MelodyBuilder& b) {
            for (int p = 0; p < 16; ++p) {
                b.part().staff();
                for (int n = 0; n < notes; ++n) {
                    b.notes({40 + 30 * n});
                    // Part 0 gets its line after every second note, part 1 after every third. The
                    // line's x lies half the way to the next note.
                    if ((n + 1) % (p + 2) == 0)
                        b.add(make<Bar>(55 + 30 * n, 0));
                }
            }
        };
    };
    std::vector<std::size_t> sizes;
    for (const int notes : {8, 16}) {
        ExportWarnings warnings;
        const std::string text = exportedMelody(build(notes), warnings);
        const QDomDocument document = parsed(text);
        // The first part's bar lines cut its notes into measures of two quarters.
        EXPECT_EQ(document.elementsByTagName("measure").count(), 16 * (notes / 2));
        // Lines of other parts, such as part 1's after three quarters, fall inside these measures
        // and cannot be shown.
        EXPECT_GT(warnings.hiddenBarLines(), 0);
        sizes.push_back(text.size());
    }
    // Twice the notes may give at most 2.25 times the text. If the pieces that notes are cut into
    // grew with both the parts' lines and the notes, the text would come nearer to four times.
    EXPECT_LT(sizes[1], 2 * sizes[0] + sizes[0] / 4);
}

TEST(MusicXmlExportTest, APartsNameBeyondAsciiIsWrittenAsUtf8) {
    Melody melody;
    // The byte f6 is ö in Latin-1 and becomes the two bytes c3 b6 in UTF-8. The t after the escape
    // ends it, as it is no hexadecimal digit.
    MelodyBuilder(melody).part(1, "Fl\xf6te").staff().notes({60});
    ExportWarnings warnings;
    const QDomDocument document = parsed(MusicXmlExport::write(melody, warnings));
    EXPECT_EQ(document.elementsByTagName("part-name").item(0).toElement().text().toStdString(),
              "Fl\xc3\xb6te");
    EXPECT_TRUE(warnings.empty()) << warnings.summary();
}

// Reads the archive with unzip, a program apart from the one that wrote it, and compares the score
// in it with the plain export of the same melody.
TEST(MusicXmlExportTest, TheCompressedExportIsTheScoreInAZipWithItsContainer) {
    Melody melody;
    buildRichMelody(melody);
    ExportWarnings warnings;
    const std::string text = MusicXmlExport::write(melody, warnings);
    const TemporaryDirectory directory;
    // The ending must count in upper case too.
    for (const char* name : {"tune.mxl", "TUNE.MXL"}) {
        SCOPED_TRACE(name);
        ExportWarnings again;
        // A false result means that the file was written. The test stops otherwise, as there would
        // be nothing to list.
        ASSERT_FALSE(CompressedMusicXml::CreateFile(melody, directory / name, again));
        const CommandOutput listing = runCommand("unzip -Z1 " + quoted(directory / name));
        // The listing is in the archive's order, and the mimetype entry has to be the first.
        EXPECT_EQ(listing.text, "mimetype\nMETA-INF/container.xml\nscore.musicxml\n");
        const CommandOutput score =
            runCommand("unzip -p " + quoted(directory / name) + " score.musicxml");
        EXPECT_EQ(score.text, text);
        const CommandOutput container =
            runCommand("unzip -p " + quoted(directory / name) + " META-INF/container.xml");
        // The container must point to the score by the very name it has in the archive.
        EXPECT_NE(container.text.find(R"(full-path="score.musicxml")"), std::string::npos);
    }
}

// Writing to a path and writing to a string must give the same bytes, whatever pieces the text is
// handed over in.
TEST(MusicXmlExportTest, APlainPathGetsTheTextStreamedIntoTheFile) {
    Melody melody;
    // Long enough to be handed over in several pieces.
    for (unsigned seed = 1; seed <= 3; ++seed)
        buildRandomMelody(melody, seed);
    ExportWarnings warnings;
    const std::string text = MusicXmlExport::write(melody, warnings);
    const TemporaryDirectory directory;
    ExportWarnings again;
    ASSERT_FALSE(MusicXmlExport::CreateFile(melody, directory / "tune.musicxml", again));
    const std::vector<std::uint8_t> file = directory.bytes("tune.musicxml");
    EXPECT_EQ(std::string(file.begin(), file.end()), text);
}

/// Every file of the tables above (the beams among them), the reader fixtures, the rich melody and
/// random melodies is valid against the MusicXML 3.1 schema, which the importer's program carries.
TEST(MusicXmlExportTest, EveryFileIsValidAgainstTheSchema) {
    const TemporaryDirectory directory;
    const CommandOutput extracted =
        runCommand(quoted(SORVEN_PYTHON) + " " + quoted(SORVEN_EXTRACT_SCHEMA_SCRIPT) + " " +
                   quoted(SORVEN_MSCORE) + " " + quoted(directory / "schema") + " 2>&1");
    // Without the schema each file below would fail, so the test ends here with the script's own
    // message.
    ASSERT_EQ(extracted.status, 0) << extracted.text;
    std::vector<std::string> files;
    // Numbers the files by how many there are so far, f0, f1 and on, so no name comes twice and
    // none needs quoting in the command.
    auto keep = [&](const std::string& text) {
        const std::string name = "f" + std::to_string(files.size()) + ".musicxml";
        directory.write(name, text);
        files.push_back(name);
    };
    // Shared by all the exports, as this test does not look at the counts; the damaged cases are
    // bound to raise some.
    ExportWarnings warnings;
    for (const Case& row : cases)
        keep(exported(row.build, warnings));
    for (const DamagedCase& row : damagedCases)
        keep(exported(row.build, warnings));
    for (const ShapeCase& row : shapeCases)
        keep(exportedMelody(row.build, warnings));
    for (const BeamCase& row : beamCases)
        keep(exportedMelody(row.build, warnings));
    for (const ReaderFixture& fixture : readerFixtures()) {
        Melody melody;
        fixture.build(melody);
        keep(MusicXmlExport::write(melody, warnings));
    }
    Melody rich;
    buildRichMelody(rich);
    keep(MusicXmlExport::write(rich, warnings));
    for (unsigned seed = 1; seed <= 40; ++seed) {
        Melody melody;
        buildRandomMelody(melody, seed);
        keep(MusicXmlExport::write(melody, warnings));
    }
    // Changing into the directory keeps the command short, as the files and the schema can be
    // named by relative paths. The nonet option keeps xmllint from loading anything over the
    // network.
    std::string command = "cd " + quoted(directory.path().string()) +
                          " && xmllint --noout --nonet --schema schema/musicxml.xsd";
    for (const std::string& file : files)
        command += " " + file;
    // The verdicts come on the error stream, so it is joined to the output that is searched below.
    const CommandOutput checked = runCommand(command + " 2>&1");
    EXPECT_EQ(checked.status, 0) << checked.text;
    // One line a file.
    std::size_t valid = 0;
    // Counts the verdicts besides checking the status, so that a file which was passed over does
    // not go unnoticed.
    for (std::size_t at = checked.text.find(" validates"); at != std::string::npos;
         at = checked.text.find(" validates", at + 1))
        ++valid;
    EXPECT_EQ(valid, files.size()) << checked.text;
}

} // namespace
