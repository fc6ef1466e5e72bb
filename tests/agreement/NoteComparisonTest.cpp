// The comparisons of the agreement tests find the faults they are there for, and pass what a
// faithful reading gives.
#include "NoteComparison.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The sounding length is two thirds in whole ticks: 96 gives 64, 192 gives 128 and 48 gives 32.
// The note-offs in the MIDI file test below rest on these numbers.
WalkedNote walked(int part, std::int64_t onset, int pitch, std::int64_t length) {
    return {part, 0, 0, 40, onset, pitch, length, length * 2 / 3};
}

// A quarter C and a half E in part 0, an eighth G in part 1; the E sounds with a later E.
const std::vector<WalkedNote> walk{walked(0, 0, 60, 96), walked(0, 0, 64, 192),
                                   walked(0, 96, 64, 96), walked(1, 48, 67, 48)};

struct ImportCase {
    const char* name;
    std::vector<ImportedNote> imported;
    bool agrees;
};

TEST(NoteComparisonTest, AReadingBackAgreesOnlyWithTheWalksOnsetsPitchesAndLengths) {
    // For the quarter C the length may be off by 11.52 ticks: 96 * 1.1 + 1.9 is 11.5 too long and
    // passes, 96 * 1.1 + 2 is 11.6 too long and fails. The two Es overlap from 96 to 192, so
    // swapped lengths pass, and so does the later E when it finds no partner. The missing C
    // overlaps no other C and is reported. The channel of rank 2 is found only after both parts
    // have matched.
    const std::vector<ImportCase> cases{
        {"played a little short, as MuseScore plays",
         {{0, 0, 60, 95.8}, {0, 0, 64, 191.8}, {0, 96, 64, 95.8}, {1, 48, 67, 47.8}},
         true},
        {"within a tenth and a fiftieth of a quarter",
         {{0, 0, 60, 96 * 1.1 + 1.9}, {0, 0, 64, 192}, {0, 96, 64, 96}, {1, 48, 67, 48}},
         true},
        {"the lengths of two overlapping notes of one pitch swapped",
         {{0, 0, 60, 96}, {0, 0, 64, 96}, {0, 96, 64, 192}, {1, 48, 67, 48}},
         true},
        {"a note too long",
         {{0, 0, 60, 96 * 1.1 + 2}, {0, 0, 64, 192}, {0, 96, 64, 96}, {1, 48, 67, 48}},
         false},
        {"a note a tick late",
         {{0, 0, 60, 96}, {0, 0, 64, 192}, {0, 96, 64, 96}, {1, 49, 67, 48}},
         false},
        {"a note a semitone high",
         {{0, 0, 61, 96}, {0, 0, 64, 192}, {0, 96, 64, 96}, {1, 48, 67, 48}},
         false},
        {"two overlapping notes of one pitch read as one",
         {{0, 0, 60, 96}, {0, 0, 64, 192}, {1, 48, 67, 48}},
         true},
        {"a note missing", {{0, 0, 64, 192}, {0, 96, 64, 96}, {1, 48, 67, 48}}, false},
        {"a note more",
         {{0, 0, 60, 96}, {0, 0, 64, 192}, {0, 96, 64, 96}, {0, 96, 65, 96}, {1, 48, 67, 48}},
         false},
        {"the parts' notes exchanged",
         {{1, 0, 60, 96}, {1, 0, 64, 192}, {1, 96, 64, 96}, {0, 48, 67, 48}},
         false},
        {"a channel more",
         {{0, 0, 60, 96}, {0, 0, 64, 192}, {0, 96, 64, 96}, {1, 48, 67, 48}, {2, 0, 60, 96}},
         false},
    };
    for (const ImportCase& row : cases) {
        SCOPED_TRACE(row.name);
        const std::optional<Difference> difference = importDifference(walk, row.imported);
        // The row's agrees is compared with the absence of a difference; on a failure the
        // difference's text is printed, if there is one.
        EXPECT_EQ(!difference, row.agrees) << (difference ? difference->text : "");
    }
}

TEST(NoteComparisonTest, TheMidiFilesEdgesMustBeTheWalksToTheTick) {
    // The walk written out as messages: the C ends at 64, the Es at 128 and 160, the G at 48 + 32
    // = 80. The program change is there to show that the edges leave it out.
    ChannelMessages file{
        {0,
         {{0, TimedMessage::Kind::ProgramChange, 0, 0},
          {0, TimedMessage::Kind::NoteOn, 60, 64},
          {0, TimedMessage::Kind::NoteOn, 64, 64},
          {64, TimedMessage::Kind::NoteOff, 60, 64},
          {96, TimedMessage::Kind::NoteOn, 64, 64},
          {128, TimedMessage::Kind::NoteOff, 64, 64},
          {160, TimedMessage::Kind::NoteOff, 64, 64}}},
        {1, {{48, TimedMessage::Kind::NoteOn, 67, 64}, {80, TimedMessage::Kind::NoteOff, 67, 64}}}};
    EXPECT_FALSE(edgeDifference(edgesOf(walk), edgesOf(file, 2), walk));
    EXPECT_FALSE(misordered(file, 2));

    ChannelMessages late = file;
    // Moves the G's note-off from 80 to 81. Part 0 still matches, so the first difference must
    // name part 1.
    late[1][1].tick = 81;
    const std::optional<Difference> difference =
        edgeDifference(edgesOf(walk), edgesOf(late, 2), walk);
    ASSERT_TRUE(difference);
    EXPECT_EQ(difference->part, 1);
    EXPECT_FALSE(messageDifference(file, file, 2));
    EXPECT_TRUE(messageDifference(file, late, 2));
    EXPECT_TRUE(messageDifference(late, file, 2));

    ChannelMessages offAfterOn = file;
    // Position 5 is just after the E's note-on at 96, so the new off follows an on of the same
    // tick. Its key is 67, not 64, which shows that the pitch does not matter to the check.
    offAfterOn[0].insert(offAfterOn[0].begin() + 5, {96, TimedMessage::Kind::NoteOff, 67, 64});
    EXPECT_TRUE(misordered(offAfterOn, 2));
    ChannelMessages backwards = file;
    // The G would now end at 40, before its start at 48, so time runs backwards on channel 1.
    backwards[1][1].tick = 40;
    EXPECT_TRUE(misordered(backwards, 2));
}

} // namespace
