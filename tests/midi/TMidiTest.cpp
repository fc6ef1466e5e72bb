/*
 * Checks the export of a Melody to MIDI, as bytes and as an error value. Most tests build a small
 * score in memory, run it through TMidi::write into a MidiFileWriter, cut the result into track
 * bodies and compare these as hex or as decoded note events. The first body is the tempo track, so
 * the part with index i is found at index i + 1. Fake symbols supply note numbers and lengths
 * directly, and their numbers come out 12 higher in the file; the clef test uses real symbols
 * instead. The two CreateFile tests cover the way to disk and its failures.
 */
#include "midi/TMidi.h"

#include "FakeMidiSymbols.h"
#include "HexBytes.h"
#include "MelodyBuilder.h"
#include "TemporaryDirectory.h"
#include "TrackChunks.h"
#include "WorkedExample.h"
#include "midi/MidiFileWriter.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/NotesAndRests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace {

// For scores that must export without error. The check is an EXPECT because a fatal ASSERT needs a
// function returning void, so after a failed export the caller still gets whatever bytes the
// writer holds. They are copied, since the writer ends with this call.
Bytes exported(const Melody& melody) {
    MidiFileWriter writer;
    EXPECT_FALSE(TMidi::write(melody, writer));
    return {writer.bytes().begin(), writer.bytes().end()};
}

// These bytes hold for channel 0, instrument 0 and the default tempo (07 A1 20 is 500000
// microseconds). A test that changes one of the three has to spell out its own bytes.
const char* const openingEvents =
    "00 B0 00 00 00 C0 00 00 FF 58 04 04 02 60 08 00 FF 51 03 07 A1 20";

} // namespace

TEST(TMidiTest, WorkedExampleMatchesTheGoldenBytes) {
    Melody melody;
    buildWorkedExample(melody);
    const Bytes golden = hexFile("worked-example.hex");
    // An empty golden would equal an empty export, and the comparison below would then prove
    // nothing.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(toHex(exported(melody)), toHex(golden));
}

// Uses the same golden bytes as the in-memory test, so a failure here alone points at the file
// output and not at the events.
TEST(TMidiTest, CreateFileWritesTheExportedBytes) {
    Melody melody;
    buildWorkedExample(melody);
    const TemporaryDirectory directory;
    ASSERT_FALSE(TMidi::CreateFile(melody, (directory / "worked.mid")));
    EXPECT_EQ(toHex(directory.bytes("worked.mid")), toHex(hexFile("worked-example.hex")));
}

TEST(TMidiTest, PartWithoutStavesHasOnlyTheOpeningEvents) {
    Melody melody;
    MelodyBuilder(melody).part();
    const auto tracks = trackBodies(exported(melody));
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_EQ(toHex(tracks[1]), std::string(openingEvents) + " 00 FF 2F 00");
}

// Parts 0 to 8 keep their index as channel and parts 9 to 14 move up by one, past 9. Part 15 gets
// channel 9, the one left over once the other fifteen are taken.
TEST(TMidiTest, PartsPlayOnTheirOwnChannelsAndNeverOnThePercussionChannel) {
    // The channel of each part, counting both from 0; General MIDI's drums are on 9.
    const int channels[Melody::MaxParts] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 9};
    Melody melody;
    for (int i = 0; i < Melody::MaxParts; ++i)
        MelodyBuilder(melody).part().staff().add(fakeNote(50, 60, 64, 0));
    const auto tracks = trackBodies(exported(melody));
    ASSERT_EQ(tracks.size(), 17u);
    for (int i = 0; i < Melody::MaxParts; ++i) {
        SCOPED_TRACE("part " + std::to_string(i));
        const auto events = noteEvents(tracks[static_cast<std::size_t>(i) + 1]);
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0].status, 0x90 + channels[i]);
        EXPECT_EQ(events[1].status, 0x80 + channels[i]);
        // Byte 0 is the delta before the bank select, which fills bytes 1 to 3. Byte 4 is the next
        // delta, so the status of the program change stands at byte 5.
        const Bytes& track = tracks[static_cast<std::size_t>(i) + 1];
        EXPECT_EQ(track[1], 0xB0 + channels[i]) << "bank select";
        EXPECT_EQ(track[5], 0xC0 + channels[i]) << "program change";
    }
    // The tenth part in full.
    EXPECT_EQ(toHex(tracks[10]),
              "00 BA 00 00 00 CA 00 00 FF 58 04 04 02 60 08 00 FF 51 03 07 A1 20 "
              "00 9A 48 40 40 8A 48 40 00 FF 2F 00");
}

TEST(TMidiTest, NotesOfOneTimeKeepTheOrderInWhichTheyWereMade) {
    Melody melody;
    Staff& staff = MelodyBuilder(melody).part().staff().currentStaff();
    staff.pointObjects().append(fakeNote(50, 60, 64, 0));
    // The same x as the note before, so both start at tick 0. Their note-offs also share a tick,
    // 64, and the expected bytes keep the order 48, 4C in both pairs.
    staff.pointObjects().append(fakeNote(50, 64, 64, 2));
    const auto tracks = trackBodies(exported(melody));
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_EQ(toHex(tracks[1]), std::string(openingEvents) +
                                    " 00 90 48 40 00 90 4C 40 40 80 48 40 00 80 4C 40 00 FF 2F 00");
}

// Middle C stands one ledger line below the treble staff and one above the bass staff.
TEST(TMidiTest, MiddleCOnEitherClefIsSixty) {
    struct Row {
        const char* name;
        std::int16_t clefKind;
        std::int16_t y;
    };
    // y grows downwards: 30 lies below the treble staff and -6 above the bass staff.
    const Row rows[] = {
        {"treble clef", 0, 30},
        {"bass clef", 1, -6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Melody melody;
        Staff& staff = MelodyBuilder(melody).part().staff().currentStaff();
        staff.pointObjects().append(std::make_unique<Clef>(row.clefKind, 0, 0));
        staff.pointObjects().append(std::make_unique<Note>(50, row.y, 64, 0));
        const auto tracks = trackBodies(exported(melody));
        ASSERT_EQ(tracks.size(), 2u);
        const auto events = noteEvents(tracks[1]);
        ASSERT_EQ(events.size(), 2u);
        // The events carry absolute ticks, not deltas: a length of 64 puts the note-off at tick
        // 64.
        EXPECT_EQ(events[0], (MidiEvent{0, 0x90, 60, 64}));
        EXPECT_EQ(events[1], (MidiEvent{64, 0x80, 60, 64}));
    }
}

// A damaged rest of length -32768 once sent time back and gave a delta no player reads.
TEST(TMidiTest, LengthsBelowZeroNeverMakeTimeRunBack) {
    Melody melody;
    Staff& staff = MelodyBuilder(melody).part().staff().currentStaff();
    staff.pointObjects().append(fakeNote(30, 60, 64, 0));
    // Neither this rest nor the note of length -1 moves time, and that note leaves no events. The
    // first note sounds for 64 ticks but takes 96, so the last one starts at tick 96, a delta of
    // 32 (hex 20) after the note-off at 64.
    staff.pointObjects().append(fakeRest(50, -32768));
    staff.pointObjects().append(fakeNote(70, 62, -1, 1));
    staff.pointObjects().append(fakeNote(90, 64, 64, 2));
    const auto tracks = trackBodies(exported(melody));
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_EQ(toHex(tracks[1]), std::string(openingEvents) +
                                    " 00 90 48 40 40 80 48 40 20 90 4C 40 40 80 4C 40 00 FF 2F 00");
}

TEST(TMidiTest, LongPartIsExportedWhole) {
    // 700 quarter notes: 1400 events, the last note-off at 67168 ticks.
    Melody melody;
    Staff& staff = MelodyBuilder(melody).part().staff().currentStaff();
    for (int i = 0; i < 700; ++i)
        staff.pointObjects().append(fakeNote(static_cast<std::int16_t>(20 + i),
                                             static_cast<std::int16_t>(40 + i % 40), 64, 0));
    const auto tracks = trackBodies(exported(melody));
    ASSERT_EQ(tracks.size(), 2u);
    const auto events = noteEvents(tracks[1]);
    ASSERT_EQ(events.size(), 1400u);
    // Each note ends 32 ticks before the next one starts, so note-ons and note-offs strictly
    // alternate and event i belongs to note i / 2.
    for (std::size_t i = 0; i < events.size(); i += 2) {
        const auto start = static_cast<std::uint32_t>(i / 2 * 96);
        ASSERT_EQ(events[i],
                  (MidiEvent{start, 0x90, static_cast<std::uint8_t>(52 + i / 2 % 40), 64}));
        ASSERT_EQ(events[i + 1].time, start + 64);
    }
    EXPECT_EQ(events.back().time, 67168u);
}

namespace {

/// A staff whose rests take exactly `ticks` before a quarter note: rests of 49149 ticks (the
/// fake answers 32766, which lasts half as long again) and one that makes up the rest.
void restThenNote(Staff& staff, std::int64_t ticks) {
    constexpr std::int16_t longest = 32766;
    constexpr std::int64_t longestTicks = longest + longest / 2;
    std::int16_t x = 0;
    for (; ticks >= longestTicks; ticks -= longestTicks)
        staff.pointObjects().append(fakeRest(x++, longest));
    // b + b / 2 == ticks for b = 2 * ticks / 3, rounded up when ticks leaves 2 over 3.
    if (ticks > 0) {
        const auto length = static_cast<std::int16_t>((2 * ticks + 2) / 3);
        // b + b / 2 never gives a total that leaves 2 over 3: b = 1 gives 1 and b = 2 gives 3. For
        // such ticks this check fails the test, though it returns only from this helper and the
        // caller runs on.
        ASSERT_EQ(length + length / 2, ticks);
        staff.pointObjects().append(fakeRest(x++, length));
    }
    staff.pointObjects().append(fakeNote(x, 60, 64, 0));
}

// The counterpart of exported for scores that may fail: it returns the error, empty on success,
// and drops the bytes.
std::optional<MidiError> exportError(const Melody& melody) {
    MidiFileWriter writer;
    return TMidi::write(melody, writer);
}

} // namespace

// A variable-length quantity holds four 7-bit groups, and event times are 32 bits.
TEST(TMidiTest, TimesTheFileCannotHoldFailAsTooLong) {
    constexpr std::int64_t longestDelta = 0x0FFF'FFFF;
    {
        SCOPED_TRACE("the longest delta is written in four bytes");
        Melody melody;
        // 268435455 ticks become 5461 rests of 49149 and one of 32766, whose length is 21844
        // (21844 + 10922).
        restThenNote(MelodyBuilder(melody).part().staff().currentStaff(), longestDelta);
        const auto tracks = trackBodies(exported(melody));
        ASSERT_EQ(tracks.size(), 2u);
        const Bytes& body = tracks[1];
        // The three FF bytes have the high bit set, which says that another group follows; 7F ends
        // the delta. 72 is the fake's 60 raised by 12.
        const Bytes noteOn{0xFF, 0xFF, 0xFF, 0x7F, 0x90, 72, 64};
        EXPECT_TRUE(std::search(body.begin(), body.end(), noteOn.begin(), noteOn.end()) !=
                    body.end());
    }
    {
        SCOPED_TRACE("one tick more fails");
        Melody melody;
        restThenNote(MelodyBuilder(melody).part().staff().currentStaff(), longestDelta + 1);
        const auto error = exportError(melody);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind, MidiErrorKind::TooLong);
        EXPECT_EQ(error->text(), "The melody is too long for a MIDI file.");
        EXPECT_EQ(error->exitStatus(), 1);
    }
    {
        SCOPED_TRACE("a time past 32 bits fails though every delta fits");
        Melody melody;
        MelodyBuilder builder(melody);
        builder.part();
        // The staves follow one another in time. Each takes its rests plus the 96 ticks of the
        // note, 2^28 - 1 in all, so sixteen end at 2^32 - 16, still within 32 bits. The
        // seventeenth staff's note would start beyond that, while the delta before it is only
        // longestDelta - 64.
        for (int staff = 0; staff < 16; ++staff)
            restThenNote(builder.staff().currentStaff(), longestDelta - 96);
        EXPECT_FALSE(exportError(melody));
        restThenNote(builder.staff().currentStaff(), longestDelta - 96);
        const auto error = exportError(melody);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind, MidiErrorKind::TooLong);
    }
}

TEST(TMidiTest, ProgramNumberIsTheInstrumentClampedIntoTheMidiRange) {
    struct Row {
        const char* name;
        std::int16_t instrument;
        const char* programChange;
    };
    const Row rows[] = {
        {"first", 0, "00 C0 00"},
        {"below the first", -1, "00 C0 00"},
        {"last", 127, "00 C0 7F"},
        {"past the last", 128, "00 C0 7F"},
        {"far past the last", 200, "00 C0 7F"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Melody melody;
        MelodyBuilder(melody).part().instrument(row.instrument);
        const auto tracks = trackBodies(exported(melody));
        ASSERT_EQ(tracks.size(), 2u);
        // Bytes 4 to 6 are the delta, the status and the program number, right after the bank
        // select.
        EXPECT_EQ(toHex({tracks[1].begin() + 4, tracks[1].begin() + 7}), row.programChange);
    }
}

TEST(TMidiTest, TempoGivesMicrosecondsPerQuarterWithinTwentyFourBits) {
    struct Row {
        const char* name;
        std::int16_t tempo;
        std::uint32_t microseconds;
    };
    // The value is 60000000 / tempo without its fraction: 7 gives 8571428. Tempo 3 would give
    // 20000000, more than 0xFFFFFF (16777215), and is capped there. Zero and negative tempos,
    // which have no usable quotient, get the value of 120.
    const Row rows[] = {
        {"default", 120, 500000},
        {"fastest of the dialog", 240, 250000},
        {"slowest of the dialog", 20, 3000000},
        {"truncated", 7, 8571428},
        {"slowest that fits", 4, 15000000},
        {"too slow for 24 bits", 3, 0xFFFFFF},
        {"one", 1, 0xFFFFFF},
        {"zero", 0, 500000},
        {"negative", -5, 500000},
        {"fastest", 32767, 1831},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TMidi::microsecondsPerQuarter(row.tempo), row.microseconds);
    }

    // Both the tempo track and the part's track carry the value.
    Melody melody;
    melody.setTempo(3);
    MelodyBuilder(melody).part();
    const auto tracks = trackBodies(exported(melody));
    ASSERT_EQ(tracks.size(), 2u);
    for (const Bytes& track : tracks)
        EXPECT_NE(toHex(track).find("00 FF 51 03 FF FF FF"), std::string::npos);
}

TEST(TMidiTest, UnknownKindFailsTheExport) {
    Melody melody;
    // One symbol answering with a kind the export does not know makes the whole export return an
    // error; it is not skipped.
    MelodyBuilder(melody).part().staff().add(answering(50, {8, 0, 0, 0}));
    MidiFileWriter writer;
    const auto error = TMidi::write(melody, writer);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, MidiErrorKind::UnknownSymbolKind);
    EXPECT_EQ(error->exitStatus(), 1);
}

TEST(TMidiTest, CreateFileReportsWhyTheFileCouldNotBeWritten) {
    struct Row {
        const char* name;
        std::string path;
        MidiErrorKind kind;
        const char* reason;
        int exitStatus;
    };
    // The rows fail at different stages: the missing directory stops the opening, while /dev/full
    // opens and then refuses the data. Each stage has its own kind and exit status, and the reason
    // is the system's text for the error.
    const Row rows[] = {
        {"missing directory", "/nonexistent-sorven-dir/out.mid", MidiErrorKind::CannotOpenFile,
         "No such file or directory", 255},
        {"full disk", "/dev/full", MidiErrorKind::Writing, "No space left on device", 1},
    };
    Melody melody;
    buildWorkedExample(melody);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto error = TMidi::CreateFile(melody, row.path);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind, row.kind);
        EXPECT_EQ(error->reason, row.reason);
        EXPECT_EQ(error->exitStatus(), row.exitStatus);
    }
}
