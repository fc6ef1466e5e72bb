/*
 * Checks how beamGroups splits a walked staff into beams and which piece each chord gets on each
 * beam line. A row's token string goes through write, which fills a staff and returns the x
 * positions; PartWalker turns the part into a SystemWalk, and groupsOf translates the groups found
 * there back into token indices by matching x. The staff must therefore be filled before it is
 * walked. The last test instead compares a walk begun at a later system with one from the start.
 */
#include "walk/BeamGroups.h"

#include "MelodyBuilder.h"
#include "model/Melody.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/NotesAndRests.h"
#include "walk/PartWalker.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Negative, so that write adds no Beat at all; the 0 used below for common time is a kind that it
// does add.
constexpr std::int16_t NoTimeSignature = -1;
constexpr std::int16_t TwoFour = 3;
constexpr std::int16_t ThreeFour = 5;
constexpr std::int16_t FourFour = 7;
constexpr std::int16_t SixEight = 8;
constexpr std::int16_t CutTime = 1;
constexpr std::int16_t ThreeEight = 4;

/// A staff written as tokens 20 pixels apart: a note value (4, 8, 16, 32, with "." for a dot),
/// "r" before it for a rest, "+" before it for a note at the previous token's x (a chord),
/// "|" a bar line. Returns the x of each token that sounds, in order.
std::vector<int> write(Staff& staff, std::int16_t beatKind, const std::string& tokens) {
    MelodyBuilder build(staff);
    build.add(std::make_unique<Clef>(Clef::Treble, Clef::Sharps, 0));
    if (beatKind >= 0)
        build.add(std::make_unique<Beat>(35, beatKind));
    std::istringstream in(tokens);
    std::string token;
    int x = 40;
    std::vector<int> xs;
    while (in >> token) {
        if (token == "|") {
            // A bar line takes a place on the staff but no entry in the result, so in "4 4 8 | 8 8
            // 8" the notes after it are 3, 4 and 5.
            x += 20;
            build.add(std::make_unique<Bar>(std::int16_t(x), Bar::SingleBar));
            continue;
        }
        const bool rest = token[0] == 'r';
        const bool chord = token[0] == '+';
        if (!chord)
            x += 20;
        const std::string value = rest || chord ? token.substr(1) : token;
        // std::stoi stops at the dot, so "8." gives 256 / 8 = 32 just as "8" does, and the dot is
        // passed on separately.
        const auto duration = std::int16_t(256 / std::stoi(value));
        const std::int16_t dots = value.back() == '.' ? 1 : 0;
        if (rest) {
            build.add(std::make_unique<Rest>(std::int16_t(x), duration, dots));
        } else {
            build.add(std::make_unique<Note>(std::int16_t(x), std::int16_t(chord ? 6 : 12),
                                             duration, dots));
        }
        // Rests get an entry as well as notes: in "8 r8 8 8" the last two eighths are 2 and 3. A
        // "+" token shares the entry of the token before it, so "8 +8 8 8 8" has the indices 0 to
        // 3.
        if (!chord)
            xs.push_back(x);
    }
    return xs;
}

/// The groups as the indices of their chords' tokens among the sounding ones, "0 1 | 2 3".
std::string groupsOf(const StaffWalk& staff, const std::vector<int>& xs) {
    std::string out;
    for (const BeamGroup& group : beamGroups(staff)) {
        if (!out.empty())
            out += " | ";
        std::string members;
        for (const BeamedChord& chord : group.chords) {
            const int x = staff.chords[std::size_t(chord.chord)].x;
            // Each token but "+" moves x on by 20, so an x names one entry. An x missing from xs
            // would show up as xs.size(), one past the last index.
            const auto found = std::find(xs.begin(), xs.end(), x);
            members += (members.empty() ? "" : " ") + std::to_string(found - xs.begin());
        }
        out += members;
    }
    return out;
}

struct Case {
    const char* name;
    std::int16_t beatKind;
    const char* tokens;
    const char* groups;
};

} // namespace

TEST(BeamGroupsTest, FlaggedNotesAreBeamedByTheBeatOfTheTimeSignature) {
    // In the walk's ticks a quarter is 96 and an eighth 48. In "8 4 | 8 8" the last eighths start
    // at 144 and 192, on two sides of a 2/4 beat; counted from the bar line they start at 0 and 48
    // and join. In "8 +4 8 8 8" the chord lasts as long as its quarter, so the next two eighths
    // start at 96 and 144, within one beat, and the last stands alone at 192.
    const Case cases[] = {
        {"2/4: two beats of two eighths", TwoFour, "8 8 8 8", "0 1 | 2 3"},
        {"3/4: three beats of two eighths", ThreeFour, "8 8 8 8 8 8", "0 1 | 2 3 | 4 5"},
        {"4/4: half measures of eighths join", FourFour, "8 8 8 8 8 8 8 8", "0 1 2 3 | 4 5 6 7"},
        {"4/4: beats 2 and 3 do not join", FourFour, "4 8 8 8 8 4", "1 2 | 3 4"},
        {"4/4: a split beat keeps the half apart", FourFour, "8 8 16 16 8 8 8 8 8",
         "0 1 | 2 3 4 | 5 6 7 8"},
        {"common time joins as 4/4", 0, "8 8 8 8", "0 1 2 3"},
        {"no time signature counts as 4/4", NoTimeSignature, "8 8 8 8", "0 1 2 3"},
        {"6/8: two beats of three eighths", SixEight, "8 8 8 8 8 8", "0 1 2 | 3 4 5"},
        {"6/8: a quarter and an eighth", SixEight, "4 8 8 8 8", "2 3 4"},
        {"3/8: the whole measure", ThreeEight, "8 8 8 | 16 16 16 16 8", "0 1 2 | 3 4 5 6 7"},
        {"cut time: a half note's beat", CutTime, "8 8 8 8 8 8 8 8", "0 1 2 3 | 4 5 6 7"},
        {"a rest ends the group", TwoFour, "8 r8 8 8", "2 3"},
        {"a rest inside a beat of sixteenths", TwoFour, "16 16 r16 16 8 8", "0 1 | 4 5"},
        {"a bar line ends the group", ThreeFour, "4 4 8 | 8 8 8", "3 4"},
        {"beats count afresh after a bar line", TwoFour, "8 4 | 8 8", "2 3"},
        {"a note alone in its beat keeps its flag", TwoFour, "8 4 8", ""},
        {"a note across a beat is beamed with none", TwoFour, "8 4 8 8", ""},
        {"mixed eighths and sixteenths", TwoFour, "8 16 16 16 16 8", "0 1 2 | 3 4 5"},
        {"a dotted eighth and a sixteenth", TwoFour, "8. 16 8. 16", "0 1 | 2 3"},
        {"thirty-seconds fill a beat", TwoFour, "32 32 32 32 32 32 32 32", "0 1 2 3 4 5 6 7"},
        {"a chord of eighths is beamed as one", TwoFour, "8 +8 8 8 8", "0 1 | 2 3"},
        {"a chord of two values is not beamed", TwoFour, "8 +4 8 8 8", "1 2"},
        {"quarter notes are not beamed", TwoFour, "4 4", ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Melody melody;
        // The staff has to exist before write can fill it. It is the part's only one, so a single
        // call of next covers the whole row.
        MelodyBuilder(melody).part().staffWidth(900).staff();
        const std::vector<int> xs =
            write(melody.parts().at(0).staves().at(0), row.beatKind, row.tokens);
        PartWalker walker(melody.parts().at(0));
        SystemWalk system;
        ASSERT_TRUE(walker.next(system));
        EXPECT_EQ(groupsOf(system.staves.at(0), xs), row.groups);
    }
}

TEST(BeamGroupsTest, EachBeamLineBeginsContinuesAndEndsOrHooksAtALoneShorterNote) {
    struct Row {
        const char* name;
        const char* tokens;
        // One inner list per chord, with a piece for each of three lines: eighths, sixteenths,
        // thirty-seconds.
        std::vector<std::vector<BeamPiece>> pieces;
    };
    using enum BeamPiece;
    // Each row fills one beat or, with four eighths, half a 4/4 measure, so it gives one group. A
    // dotted eighth and a sixteenth take 72 + 24 = 96 ticks. That sixteenth has no neighbour to
    // share the second line with, so it gets a hook, pointing back at the end of the group and
    // forward at its start.
    const Row rows[] = {
        {"eighths",
         "8 8 8 8",
         {{Begin, None, None}, {Continue, None, None}, {Continue, None, None}, {End, None, None}}},
        {"a sixteenth line under two sixteenths",
         "8 16 16",
         {{Begin, None, None}, {Continue, Begin, None}, {End, End, None}}},
        {"a dotted eighth's sixteenth hooks back",
         "8. 16",
         {{Begin, None, None}, {End, BackwardHook, None}}},
        {"a leading sixteenth hooks forward",
         "16 8.",
         {{Begin, ForwardHook, None}, {End, None, None}}},
        {"thirty-seconds between sixteenths",
         "16 32 32 16 16",
         {{Begin, Begin, None},
          {Continue, Continue, Begin},
          {Continue, Continue, End},
          {Continue, Continue, None},
          {End, End, None}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Melody melody;
        MelodyBuilder(melody).part().staffWidth(900).staff();
        static_cast<void>(write(melody.parts().at(0).staves().at(0), FourFour, row.tokens));
        PartWalker walker(melody.parts().at(0));
        SystemWalk system;
        ASSERT_TRUE(walker.next(system));
        const std::vector<BeamGroup> groups = beamGroups(system.staves.at(0));
        ASSERT_EQ(groups.size(), 1U);
        ASSERT_EQ(groups[0].chords.size(), row.pieces.size());
        for (std::size_t k = 0; k < row.pieces.size(); ++k) {
            SCOPED_TRACE(k);
            const auto& pieces = groups[0].chords[k].pieces;
            EXPECT_EQ(std::vector<BeamPiece>(pieces.begin(), pieces.end()), row.pieces[k]);
        }
    }
}

TEST(PartWalkerTest, AWalkFromALaterSystemCarriesTheClefAndTimeSignatures) {
    Melody melody;
    MelodyBuilder build(melody);
    // Two staves make a system, so staves 0 and 1, 2 and 3, 4 and 5 belong together.
    build.part(2).staffWidth(400);
    build.staff().add(std::make_unique<Clef>(Clef::Bass, Clef::Sharps, 0));
    build.add(std::make_unique<Beat>(35, SixEight));
    build.staff().add(std::make_unique<Beat>(35, TwoFour));
    build.staff().notes({50});
    build.staff().add(std::make_unique<Beat>(35, ThreeFour)).notes({50});
    build.staff().notes({50});
    build.staff().notes({50});
    const Part& part = melody.parts().at(0);
    // systemIndex is the system that holds firstStaff: staff 3 is the lower one of system 1, so
    // that walk still begins with both staves of the system.
    struct Row {
        int firstStaff;
        int systemIndex;
        std::int16_t upperBeat;
        std::int16_t lowerBeat;
    };
    // The lower staff's first event is its own time signature in the first two systems.
    const Row rows[] = {{0, 0, NoTimeSignature, TwoFour},
                        {2, 1, SixEight, ThreeFour},
                        {3, 1, SixEight, ThreeFour},
                        {4, 2, SixEight, ThreeFour}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.firstStaff);
        PartWalker fromStart(part);
        SystemWalk expected;
        // Each call of next refills expected, so after systemIndex + 1 calls it holds the system
        // to compare.
        for (int k = 0; k <= row.systemIndex; ++k)
            ASSERT_TRUE(fromStart.next(expected));
        PartWalker walker(part, row.firstStaff);
        SystemWalk system;
        ASSERT_TRUE(walker.next(system));
        EXPECT_EQ(system.index, row.systemIndex);
        // A walk begun at a later system counts time from 0, while from the part's start the third
        // system begins at 96, after the second one's quarter. Onsets can therefore differ between
        // the two walks, and the loops below compare context and pitch.
        EXPECT_EQ(system.start, 0);
        ASSERT_EQ(system.staves.size(), 2U);
        EXPECT_EQ(system.staves[0].events.front().context.beatKind, row.upperBeat);
        EXPECT_EQ(system.staves[1].events.front().context.beatKind, row.lowerBeat);
        for (std::size_t s = 0; s < 2; ++s)
            for (std::size_t e = 0; e < system.staves[s].events.size(); ++e) {
                EXPECT_EQ(system.staves[s].events[e].context, expected.staves[s].events[e].context);
                EXPECT_EQ(system.staves[s].events[e].pitch, expected.staves[s].events[e].pitch);
            }
    }
}
