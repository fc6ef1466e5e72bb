#include "musicxml/MusicXmlExport.h"
#include "model/Melody.h"
#include "musicxml/ExportWarnings.h"
#include "symbols/AccidentalNotes.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/Dynamics.h"
#include "symbols/NotesAndRests.h"
#include "symbols/Text.h"

#include <QDomDocument>
#include <QString>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

template <typename Kind, typename... Fields> void add(Staff& staff, Fields... fields) {
    auto& symbols = staff.pointObjects();
    symbols.insertAt(std::make_unique<Kind>(static_cast<std::int16_t>(fields)...), symbols.count());
}

void addText(Staff& staff, int x, int yOffset, const char* text) {
    auto& symbols = staff.pointObjects();
    symbols.insertAt(std::make_unique<Text>(static_cast<std::int16_t>(x),
                                            static_cast<std::int16_t>(yOffset), text),
                     symbols.count());
}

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
    std::string text = std::string("<").append(element.tagName().toStdString());
    const QDomNamedNodeMap attributes = element.attributes();
    std::vector<std::string> pairs;
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        pairs.push_back(attribute.name().toStdString() + "=" + attribute.value().toStdString());
    }
    std::ranges::sort(pairs);
    for (const std::string& pair : pairs)
        text += " " + pair;
    text += ">";
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement())
            text += canonical(child.toElement());
        else if (child.isText())
            text += child.nodeValue().trimmed().toStdString();
    }
    return text + "</" + element.tagName().toStdString() + ">";
}

QDomDocument parsed(const std::string& text) {
    QDomDocument document;
    const auto result = document.setContent(QString::fromStdString(text));
    EXPECT_TRUE(result) << text;
    return document;
}

struct Case {
    const char* name;
    /// Fills a staff of a one-part melody whose first staff holds a treble clef.
    std::function<void(Staff&)> build;
    /// The element compared, and which of the elements of that name it is.
    const char* tag;
    int index;
    const char* expected;
};

std::string exported(const std::function<void(Staff&)>& build, ExportWarnings& warnings,
                     std::int16_t multiplicity = 1) {
    Melody melody;
    auto part = std::make_unique<Part>("FLUTE", multiplicity);
    part->setInstrument(73);
    for (int i = 0; i < multiplicity; ++i) {
        auto staff = std::make_unique<Staff>(static_cast<std::int16_t>(40 + 65 * i), 496);
        if (i == 0)
            build(*staff);
        part->staves().insertAt(std::move(staff), i);
    }
    melody.parts().insertAt(std::move(part), 0);
    return MusicXmlExport::write(melody, warnings);
}

const Case cases[] = {
    {"a plain note spells its staff place", [](Staff& s) { add<Note>(s, 50, 30, 64, 0); }, "note",
     0,
     "<note><pitch><step>C</step><octave>4</octave></pitch><duration>64</duration>"
     "<voice>1</voice><type>quarter</type><staff>1</staff></note>"},
    {"a dotted eighth lasts 48 divisions", [](Staff& s) { add<Note>(s, 50, 12, 32, 1); }, "note", 0,
     "<note><pitch><step>B</step><octave>4</octave></pitch><duration>48</duration>"
     "<voice>1</voice><type>eighth</type><dot/><staff>1</staff></note>"},
    {"the bass clef reads the place a sixth and an octave lower",
     [](Staff& s) {
         add<Clef>(s, Clef::Bass, 0, 0);
         add<Note>(s, 50, 30, 256, 0);
     },
     "pitch", 0, "<pitch><step>E</step><octave>2</octave></pitch>"},
    {"the key signature alters the notes it names",
     [](Staff& s) {
         add<Clef>(s, 0, Clef::Sharps, 2);
         add<Note>(s, 50, 30, 64, 0);
     },
     "pitch", 0, "<pitch><step>C</step><alter>1</alter><octave>4</octave></pitch>"},
    {"a sharp in a key with that sharp sounds a tone up, as the MIDI export plays it",
     [](Staff& s) {
         add<Clef>(s, 0, Clef::Sharps, 1);
         add<SharpNote>(s, 50, 21, 64, 0);
     },
     "note", 0,
     "<note><pitch><step>F</step><alter>2</alter><octave>4</octave></pitch>"
     "<duration>64</duration><voice>1</voice><type>quarter</type>"
     "<accidental>double-sharp</accidental><staff>1</staff></note>"},
    {"a flat note carries its sign", [](Staff& s) { add<FlatNote>(s, 50, 12, 128, 0); }, "note", 0,
     "<note><pitch><step>B</step><alter>-1</alter><octave>4</octave></pitch>"
     "<duration>128</duration><voice>1</voice><type>half</type>"
     "<accidental>flat</accidental><staff>1</staff></note>"},
    {"a natural lasts to the bar line",
     [](Staff& s) {
         add<Clef>(s, 0, Clef::Sharps, 1);
         add<NaturalNote>(s, 50, 21, 64, 0);
         add<Note>(s, 70, 21, 64, 0);
         add<Bar>(s, 90, Bar::SingleBar);
         add<Note>(s, 110, 21, 64, 0);
     },
     "pitch", 1, "<pitch><step>F</step><octave>4</octave></pitch>"},
    {"after the bar line the key's sign is back",
     [](Staff& s) {
         add<Clef>(s, 0, Clef::Sharps, 1);
         add<NaturalNote>(s, 50, 21, 64, 0);
         add<Bar>(s, 90, Bar::SingleBar);
         add<Note>(s, 110, 21, 64, 0);
     },
     "pitch", 1, "<pitch><step>F</step><alter>1</alter><octave>4</octave></pitch>"},
    {"notes at one x are a chord",
     [](Staff& s) {
         add<Note>(s, 50, 30, 64, 0);
         add<Note>(s, 50, 24, 64, 0);
     },
     "note", 1,
     "<note><chord/><pitch><step>E</step><octave>4</octave></pitch><duration>64</duration>"
     "<voice>1</voice><type>quarter</type><staff>1</staff></note>"},
    {"a rest keeps its length and dot", [](Staff& s) { add<Rest>(s, 50, 16, 1); }, "note", 0,
     "<note><rest/><duration>24</duration><voice>1</voice><type>16th</type><dot/>"
     "<staff>1</staff></note>"},
    {"a treble clef with flats", [](Staff& s) { add<Clef>(s, 0, Clef::Flats, 3); }, "attributes", 1,
     "<attributes><key number='1'><fifths>-3</fifths></key>"
     "<clef number='1'><sign>G</sign><line>2</line></clef></attributes>"},
    {"common time", [](Staff& s) { add<Beat>(s, 40, 0); }, "time", 0,
     "<time number='1' symbol='common'><beats>4</beats><beat-type>4</beat-type></time>"},
    {"six eight", [](Staff& s) { add<Beat>(s, 40, 8); }, "time", 0,
     "<time number='1'><beats>6</beats><beat-type>8</beat-type></time>"},
    {"a double bar ends its measure",
     [](Staff& s) {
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
         add<Note>(s, 50, 12, 64, 0);
         add<Bar>(s, 70, Bar::SingleBar);
         add<Note>(s, 90, 12, 64, 0);
     },
     "measure", 1,
     "<measure number='2'><note><pitch><step>B</step><octave>4</octave></pitch>"
     "<duration>64</duration><voice>1</voice><type>quarter</type><staff>1</staff></note>"
     "</measure>"},
    {"a dynamic", [](Staff& s) { add<Dynamic>(s, 40, -2); }, "direction", 1,
     "<direction placement='below'><direction-type><dynamics><pp/></dynamics></direction-type>"
     "<staff>1</staff></direction>"},
    {"a crescendo starts at its left end",
     [](Staff& s) {
         add<Note>(s, 50, 12, 64, 0);
         add<Note>(s, 90, 12, 64, 0);
         addHairpin(s, 40, 100, 1);
     },
     "direction", 1,
     "<direction placement='below'><direction-type><wedge number='1' type='crescendo'/>"
     "</direction-type><staff>1</staff></direction>"},
    {"a hairpin stops at its right end",
     [](Staff& s) {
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

TEST(MusicXmlExportTest, EachRuleGivesItsFragment) {
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        ExportWarnings warnings;
        const QDomDocument document = parsed(exported(row.build, warnings));
        const QDomNodeList found = document.elementsByTagName(row.tag);
        ASSERT_GT(found.count(), row.index);
        const QDomDocument expected = parsed(row.expected);
        EXPECT_EQ(canonical(found.item(row.index).toElement()),
                  canonical(expected.documentElement()));
        EXPECT_TRUE(warnings.empty()) << warnings.summary();
    }
}

TEST(MusicXmlExportTest, CarriesTheVersionsDoctype) {
    ExportWarnings warnings;
    const QDomDocument document = parsed(exported([](Staff&) {}, warnings));
    EXPECT_EQ(document.doctype().name().toStdString(), "score-partwise");
    EXPECT_EQ(document.doctype().publicId().toStdString(),
              "-//Recordare//DTD MusicXML 3.1 Partwise//EN");
    EXPECT_EQ(document.documentElement().attribute("version").toStdString(), "3.1");
}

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
              "<backup><duration>128</duration></backup>");
    EXPECT_EQ(canonical(document.elementsByTagName("forward").item(0).toElement()),
              "<forward><duration>128</duration><voice>2</voice><staff>2</staff></forward>");
}

struct DamagedCase {
    const char* name;
    std::function<void(Staff&)> build;
    int unreached;
    int shortened;
    int replaced;
};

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
        parsed(exported(row.build, warnings));
        EXPECT_EQ(warnings.unreachedPositions(), row.unreached);
        EXPECT_EQ(warnings.shortenedTexts(), row.shortened);
        EXPECT_EQ(warnings.replacedValues(), row.replaced);
    }
}

} // namespace
