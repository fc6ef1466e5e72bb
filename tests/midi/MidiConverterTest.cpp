/*
 * Feeds fake symbols with fixed MIDI answers to MidiConverter::walk and checks the note events it
 * puts into its event table. The walk goes staff by staff and keeps a current time, a clef kind, a
 * key signature and the accidentals of the bar, and the tests pin down when each of these
 * advances, carries over or is cleared. Times are ticks from the start of the part: a length of 64
 * moves the time on by 96 ticks, while its note sounds for 64. Helpers turn the table into a short
 * string, so that a test can state a whole track in one line.
 */
#include "midi/MidiConverter.h"

#include "FakeMidiSymbols.h"
#include "MelodyBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The events of the part in the order the walk made them, as "time:on72 time:off72 ...".
std::string walked(const Part& part) {
    // A fresh converter for each call, so nothing carries over from an earlier walk. The check
    // inside is an EXPECT because gtest's fatal ASSERT cannot be used in a function that returns a
    // value.
    MidiConverter converter;
    EXPECT_FALSE(converter.walk(part));
    std::string text;
    for (const MidiEvent& event : converter.eventTable().events()) {
        if (!text.empty())
            text += ' ';
        text += std::to_string(event.time) + (event.status == MidiEvent::NoteOn ? ":on" : ":off") +
                std::to_string(event.note);
        // Holds for note-offs as well as note-ons, so each test that uses this helper also checks
        // the velocity.
        EXPECT_EQ(event.velocity, 64);
    }
    return text;
}

// Only the note numbers of the note-ons, in order.
std::string notesPlayed(const Part& part) {
    // Leaves out times and note-offs, for the tests that are only about pitch.
    MidiConverter converter;
    EXPECT_FALSE(converter.walk(part));
    std::string text;
    for (const MidiEvent& event : converter.eventTable().events()) {
        if (event.status != MidiEvent::NoteOn)
            continue;
        if (!text.empty())
            text += ' ';
        text += std::to_string(event.note);
    }
    return text;
}

} // namespace

// The first note takes ticks 0 to 96 but sounds only until 64. The rest takes its full 96, so the
// second note starts at 192 and, with length 128, ends at 320. The clef and the bar take no time.
TEST(MidiConverterTest, NoteSoundsForTwoThirdsOfItsLengthAndRestsTakeTheirWholeLength) {
    Melody melody;
    Staff& staff = MelodyBuilder(melody).part().staff().currentStaff();
    staff.pointObjects().append(fakeClef(0, 0, 0));
    staff.pointObjects().append(fakeNote(30, 60, 64, 0));
    staff.pointObjects().append(fakeRest(50, 64));
    staff.pointObjects().append(fakeNote(70, 64, 128, 2));
    staff.pointObjects().append(fakeBar(90));
    EXPECT_EQ(walked(melody.parts().at(0)), "0:on72 64:off72 192:on76 320:off76");
}

// Adds 12 to the reported number: 48 gives 60. A sharp note reports its number already raised, so
// 61 gives 73 and not 74.
TEST(MidiConverterTest, NotesSoundAnOctaveAboveTheNumbersTheSymbolsReport) {
    Melody melody;
    Staff& staff = MelodyBuilder(melody).part().staff().currentStaff();
    staff.pointObjects().append(fakeNote(30, 48, 64, 0));
    staff.pointObjects().append(fakeSharpNote(50, 61, 64, 0));
    EXPECT_EQ(notesPlayed(melody.parts().at(0)), "60 73");
}

// A length that is not positive must not move the time backwards, even at -32768, the lowest
// 16-bit value. In the first two rows the second note therefore still starts at 0.
TEST(MidiConverterTest, LengthsOfZeroOrBelowTakeNoTimeAndWriteNoNote) {
    struct Row {
        const char* name;
        std::function<void(Staff&)> symbols;
        const char* events;
    };
    const Row rows[] = {
        {"note of length 0",
         [](Staff& s) {
             s.pointObjects().append(fakeNote(30, 60, 0, 0));
             s.pointObjects().append(fakeNote(50, 62, 64, 1));
         },
         "0:on74 64:off74"},
        {"note of negative length",
         [](Staff& s) {
             s.pointObjects().append(fakeNote(30, 60, -32768, 0));
             s.pointObjects().append(fakeNote(50, 62, 64, 1));
         },
         "0:on74 64:off74"},
        {"rest of negative length",
         [](Staff& s) {
             s.pointObjects().append(fakeNote(30, 60, 64, 0));
             // The time stays at 96, where the first note's length of 64 left it, so the next note
             // starts there.
             s.pointObjects().append(fakeRest(50, -32768));
             s.pointObjects().append(fakeNote(70, 62, 64, 1));
         },
         "0:on72 64:off72 96:on74 160:off74"},
        {"note of length 1, the shortest written",
         [](Staff& s) { s.pointObjects().append(fakeNote(30, 60, 1, 0)); }, "0:on72 1:off72"},
        {"chord with a note of length 0 ends with its other note",
         [](Staff& s) {
             s.pointObjects().append(fakeNote(30, 60, 64, 0));
             // The empty member writes no events and does not shorten the chord: the time moves on
             // by the 96 ticks of the other note.
             s.pointObjects().append(fakeNote(30, 64, 0, 2));
             s.pointObjects().append(fakeNote(50, 62, 64, 1));
         },
         "0:on72 64:off72 96:on74 160:off74"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Melody melody;
        Staff& staff = MelodyBuilder(melody).part().staff().currentStaff();
        row.symbols(staff);
        EXPECT_EQ(walked(melody.parts().at(0)), row.events);
    }
}

// Notes with the same x form a chord. Events come in the order of the walk, not sorted by time, so
// the second note's on at 0 follows the first note's off. The next x starts after the longest
// member, 128 * 3 / 2 = 192, whichever note came first.
TEST(MidiConverterTest, ChordNotesStartTogetherAndTheNextSymbolFollowsTheLongest) {
    struct Row {
        const char* name;
        std::int16_t firstLength;
        std::int16_t secondLength;
        const char* events;
    };
    const Row rows[] = {
        {"short note first", 64, 128, "0:on72 64:off72 0:on76 128:off76 192:on79 256:off79"},
        {"long note first", 128, 64, "0:on72 128:off72 0:on76 64:off76 192:on79 256:off79"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Melody melody;
        Staff& staff = MelodyBuilder(melody).part().staff().currentStaff();
        staff.pointObjects().append(fakeNote(50, 60, row.firstLength, 0));
        staff.pointObjects().append(fakeNote(50, 64, row.secondLength, 2));
        staff.pointObjects().append(fakeNote(70, 67, 64, 4));
        EXPECT_EQ(walked(melody.parts().at(0)), row.events);
    }
}

// A silent symbol neither ends the chord at x 50 nor takes time at x 60, so the events are the
// same as for the plain chord with the short note first.
TEST(MidiConverterTest, SilentSymbolBetweenTheNotesOfAChordKeepsItTogether) {
    Melody melody;
    Staff& staff = MelodyBuilder(melody).part().staff().currentStaff();
    staff.pointObjects().append(fakeNote(50, 60, 64, 0));
    staff.pointObjects().append(fakeSilent(50));
    staff.pointObjects().append(fakeNote(50, 64, 128, 2));
    staff.pointObjects().append(fakeSilent(60));
    staff.pointObjects().append(fakeNote(70, 67, 64, 4));
    EXPECT_EQ(walked(melody.parts().at(0)), "0:on72 64:off72 0:on76 128:off76 192:on79 256:off79");
}

// A rest at a chord's x is a member of the chord like its notes, before them or after them.
TEST(MidiConverterTest, RestAtTheXOfANoteJoinsItsChord) {
    // The first chord takes 192 ticks because of its note, its shorter rest adding nothing. The
    // second starts at 288, where the rest is the longer member: 288 + 192 = 480 is the start of
    // the last note, although the chord's own note ends at 352.
    Melody melody;
    Staff& staff = MelodyBuilder(melody).part().staff().currentStaff();
    staff.pointObjects().append(fakeNote(50, 60, 128, 0));
    staff.pointObjects().append(fakeRest(50, 64));
    staff.pointObjects().append(fakeNote(70, 62, 64, 1));
    staff.pointObjects().append(fakeRest(90, 128));
    staff.pointObjects().append(fakeNote(90, 64, 64, 2));
    staff.pointObjects().append(fakeNote(110, 65, 64, 3));
    EXPECT_EQ(walked(melody.parts().at(0)),
              "0:on72 128:off72 192:on74 256:off74 288:on76 352:off76 480:on77 544:off77");
}

// With two staves to a system, staves 0 and 1 both start at 0, although their notes have different
// x: x orders the symbols of a staff but does not set their time. The lower staff takes 192 ticks
// against 96, so staves 2 and 3 start at 192.
TEST(MidiConverterTest, StavesOfASystemStartTogetherAndTheNextSystemAfterTheLongest) {
    Melody melody;
    Part& part = MelodyBuilder(melody)
                     .part(2)
                     .staff()
                     .add(fakeNote(50, 60, 64, 0))
                     .staff()
                     .add(fakeNote(70, 48, 128, 0))
                     .staff()
                     .add(fakeNote(90, 62, 64, 1))
                     .staff()
                     .add(fakeNote(110, 50, 32, 1))
                     .currentPart();
    EXPECT_EQ(walked(part), "0:on72 64:off72 0:on60 128:off60 "
                            "192:on74 256:off74 192:on62 224:off62");
}

// The upper staff is the longer one in the first two systems, so the start must come from the
// maximum and not from the staff walked last. The first system ends at 256 * 3 / 2 = 384 and the
// second at 384 + 96 = 480, where its lower staff would have given 432.
TEST(MidiConverterTest, NextSystemStartsAfterTheLongestStaffOfAllEarlierSystems) {
    Melody melody;
    Part& part = MelodyBuilder(melody)
                     .part(2)
                     .staff()
                     .add(fakeNote(50, 60, 256, 0))
                     .staff()
                     .add(fakeNote(70, 48, 64, 0))
                     .staff()
                     .add(fakeNote(90, 62, 64, 1))
                     .staff()
                     .add(fakeNote(110, 50, 32, 1))
                     .staff()
                     .add(fakeNote(130, 64, 64, 2))
                     .staff()
                     .add(fakeRest(150, 64))
                     .currentPart();
    EXPECT_EQ(walked(part), "0:on72 256:off72 0:on60 64:off60 "
                            "384:on74 448:off74 384:on62 416:off62 "
                            "480:on76 544:off76");
}

// A multiplicity of 0 acts like 1: each staff is a system of its own, so the second starts at 96,
// after the first.
TEST(MidiConverterTest, PartWithoutMultiplicityPlaysOneStaffAfterTheOther) {
    Melody melody;
    Part& part = MelodyBuilder(melody)
                     .part(0)
                     .staff()
                     .add(fakeNote(50, 60, 64, 0))
                     .staff()
                     .add(fakeNote(70, 62, 64, 1))
                     .currentPart();
    EXPECT_EQ(walked(part), "0:on72 64:off72 96:on74 160:off74");
}

// Each fake remembers the clef kind it was asked with, which shows the converter's state at that
// symbol. Kind 0 holds until a clef is met, and kind 1 then carries over to the next staff of the
// part.
TEST(MidiConverterTest, StaffWithoutClefReadsWithTheClefOfAnEarlierStaff) {
    Melody melody;
    MelodyBuilder build(melody);
    Part& part = build.part().currentPart();
    Staff& first = build.staff().currentStaff();
    auto& beforeClef = first.pointObjects().append(fakeNote(10, 60, 64, 0));
    first.pointObjects().append(fakeClef(1, 0, 0));
    auto& afterClef = first.pointObjects().append(fakeNote(30, 60, 64, 0));
    auto& nextStaff = build.staff().currentStaff().pointObjects().append(fakeNote(30, 60, 64, 0));
    EXPECT_FALSE(MidiConverter().walk(part));
    EXPECT_EQ(static_cast<FakePoint&>(beforeClef).clefKindAsked(), 0);
    EXPECT_EQ(static_cast<FakePoint&>(afterClef).clefKindAsked(), 1);
    EXPECT_EQ(static_cast<FakePoint&>(nextStaff).clefKindAsked(), 1);

    // The clef does not carry into another part's track.
    Staff& other = MelodyBuilder(melody).part().staff().currentStaff();
    auto& otherNote = other.pointObjects().append(fakeNote(30, 60, 64, 0));
    EXPECT_FALSE(MidiConverter().walk(melody.parts().at(1)));
    EXPECT_EQ(static_cast<FakePoint&>(otherNote).clefKindAsked(), 0);
}

// The notes report the symbols' numbers; they sound an octave higher.
TEST(MidiConverterTest, KeySignatureAdjustsEveryNoteOfItsLetters) {
    // Type 1 raises and type 2 lowers by one, for as many letters as the count says, in the usual
    // order of sharps (F, C, G and on) or flats (B, E, A and on). Counts outside 1 to 7 and other
    // types change nothing. A note with its own sign is left as reported: 66 on F in one sharp
    // gives 66 + 12 = 78, not 79.
    struct Row {
        const char* name;
        std::int16_t type;
        std::int16_t count;
        std::int16_t kind;
        std::int16_t note;
        std::int16_t letter;
        int played;
    };
    const Row rows[] = {
        {"two sharps raise F", 1, 2, MidiKind::Note, 65, 3, 78},
        {"two sharps raise C", 1, 2, MidiKind::Note, 60, 0, 73},
        {"two sharps leave G", 1, 2, MidiKind::Note, 67, 4, 79},
        {"one sharp leaves C", 1, 1, MidiKind::Note, 60, 0, 72},
        {"seven sharps raise B", 1, 7, MidiKind::Note, 71, 6, 84},
        {"sharp note on F in F sharp sounds F sharp", 1, 1, MidiKind::SharpNote, 66, 3, 78},
        {"flat note on B in B flat sounds B flat", 2, 1, MidiKind::FlatNote, 70, 6, 82},
        {"sharp note on C in F sharp", 1, 1, MidiKind::SharpNote, 61, 0, 73},
        {"three flats lower A", 2, 3, MidiKind::Note, 69, 5, 80},
        {"three flats leave D", 2, 3, MidiKind::Note, 62, 1, 74},
        {"seven flats lower F", 2, 7, MidiKind::Note, 65, 3, 76},
        {"count 0 sets nothing", 1, 0, MidiKind::Note, 65, 3, 77},
        {"count 8 sets nothing", 1, 8, MidiKind::Note, 65, 3, 77},
        {"type 0 sets nothing", 0, 2, MidiKind::Note, 65, 3, 77},
        {"type 3 sets nothing", 3, 2, MidiKind::Note, 65, 3, 77},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Melody melody;
        Staff& staff = MelodyBuilder(melody).part().staff().currentStaff();
        staff.pointObjects().append(fakeClef(0, row.type, row.count));
        // The values after the kind are the note number, the length and the letter. The length
        // does not matter here as long as it is above 0, since a note of no length writes no
        // event.
        staff.pointObjects().append(answering(50, {row.kind, row.note, 64, row.letter}));
        EXPECT_EQ(notesPlayed(melody.parts().at(0)), std::to_string(row.played));
    }
}

// A sign changes the later plain notes on its line or space until the bar, where the key signature
// applies again. In the first row the key would make F 78; the natural gives 77 and keeps it for
// the next note, and after the bar F is 78 again.
TEST(MidiConverterTest, AccidentalHoldsForItsLineAndSpaceUntilTheBar) {
    struct Row {
        const char* name;
        std::int16_t sharps;
        std::function<void(Staff&)> symbols;
        const char* played;
    };
    const Row rows[] = {
        {"natural on F in F sharp", 1,
         [](Staff& s) {
             s.pointObjects().append(fakeNaturalNote(50, 65, 64, 3));
             s.pointObjects().append(fakeNote(70, 65, 64, 3));
             s.pointObjects().append(fakeBar(90));
             s.pointObjects().append(fakeNote(110, 65, 64, 3));
         },
         "77 77 78"},
        {"both naturals of a bar come back at the bar", 2,
         [](Staff& s) {
             s.pointObjects().append(fakeNaturalNote(50, 65, 64, 3));
             s.pointObjects().append(fakeNaturalNote(70, 60, 64, 0));
             s.pointObjects().append(fakeBar(90));
             s.pointObjects().append(fakeNote(110, 65, 64, 3));
             s.pointObjects().append(fakeNote(130, 60, 64, 0));
         },
         "77 72 78 73"},
        {"a natural on an unaltered letter leaves the others alone", 1,
         [](Staff& s) {
             s.pointObjects().append(fakeNaturalNote(50, 65, 64, 3));
             s.pointObjects().append(fakeNaturalNote(70, 67, 64, 4));
             s.pointObjects().append(fakeBar(90));
             s.pointObjects().append(fakeNote(110, 65, 64, 3));
             s.pointObjects().append(fakeBar(130));
             s.pointObjects().append(fakeNote(150, 65, 64, 3));
         },
         "77 79 78 78"},
        {"a natural holds only in its own octave", 1,
         [](Staff& s) {
             s.pointObjects().append(fakeNaturalNote(50, 65, 64, 3));
             // The F an octave higher is not covered by the natural and keeps the key's sharp: 77
             // + 1 + 12 = 90.
             s.pointObjects().append(fakeNote(70, 77, 64, 3));
             s.pointObjects().append(fakeNote(90, 65, 64, 3));
         },
         "77 90 77"},
        {"a sharp holds for the later notes of its line", 0,
         [](Staff& s) {
             s.pointObjects().append(fakeSharpNote(50, 66, 64, 3));
             // This note reports the plain 65 and is raised by the sharp before it, 65 + 1 + 12 =
             // 78. After the bar it sounds as 77, because there is no key signature.
             s.pointObjects().append(fakeNote(70, 65, 64, 3));
             s.pointObjects().append(fakeBar(90));
             s.pointObjects().append(fakeNote(110, 65, 64, 3));
         },
         "78 78 77"},
        {"a later sign on the line replaces the earlier", 0,
         [](Staff& s) {
             s.pointObjects().append(fakeSharpNote(50, 66, 64, 3));
             s.pointObjects().append(fakeNaturalNote(70, 65, 64, 3));
             s.pointObjects().append(fakeNote(90, 65, 64, 3));
         },
         "78 77 77"},
        {"a bar without a natural changes nothing", 1,
         [](Staff& s) {
             s.pointObjects().append(fakeBar(50));
             s.pointObjects().append(fakeNote(70, 65, 64, 3));
         },
         "78"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Melody melody;
        Staff& staff = MelodyBuilder(melody).part().staff().currentStaff();
        // The clef brings the key signature, so it has to stand before the row's symbols. A count
        // of 0 gives the rows without a key.
        staff.pointObjects().append(fakeClef(0, 1, row.sharps));
        row.symbols(staff);
        EXPECT_EQ(notesPlayed(melody.parts().at(0)), row.played);
    }
}

// Unlike the clef kind, the key signature does not carry over: the second staff has no clef of its
// own, so its F sounds plain, 65 + 12 = 77, where the first staff had 78.
TEST(MidiConverterTest, NewStaffClearsTheKeySignature) {
    Melody melody;
    Part& part = MelodyBuilder(melody)
                     .part()
                     .staff()
                     .add(fakeClef(0, 1, 1))
                     .add(fakeNote(50, 65, 64, 3))
                     .staff()
                     .add(fakeNote(50, 65, 64, 3))
                     .currentPart();
    EXPECT_EQ(notesPlayed(part), "78 77");
}

// Each staff starts its own chords: a symbol at the x where the staff before ended does not
// join that staff's last chord.
TEST(MidiConverterTest, ClefOfTheNextSystemStartsAfterTheLongestStaff) {
    // The lower staff holds only a clef and takes no time, so the second system starts at 192,
    // after the upper staff's note of length 128. The empty staff at the end completes that
    // system.
    Melody melody;
    Part& part = MelodyBuilder(melody)
                     .part(2)
                     .staff()
                     .add(fakeNote(50, 60, 128, 0))
                     .staff()
                     .add(fakeClef(1, 0, 0))
                     .staff()
                     .add(fakeClef(0, 0, 0))
                     .add(fakeNote(50, 62, 64, 1))
                     .staff()
                     .currentPart();
    EXPECT_EQ(walked(part), "0:on72 128:off72 192:on74 256:off74");

    // With a note on the lonely staff the next system starts after the longest staff.
    Melody other;
    Part& otherPart = MelodyBuilder(other)
                          .part(2)
                          .staff()
                          .add(fakeNote(50, 60, 128, 0))
                          .staff()
                          .add(fakeClef(1, 0, 0))
                          .add(fakeNote(50, 48, 64, 0))
                          .staff()
                          .add(fakeClef(0, 0, 0))
                          .add(fakeNote(50, 62, 64, 1))
                          .staff()
                          .currentPart();
    // Both staves of the first system have a note at x 50, and both start at 0. The shorter one
    // ends at 64 and leaves the next system's start at 192.
    EXPECT_EQ(walked(otherPart), "0:on72 128:off72 0:on60 64:off60 192:on74 256:off74");
}

// The octave comes first, so a note only the symbols' numbering puts below 0 still sounds.
TEST(MidiConverterTest, NoteNumbersAreClampedIntoTheMidiRangeAfterTheOctave) {
    // The number is reported + key change + 12, and only the sum is limited to 0 to 127. So 115
    // raised by the key gives 128 and is held at 127, while -3 becomes 9; limiting it before the
    // octave would have turned it into 12.
    struct Row {
        const char* name;
        std::int16_t keyType;
        std::int16_t note;
        const char* played;
    };
    const Row rows[] = {
        {"highest", 0, 115, "127"},
        {"above the highest", 0, 116, "127"},
        {"raised past the highest by the key", 1, 115, "127"},
        {"below the highest", 0, 114, "126"},
        {"lowest", 0, -12, "0"},
        {"below the lowest", 0, -13, "0"},
        {"lowered past the lowest by the key", 2, -12, "0"},
        {"above the lowest", 0, -11, "1"},
        {"below the lowest before the octave", 0, -3, "9"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Melody melody;
        Staff& staff = MelodyBuilder(melody).part().staff().currentStaff();
        // With a count of 7 each letter is altered, so the F below is raised by type 1 and lowered
        // by type 2. Type 0 leaves it alone despite the count.
        staff.pointObjects().append(fakeClef(0, row.keyType, 7));
        staff.pointObjects().append(fakeNote(50, row.note, 64, 3));
        EXPECT_EQ(notesPlayed(melody.parts().at(0)), row.played);
    }
}

// The walk gives back an error for a kind it does not know, even after a good note, instead of
// skipping the symbol. The reason carries the number of the kind, 8 here.
TEST(MidiConverterTest, UnknownKindFailsTheTrack) {
    Melody melody;
    Staff& staff = MelodyBuilder(melody).part().staff().currentStaff();
    staff.pointObjects().append(fakeNote(30, 60, 64, 0));
    staff.pointObjects().append(answering(50, {8, 1, 2, 3}));
    // The converter is a temporary that is gone after this line, so the error must not refer to
    // anything inside it.
    const auto error = MidiConverter().walk(melody.parts().at(0));
    // Stops the test if there is no error, because the lines below would then read an empty
    // result.
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, MidiErrorKind::UnknownSymbolKind);
    EXPECT_EQ(error->reason, "a symbol reported MIDI kind 8");
}
