/*
 * Checks the MusicXML and MIDI readers against scores small enough to work out by hand. Small
 * builders wrap a few measures or event bytes into a whole document, the reader fills a Melody and
 * an ImportWarnings, and the walked notes and warning counts are compared with the lists in the
 * same table row. One test for each format takes input that must import, another takes input that
 * must be refused with a fixed message prefix and no parts. Onsets and lengths are in ticks, 96 to
 * the quarter, so a half is 192 and a sixteenth 24.
 */
#include "ImportedNotes.h"

#include "import/ImportFile.h"
#include "import/ImportWarnings.h"
#include "model/Melody.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Kind = ImportWarnings::Kind;

// How often one kind of warning must be counted. A kind that a row leaves out is expected at 0, so
// an empty list means that nothing may be counted.
struct Count {
    Kind kind;
    int count;
};

/// A note as the walk gives it back: onset, pitch, written length, sign (0 none, 1 sharp,
/// 2 natural, 3 flat).
struct Expected {
    // Runs on through the whole part instead of starting again at each bar line: after a first
    // measure of two quarters, the first note of the second measure is at 192.
    std::int64_t onset;
    int midiNumber;
    std::int64_t length;
    int sign;
};

struct XmlCase {
    const char* name;
    /// The measures of one part, divisions 1 unless they say otherwise.
    std::string measures;
    // In the order of the walk, since they are compared by index. Notes of one onset stand with
    // the lower pitch first: 60 comes before 72 even where the file gives 72 first, in another
    // voice.
    std::vector<Expected> notes;
    std::vector<Count> counts;
};

// The id P1 has to be the same in the part list and on the part, because that is how MusicXML ties
// the two together.
std::string scoreOf(const std::string& measures) {
    return "<score-partwise version=\"3.1\"><part-list><score-part "
           "id=\"P1\"><part-name>A</part-name>"
           "</score-part></part-list><part id=\"P1\">" +
           measures + "</part></score-partwise>";
}

// `more` lands between step and octave, which is the place of an alter element. Anything that
// follows the duration, such as a tie, an accidental or a lyric, cannot be passed this way, so
// those rows spell out the whole note.
std::string note(const std::string& step, int octave, int duration, const std::string& more = "") {
    return "<note><pitch><step>" + step + "</step>" + more + "<octave>" + std::to_string(octave) +
           "</octave></pitch><duration>" + std::to_string(duration) + "</duration></note>";
}

// Leaves its measure open: the row adds the notes and then the closing tag. With divisions 1, a
// duration of 1 is a quarter, or 96 ticks.
const std::string start = "<measure><attributes><divisions>1</divisions></attributes>";

void expectNotes(const Melody& melody, const std::vector<Expected>& expected) {
    const std::vector<WalkedNote> notes = walkedNotes(melody);
    // Guards the indexing below. A failure returns from this helper only, so the caller still goes
    // on to compare the counts of the same row.
    ASSERT_EQ(notes.size(), expected.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(notes[i].onset, expected[i].onset) << describe(notes[i]);
        EXPECT_EQ(notes[i].midiNumber, expected[i].midiNumber) << describe(notes[i]);
        EXPECT_EQ(notes[i].length, expected[i].length) << describe(notes[i]);
        EXPECT_EQ(notes[i].sign, expected[i].sign) << describe(notes[i]);
    }
}

void expectCounts(const ImportWarnings& warnings, const std::vector<Count>& counts) {
    // Goes through every kind, not just the listed ones, so a warning that the row does not expect
    // fails as well as a missing one.
    for (std::size_t k = 0; k < ImportWarnings::KindCount; ++k) {
        const auto kind = static_cast<Kind>(k);
        int expected = 0;
        for (const Count& count : counts)
            if (count.kind == kind)
                expected = count.count;
        EXPECT_EQ(warnings.countOf(kind), expected) << "kind " << k;
    }
}

// Pitches are the sounding ones: a written D5 is 74, and a chromatic transposition of -2 makes it
// 72. F4 with an alter of 2 is 65 + 2 = 67, which is written as a plain G, hence sign 0 and one
// DoubleAccidental.
TEST(MusicXmlReaderTest, EachRuleGivesItsNotesAndItsCounts) {
    // A triplet eighth is 96 / 3 = 32 ticks. The onsets 32 and 64 move to 36 and 60, the nearest
    // multiples of 12, and the lengths follow as 36, 24 and 36, so the next quarter still starts
    // at 96. The tie of five eighths lasts 192 + 48 = 240 ticks, which no single note value can
    // write, so it comes back as two notes and one SplitNote; the tie of two quarters makes 192
    // and needs no warning.
    const std::vector<XmlCase> cases{
        {"a quarter", start + note("C", 4, 1) + "</measure>", {{0, 60, 96, 0}}, {}},
        {"a sharp shown once a measure",
         start + note("F", 4, 1, "<alter>1</alter>") + note("F", 4, 1, "<alter>1</alter>") +
             "</measure>" + start + note("F", 4, 1, "<alter>1</alter>") + "</measure>",
         {{0, 66, 96, 1}, {96, 66, 96, 0}, {192, 66, 96, 1}},
         {}},
        {"the key's sharp needs no sign, its natural does",
         "<measure><attributes><divisions>1</divisions><key><fifths>2</fifths></key></attributes>" +
             note("F", 4, 1, "<alter>1</alter>") + note("F", 4, 1) + "</measure>",
         {{0, 66, 96, 0}, {96, 65, 96, 2}},
         {}},
        {"a shown courtesy sign stays",
         start + "<note><pitch><step>G</step><octave>4</octave></pitch><duration>1</duration>"
                 "<accidental>natural</accidental></note></measure>",
         {{0, 67, 96, 2}},
         {}},
        {"a chord",
         start + note("C", 4, 2) +
             "<note><chord/><pitch><step>E</step><octave>4</octave>"
             "</pitch><duration>2</duration></note></measure>",
         {{0, 60, 192, 0}, {0, 64, 192, 0}},
         {}},
        {"a tie across the bar line joins into a half",
         start +
             "<note><pitch><step>C</step><octave>4</octave></pitch><duration>1</duration>"
             "<tie type=\"start\"/></note></measure>" +
             start +
             "<note><pitch><step>C</step><octave>4</octave></pitch><duration>1</duration>"
             "<tie type=\"stop\"/></note></measure>",
         {{0, 60, 192, 0}},
         {}},
        {"a tie of five eighths is split",
         "<measure><attributes><divisions>2</divisions></attributes>"
         "<note><pitch><step>C</step><octave>4</octave></pitch><duration>4</duration>"
         "<tie type=\"start\"/></note><note><pitch><step>C</step><octave>4</octave></pitch>"
         "<duration>1</duration><tie type=\"stop\"/></note></measure>",
         {{0, 60, 192, 0}, {192, 60, 48, 0}},
         {{Kind::SplitNote, 1}}},
        {"triplets keep the onset after them",
         "<measure><attributes><divisions>3</divisions></attributes>" + note("C", 4, 1) +
             note("D", 4, 1) + note("E", 4, 1) + note("F", 4, 3) + "</measure>",
         {{0, 60, 36, 0}, {36, 62, 24, 0}, {60, 64, 36, 0}, {96, 65, 96, 0}},
         {}},
        {"a transposing part sounds a tone lower",
         "<measure><attributes><divisions>1</divisions><transpose><diatonic>-1</diatonic>"
         "<chromatic>-2</chromatic></transpose></attributes>" +
             note("D", 5, 1) + "</measure>",
         {{0, 72, 96, 0}},
         {}},
        {"a double sharp is respelled",
         start + note("F", 4, 1, "<alter>2</alter>") + "</measure>",
         {{0, 67, 96, 0}},
         {{Kind::DoubleAccidental, 1}}},
        {"slurs, lyrics and grace notes are counted",
         start +
             "<note><grace/><pitch><step>D</step><octave>4</octave></pitch></note>"
             "<note><pitch><step>C</step><octave>4</octave></pitch><duration>1</duration>"
             "<lyric><text>la</text></lyric><notations><slur type=\"start\"/></notations></note>"
             "</measure>",
         {{0, 60, 96, 0}},
         {{Kind::GraceNote, 1}, {Kind::Lyric, 1}, {Kind::Slur, 1}}},
        {"a voice cut by another's onset is counted",
         start + note("C", 5, 2) + "<backup><duration>2</duration></backup>" +
             "<note><pitch><step>C</step><octave>4</octave></pitch><duration>1</duration>"
             "<voice>2</voice></note><note><pitch><step>D</step><octave>4</octave></pitch>"
             "<duration>1</duration><voice>2</voice></note></measure>",
         {{0, 60, 96, 0}, {0, 72, 96, 0}, {96, 62, 96, 0}},
         {{Kind::OtherVoice, 1}}},
        {"other dynamics are counted",
         start +
             "<direction><direction-type><dynamics><mf/></dynamics></direction-type>"
             "</direction>" +
             note("C", 4, 1) + "</measure>",
         {{0, 60, 96, 0}},
         {{Kind::OtherDynamic, 1}}},
    };
    for (const XmlCase& row : cases) {
        SCOPED_TRACE(row.name);
        Melody melody;
        ImportWarnings warnings;
        const auto failure = importMusicXmlText(scoreOf(row.measures), melody, warnings);
        // Ends the whole test, so the rows after a failed import do not run. The message is read
        // only when there is a failure to read it from.
        ASSERT_FALSE(failure) << failure->message;
        expectNotes(melody, row.notes);
        expectCounts(warnings, row.counts);
    }
}

TEST(MusicXmlReaderTest, WhatIsNotMusicXmlIsRefusedAndLeavesNoParts) {
    // The text cut at 120 characters ends inside the opening part tag, before any measure. The
    // absurd duration still fits an int, but at 96 ticks to the quarter it would be
    // 192,000,000,000 ticks, beyond 32 bits.
    const std::vector<std::pair<const char*, std::string>> cases{
        {"not XML", "garbage"},
        {"cut short", scoreOf(start + note("C", 4, 1)).substr(0, 120)},
        {"another document", "<html><body/></html>"},
        {"timewise", "<score-timewise/>"},
        {"divisions of 0", scoreOf("<measure><attributes><divisions>0</divisions></attributes>" +
                                   note("C", 4, 1) + "</measure>")},
        {"an absurd duration", scoreOf(start + note("C", 4, 2000000000) + "</measure>")},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        Melody melody;
        ImportWarnings warnings;
        const auto failure = importMusicXmlText(text, melody, warnings);
        ASSERT_TRUE(failure);
        // Compares only the fixed start of the message; the reason after the colon is free to
        // differ from row to row.
        EXPECT_TRUE(failure->message.starts_with("The file is not a valid MusicXML file: "));
        EXPECT_TRUE(melody.parts().isEmpty());
        EXPECT_FALSE(melody.melodyOpen());
    }
}

/// A Standard MIDI File built by hand, one track chunk per list of event bytes.
std::vector<std::uint8_t> midiFile(int format, int division,
                                   const std::vector<std::vector<std::uint8_t>>& tracks) {
    // The header holds 6 bytes of data: format, track count and division, two bytes each with the
    // high byte first. Format and track count fill only their low byte, so both must stay below
    // 256.
    std::vector<std::uint8_t> bytes{'M',
                                    'T',
                                    'h',
                                    'd',
                                    0,
                                    0,
                                    0,
                                    6,
                                    0,
                                    static_cast<std::uint8_t>(format),
                                    0,
                                    static_cast<std::uint8_t>(tracks.size()),
                                    static_cast<std::uint8_t>(division >> 8),
                                    static_cast<std::uint8_t>(division & 0xFF)};
    for (const auto& track : tracks) {
        // The 4 extra bytes are the end-of-track event added below. Leaving them out would make
        // the chunk length disagree with its contents.
        const auto size = static_cast<std::uint32_t>(track.size() + 4);
        bytes.insert(bytes.end(),
                     {'M', 'T', 'r', 'k', static_cast<std::uint8_t>(size >> 24),
                      static_cast<std::uint8_t>(size >> 16), static_cast<std::uint8_t>(size >> 8),
                      static_cast<std::uint8_t>(size)});
        bytes.insert(bytes.end(), track.begin(), track.end());
        // Delta time 0 and the end-of-track event. The rows must not give their own, or the track
        // would have two.
        bytes.insert(bytes.end(), {0, 0xFF, 0x2F, 0});
    }
    return bytes;
}

struct MidiCase {
    const char* name;
    std::vector<std::uint8_t> file;
    // Can be less than the number of track chunks: a track with only a tempo and a track with one
    // note make two chunks but one part.
    int parts;
    std::vector<Expected> notes;
    std::vector<Count> counts;
};

// Onsets go to the nearest multiple of 24. One at 96 + 11 = 107 returns to 96, and one at 96 + 13
// = 109 goes on to 120. Both notes are released at 192, which leaves lengths of 96 and 72.
TEST(MidiFileReaderTest, EachRuleGivesItsNotesAndItsCounts) {
    // Delta times of one byte below 128; note on 0x90, off as note on with velocity 0.
    const std::vector<MidiCase> cases{
        {"format 0 with running status",
         midiFile(0, 96, {{0, 0x90, 60, 90, 96, 60, 0, 0, 62, 90, 96, 62, 0}}),
         1,
         {{0, 60, 96, 0}, {96, 62, 96, 0}},
         {}},
        {"an onset 11 ticks late goes back to the sixteenth",
         midiFile(1, 96, {{0, 0x90, 60, 90, 96, 0x80, 60, 0, 11, 0x90, 62, 90, 85, 0x80, 62, 0}}),
         1,
         {{0, 60, 96, 0}, {96, 62, 96, 0}},
         {}},
        {"an onset 13 ticks late goes on to the next sixteenth",
         midiFile(1, 96, {{0, 0x90, 60, 90, 96, 0x80, 60, 0, 13, 0x90, 62, 90, 83, 0x80, 62, 0}}),
         1,
         {{0, 60, 96, 0}, {120, 62, 72, 0}},
         {}},
        {"a track without notes makes no part",
         midiFile(1, 96, {{0, 0xFF, 0x51, 3, 0x07, 0xA1, 0x20}, {0, 0x90, 64, 90, 96, 64, 0}}),
         1,
         {{0, 64, 96, 0}},
         {}},
        {"the percussion channel is left out",
         midiFile(1, 96, {{0, 0x99, 36, 90, 0, 0x90, 67, 90, 96, 0x89, 36, 0, 0, 0x80, 67, 0}}),
         1,
         {{0, 67, 96, 0}},
         {{Kind::PercussionNote, 1}}},
        // The editor's own export, each note sounding two thirds of its length, of a last
        // measure that its end bar cuts a sixty-fourth short, and one a thirty-second short.
        {"music a sixty-fourth short of the bar ends the score there",
         midiFile(1, 96,
                  {{0,  0x90, 60, 90, 64, 60, 0,  32, 60, 90, 64, 60, 0, 32, 60, 90, 64, 60, 0,
                    32, 60,   90, 32, 60, 0,  16, 60, 90, 16, 60, 0,  8, 60, 90, 12, 60, 0}}),
         1,
         {{0, 60, 96, 0},
          {96, 60, 96, 0},
          {192, 60, 96, 0},
          {288, 60, 48, 0},
          {336, 60, 24, 0},
          {360, 60, 18, 0}},
         {}},
        {"music a thirty-second short of the bar ends with a rest",
         midiFile(1, 96,
                  {{0,  0x90, 60, 90, 64, 60, 0,  32, 60, 90, 64, 60, 0, 32, 60, 90, 64, 60, 0,
                    32, 60,   90, 32, 60, 0,  16, 60, 90, 16, 60, 0,  8, 60, 90, 8,  60, 0}}),
         1,
         {{0, 60, 96, 0},
          {96, 60, 96, 0},
          {192, 60, 96, 0},
          {288, 60, 48, 0},
          {336, 60, 24, 0},
          {360, 60, 12, 0}},
         {}},
        {"a key signature of flats spells the black key as a flat",
         midiFile(1, 96,
                  {{0, 0xFF, 0x59, 2, 0xFD, 0, 0, 0x90, 70, 90, 96, 70, 0, 0, 71, 90, 96, 71, 0}}),
         1,
         {{0, 70, 96, 0}, {96, 71, 96, 2}},
         {}},
    };
    // In the two rows that end short of the bar, the last onset is 360 and the bar would end at
    // 384. Sounding 12 ticks as two thirds of its length, the note is written as 18 and ends at
    // 378, 6 short; sounding 8, it is written as 12 and ends at 372, 12 short. In the key of three
    // flats, 70 is the key's own B flat and shows no sign, while 71 needs a natural.
    for (const MidiCase& row : cases) {
        SCOPED_TRACE(row.name);
        Melody melody;
        ImportWarnings warnings;
        const auto failure = importMidiBytes(row.file, melody, warnings);
        ASSERT_FALSE(failure) << failure->message;
        EXPECT_EQ(melody.parts().count(), row.parts);
        expectNotes(melody, row.notes);
        expectCounts(warnings, row.counts);
    }
}

TEST(MidiFileReaderTest, WhatIsNotAMidiFileIsRefusedAndLeavesNoParts) {
    std::vector<std::uint8_t> cut = midiFile(1, 96, {{0, 0x90, 60, 90, 96, 60, 0}});
    // Takes away all but the delta time of the end-of-track event, while the chunk length still
    // promises the full 4 bytes.
    cut.resize(cut.size() - 3);
    // A division with its top bit set, as in 0xE728, means SMPTE time instead of ticks to the
    // quarter. In the last row, 60 follows the delta time with no earlier status byte that it
    // could run on from.
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases{
        {"not a MIDI file", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a track cut short", cut},
        {"format 2", midiFile(2, 96, {{0, 0x90, 60, 90, 96, 60, 0}})},
        {"SMPTE time", midiFile(1, 0xE728, {{0, 0x90, 60, 90, 96, 60, 0}})},
        {"a data byte without status", midiFile(1, 96, {{0, 60, 90}})},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        Melody melody;
        ImportWarnings warnings;
        const auto failure = importMidiBytes(bytes, melody, warnings);
        ASSERT_TRUE(failure);
        EXPECT_TRUE(failure->message.starts_with("The file is not a valid MIDI file: "));
        EXPECT_TRUE(melody.parts().isEmpty());
    }
}

} // namespace
