/*
 * Checks how PartWalker reads pitch, time, chords and context from the symbols on a part's staves.
 * The two table tests hand their rows to expectWalks, which builds a fresh part per row and
 * compares the text from walked, so that one string such as "0:F#4!/96 96:F#4/96" fixes onset,
 * pitch, shown sign and length together. The remaining tests call next themselves and look at what
 * that text leaves out: the extent of chords, the events that are neither note nor rest, the
 * context, and the walker's time once the systems have run out.
 */
#include "walk/PartWalker.h"

#include "MelodyBuilder.h"
#include "model/Melody.h"
#include "symbols/AccidentalNotes.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/Dynamics.h"
#include "symbols/NotesAndRests.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Staff positions of the treble staff (0 is the top line, steps of 3 downwards); on the bass
// staff the same positions read two letters lower: F4 there is A2.
constexpr int F5 = 0;
// Four steps of 3 below F5: E, D, C, B.
constexpr int B4 = 12;
constexpr int F4 = 21;
constexpr int C4 = 30;
// Two steps below the top line, which is A3 on the bass staff. On the treble staff the same
// position reads D5.
constexpr int bassF3 = 6;

// Durations on the page have another scale than the walk's ticks: 64 here comes out as 96 there,
// and 128 as 192.
constexpr std::int16_t quarter = 64;
constexpr std::int16_t half = 128;

// Kind chooses the sign on the page: Note has none, while SharpNote, FlatNote and NaturalNote
// bring their own. The last argument is the number of dots, here none.
template <typename Kind> std::unique_ptr<Kind> note(int x, int y, int duration = quarter) {
    return std::make_unique<Kind>(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                                  static_cast<std::int16_t>(duration), std::int16_t{0});
}

std::unique_ptr<Rest> rest(int x, int duration) {
    return std::make_unique<Rest>(static_cast<std::int16_t>(x), static_cast<std::int16_t>(duration),
                                  std::int16_t{0});
}

std::unique_ptr<Bar> bar(int x) {
    return std::make_unique<Bar>(static_cast<std::int16_t>(x), Bar::SingleBar);
}

/// A clef with its key signature; at x 15 unless moved, as a file may place a second one.
std::unique_ptr<Clef> clef(std::int16_t kind, std::int16_t type, std::int16_t count,
                           int x = Clef::FixedX) {
    auto symbol = std::make_unique<Clef>(kind, type, count);
    // The constructor takes no x and moveBy takes a distance, so the fixed position is subtracted
    // first: for x 60 the clef moves by 45, and by default it stays where it is.
    symbol->moveBy(static_cast<std::int16_t>(x - Clef::FixedX));
    return symbol;
}

std::unique_ptr<Clef> sharps(std::int16_t count) {
    return clef(Clef::Treble, Clef::Sharps, count);
}

std::unique_ptr<Clef> flats(std::int16_t count) {
    return clef(Clef::Treble, Clef::Flats, count);
}

/// A note as "onset:F#4/96", with "!" after the pitch when the page shows its sign.
std::string described(const WalkEvent& event) {
    // The index is the pitch's letter counted from C, so C is 0 and B is 6.
    constexpr std::array<char, 7> letters{'C', 'D', 'E', 'F', 'G', 'A', 'B'};
    std::string text = std::to_string(event.onset) + ":";
    text += letters[static_cast<std::size_t>(event.pitch.letter)];
    if (event.pitch.alteration > 0)
        text += '#';
    if (event.pitch.alteration < 0)
        text += 'b';
    text += std::to_string(event.pitch.octave);
    // Independent of the alteration: a natural gives "F4!" with no other mark, and a note that is
    // sharp through the key or an earlier sign gives "F#4" without the "!".
    if (event.pitch.accidentalShown)
        text += '!';
    return text + "/" + std::to_string(event.length);
}

/// Every note and rest of the part's walk, staff by staff: notes as `described`, rests as
/// "onset:rest/length".
std::string walked(const Part& part) {
    PartWalker walker(part);
    SystemWalk system;
    std::string text;
    // Systems come in order and staves from top to bottom within each, so onsets in the text may
    // step back: the second staff of a system starts again at the system's start.
    while (walker.next(system)) {
        for (const StaffWalk& staff : system.staves) {
            for (const WalkEvent& event : staff.events) {
                // Clefs, time signatures, bar lines and dynamics leave no text of their own; they
                // show through their effect on the notes around them.
                if (event.kind != WalkKind::Note && event.kind != WalkKind::Rest)
                    continue;
                if (!text.empty())
                    text += ' ';
                text += event.kind == WalkKind::Note
                            ? described(event)
                            : std::to_string(event.onset) + ":rest/" + std::to_string(event.length);
            }
        }
    }
    return text;
}

// build gets a builder on an empty melody and must add at least the part, because expectWalks
// reads part 0.
struct Row {
    const char* name;
    std::function<void(MelodyBuilder&)> build;
    const char* expected;
};

void expectWalks(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Melody melody;
        MelodyBuilder builder(melody);
        row.build(builder);
        EXPECT_EQ(walked(melody.parts().at(0)), row.expected);
    }
}

} // namespace

// Each case is one rule of reading pitch from the page; the notes are quarters, 96 ticks.
TEST(PartWalkerTest, PitchIsReadAsTheStaffShowsIt) {
    expectWalks({
        {"the key signature raises its letters",
         [](MelodyBuilder& b) { b.part().staff().add(sharps(1)).add(note<Note>(40, F4)); },
         "0:F#4/96"},
        {"the key signature holds in every octave",
         [](MelodyBuilder& b) {
             // F4 and F5 lie seven steps apart, 21 and 0, and one sharp in the key raises both,
             // unlike a sign on a note, which holds for its own line.
             b.part().staff().add(sharps(1)).add(note<Note>(40, F4)).add(note<Note>(60, F5));
         },
         "0:F#4/96 96:F#5/96"},
        {"a sharp on a letter the key raises sounds sharp, not a semitone higher",
         [](MelodyBuilder& b) { b.part().staff().add(sharps(1)).add(note<SharpNote>(40, F4)); },
         "0:F#4!/96"},
        {"a flat on a letter the key lowers sounds flat",
         [](MelodyBuilder& b) { b.part().staff().add(flats(1)).add(note<FlatNote>(40, B4)); },
         "0:Bb4!/96"},
        {"a sharp holds for its line up to the bar line",
         [](MelodyBuilder& b) {
             // The second F4 has no sign and is still sharp, and the one after the bar line is
             // plain again. It starts at 192 = 2 * 96, so the bar line takes no time.
             b.part()
                 .staff()
                 .add(note<SharpNote>(40, F4))
                 .add(note<Note>(60, F4))
                 .add(bar(80))
                 .add(note<Note>(100, F4));
         },
         "0:F#4!/96 96:F#4/96 192:F4/96"},
        {"a sharp leaves the same letter in another octave alone",
         [](MelodyBuilder& b) {
             b.part().staff().add(note<SharpNote>(40, F4)).add(note<Note>(60, F5));
         },
         "0:F#4!/96 96:F5/96"},
        {"a natural cancels the key for its line up to the bar line",
         [](MelodyBuilder& b) {
             // The natural outranks the key for the second F4 too; at the bar line the key takes
             // over again, not the plain letter.
             b.part()
                 .staff()
                 .add(sharps(1))
                 .add(note<NaturalNote>(40, F4))
                 .add(note<Note>(60, F4))
                 .add(bar(80))
                 .add(note<Note>(100, F4));
         },
         "0:F4!/96 96:F4/96 192:F#4/96"},
        {"every natural of a bar is cancelled at the bar line",
         [](MelodyBuilder& b) {
             // Two sharps raise F and C. Both letters are cancelled in the first bar, and both
             // must be back after the bar line, not just the one cancelled last.
             b.part()
                 .staff()
                 .add(sharps(2))
                 .add(note<NaturalNote>(40, F4))
                 .add(note<NaturalNote>(60, C4))
                 .add(bar(80))
                 .add(note<Note>(100, F4))
                 .add(note<Note>(120, C4));
         },
         "0:F4!/96 96:C4!/96 192:F#4/96 288:C#4/96"},
        {"a natural on a letter the key leaves alone keeps no earlier natural",
         [](MelodyBuilder& b) {
             // B is not in a key of one sharp, so its natural changes nothing there. The F has to
             // return to sharp all the same, and the second bar line must not disturb it again.
             b.part()
                 .staff()
                 .add(sharps(1))
                 .add(note<NaturalNote>(40, F4))
                 .add(note<NaturalNote>(60, B4))
                 .add(bar(80))
                 .add(note<Note>(100, F4))
                 .add(bar(120))
                 .add(note<Note>(140, F4));
         },
         "0:F4!/96 96:B4!/96 192:F#4/96 288:F#4/96"},
        {"a later sign on the line replaces the earlier",
         [](MelodyBuilder& b) {
             b.part()
                 .staff()
                 .add(note<SharpNote>(40, F4))
                 .add(note<NaturalNote>(60, F4))
                 .add(note<Note>(80, F4));
         },
         "0:F#4!/96 96:F4!/96 192:F4/96"},
        {"a key signature on the bass staff holds for its letters",
         [](MelodyBuilder& b) {
             b.part().staff().add(clef(Clef::Bass, Clef::Sharps, 1)).add(note<Note>(40, bassF3));
         },
         "0:F#3/96"},
        {"a second clef's key replaces the first one's",
         [](MelodyBuilder& b) {
             // At x 60 the new clef stands between the notes at 40 and 80. Its single flat lowers
             // B and nothing remains of the two sharps, so the second F4 is plain.
             b.part()
                 .staff()
                 .add(sharps(2))
                 .add(note<Note>(40, F4))
                 .add(clef(Clef::Treble, Clef::Flats, 1, 60))
                 .add(note<Note>(80, F4))
                 .add(note<Note>(100, B4));
         },
         "0:F#4/96 96:F4/96 192:Bb4/96"},
        {"a staff's key and signs stay on that staff",
         [](MelodyBuilder& b) {
             // The second staff has no clef, so it has no key, and its F4 is plain. No bar line
             // closes the first staff, yet the sharp on C4 ends with it.
             b.part()
                 .staff()
                 .add(sharps(1))
                 .add(note<NaturalNote>(40, C4))
                 .add(note<SharpNote>(60, C4))
                 .staff()
                 .add(note<Note>(40, F4))
                 .add(note<Note>(60, C4));
         },
         "0:C4!/96 96:C#4!/96 192:F4/96 288:C4/96"},
        {"notes before the clef read with the clef of the staff before",
         [](MelodyBuilder& b) {
             // The note at x 5 stands left of its staff's clef at 15, so position 6 is still read
             // with the bass clef, as F3. The first staff holds no notes and takes no time.
             b.part()
                 .staff()
                 .add(clef(Clef::Bass, 0, 0))
                 .staff()
                 .add(note<Note>(5, bassF3))
                 .add(clef(Clef::Treble, 0, 0))
                 .add(note<Note>(40, F4));
         },
         "0:F3/96 96:F4/96"},
    });
}

// Each case is one rule of reading time from the page.
TEST(PartWalkerTest, TimeIsReadAsTheStaffShowsIt) {
    expectWalks({
        {"a chord lasts until its longest note",
         [](MelodyBuilder& b) {
             // The chord ends at the larger of 0 + 96 and 0 + 192, so the next note starts at 192,
             // whichever member is the longest.
             b.part()
                 .staff()
                 .add(note<Note>(40, F4))
                 .add(note<Note>(40, C4, half))
                 .add(note<Note>(60, F4));
         },
         "0:F4/96 0:C4/192 192:F4/96"},
        {"a rest after the notes at a chord's x is a member of the chord",
         [](MelodyBuilder& b) {
             b.part().staff().add(note<Note>(40, F4)).add(rest(40, half)).add(note<Note>(60, F4));
         },
         "0:F4/96 0:rest/192 192:F4/96"},
        {"a rest before the notes at a chord's x is a member of the chord",
         [](MelodyBuilder& b) {
             b.part().staff().add(rest(40, half)).add(note<Note>(40, F4)).add(note<Note>(60, F4));
         },
         "0:rest/192 0:F4/96 192:F4/96"},
        {"a shorter rest at a chord's x does not cut the chord short",
         [](MelodyBuilder& b) {
             // The rest would end at 96, but the chord's end never moves back from the 192 the
             // note has reached.
             b.part()
                 .staff()
                 .add(note<Note>(40, F4, half))
                 .add(rest(40, quarter))
                 .add(note<Note>(60, F4));
         },
         "0:F4/192 0:rest/96 192:F4/96"},
        {"a dynamic between the notes of a chord keeps it together",
         [](MelodyBuilder& b) {
             // The dynamic comes between two symbols at x 40, and the second note still starts at
             // 0 with the first.
             b.part()
                 .staff()
                 .add(note<Note>(40, F4))
                 .add(std::make_unique<Dynamic>(std::int16_t{40}, std::int16_t{1}))
                 .add(note<Note>(40, C4))
                 .add(note<Note>(60, F4));
         },
         "0:F4/96 0:C4/96 96:F4/96"},
        {"a bar line at a chord's x does not take the time back",
         [](MelodyBuilder& b) {
             // After the half note the walk has reached 192. The bar line stands at the chord's x,
             // whose onset is 0, and the next note must still start at 192.
             b.part().staff().add(note<Note>(40, F4, half)).add(bar(40)).add(note<Note>(60, F4));
         },
         "0:F4/192 192:F4/96"},
        {"the staves of a system start together and the next system after the longest",
         [](MelodyBuilder& b) {
             // Staves 1 and 2 form the first system, which ends at the larger of 96 and 192, so
             // the third staff starts at 192. The fourth is empty and adds nothing to the text.
             b.part(2)
                 .staff()
                 .add(note<Note>(40, F4))
                 .staff()
                 .add(note<Note>(40, C4, half))
                 .staff()
                 .add(note<Note>(40, F4))
                 .staff();
         },
         "0:F4/96 0:C4/192 192:F4/96"},
        {"a staff's first note does not join the last chord of the staff before",
         [](MelodyBuilder& b) {
             // Both notes are at x 100, but an equal x joins notes within one staff only, so the
             // second starts at 96.
             b.part().staff().add(note<Note>(100, F4)).staff().add(note<Note>(100, C4));
         },
         "0:F4/96 96:C4/96"},
        {"a staff holding only a clef takes no time",
         [](MelodyBuilder& b) {
             b.part()
                 .staff()
                 .add(note<Note>(40, F4, half))
                 .staff()
                 .add(sharps(0))
                 .staff()
                 .add(sharps(0))
                 .add(note<Note>(40, F4));
         },
         "0:F4/192 192:F4/96"},
    });
}

// Events 0 to 3 are the note, the dynamic, the rest and the last note. The first chord lasts as
// long as its rest, 192 ticks, and the second adds 96, which puts the end of the staff at 288.
TEST(PartWalkerTest, ChordsGatherTheNotesAndRestsAtOneX) {
    Melody melody;
    MelodyBuilder(melody)
        .part()
        .staff()
        .add(note<Note>(40, F4))
        .add(std::make_unique<Dynamic>(std::int16_t{40}, std::int16_t{1}))
        .add(rest(40, half))
        .add(note<Note>(60, C4));
    PartWalker walker(melody.parts().at(0));
    SystemWalk system;
    ASSERT_TRUE(walker.next(system));
    const StaffWalk& staff = system.staves.at(0);
    ASSERT_EQ(staff.chords.size(), 2U);
    EXPECT_EQ(staff.chords[0].onset, 0);
    EXPECT_EQ(staff.chords[0].end, 192);
    EXPECT_EQ(staff.chords[0].firstEvent, 0);
    // The range from firstEvent to lastEvent takes in the dynamic at index 1, which is no member.
    // Code that goes through a chord's range has to look at each event's chord, -1 for the
    // dynamic.
    EXPECT_EQ(staff.chords[0].lastEvent, 2);
    EXPECT_EQ(staff.chords[1].onset, 192);
    // The dynamic stands with the chord at its x, though the walk had reached its first note's
    // end.
    EXPECT_EQ(staff.events[1].kind, WalkKind::Dynamic);
    EXPECT_EQ(staff.events[1].onset, 0);
    EXPECT_EQ(staff.events[1].chord, -1);
    EXPECT_EQ(staff.events[2].chord, 0);
    EXPECT_EQ(staff.end, 288);
    EXPECT_FALSE(walker.next(system));
    // The call that finds no further system leaves the time at the end of the part.
    EXPECT_EQ(walker.time(), 288);
}

// Three staves at two to a system give a full system and one with a single staff, which next still
// delivers. The values in WalkContext are the clef, the key as a signed count with flats negative,
// and the time signature kind, -1 while there is none. The clef passes from staff to staff, the
// key does not, and the time signature passes to the staff at the same place in the next system.
TEST(PartWalkerTest, ContextCarriesTheClefAcrossStavesAndTheTimeToTheNextSystem) {
    Melody melody;
    MelodyBuilder(melody)
        .part(2)
        .staff()
        .add(clef(Clef::Bass, Clef::Flats, 2))
        .add(std::make_unique<Beat>(std::int16_t{40}, std::int16_t{5}))
        .add(note<Note>(60, F4))
        .staff()
        .add(note<Note>(60, F4))
        .staff()
        .add(note<Note>(60, F4));
    PartWalker walker(melody.parts().at(0));
    SystemWalk system;
    std::vector<WalkContext> notes;
    while (walker.next(system)) {
        for (const StaffWalk& staff : system.staves) {
            for (const WalkEvent& event : staff.events) {
                if (event.kind == WalkKind::Note)
                    notes.push_back(event.context);
            }
        }
    }
    ASSERT_EQ(notes.size(), 3U);
    EXPECT_EQ(notes[0], (WalkContext{Clef::Bass, -2, 5}));
    // The second staff of the system has its own time signature and no key.
    EXPECT_EQ(notes[1], (WalkContext{Clef::Bass, 0, -1}));
    // The next system's first staff goes on in the first staff's time.
    EXPECT_EQ(notes[2], (WalkContext{Clef::Bass, 0, 5}));
}

TEST(PartWalkerTest, PartWithoutStavesHasNoSystem) {
    Melody melody;
    MelodyBuilder(melody).part();
    PartWalker walker(melody.parts().at(0));
    SystemWalk system;
    EXPECT_FALSE(walker.next(system));
    EXPECT_EQ(walker.time(), 0);
}
