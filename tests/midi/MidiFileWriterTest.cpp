/*
 * Checks the bytes MidiFileWriter collects in memory, from single quantities and events up to
 * whole files. Small tests call one write method and compare hex text. The larger ones go through
 * mfmf_write, which calls back once per track for the body and itself adds the header, the chunk
 * lengths and the end of track. An error returned by the callback ends the run and comes back to
 * the caller.
 */
#include "midi/MidiFileWriter.h"

#include "HexBytes.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

// Gives each call a fresh writer, so the result holds the bytes of that call alone, with no file
// or track header before them.
std::string written(const std::function<void(MidiFileWriter&)>& write) {
    MidiFileWriter writer;
    write(writer);
    return toHex(writer.bytes());
}

// The two data bytes of a note event: note 60 and velocity 64.
const std::array<std::uint8_t, 2> noteData{0x3C, 0x40};

} // namespace

// A quantity is split into groups of seven bits, highest first, and every byte but the last has
// its top bit set. For example 192 is 1 * 128 + 64, which gives 81 40.
TEST(MidiFileWriterTest, WritesVariableLengthQuantities) {
    struct Row {
        const char* name;
        std::uint32_t value;
        const char* bytes;
    };
    // The rows sit on both sides of the points where another byte is needed. Standard MIDI files
    // stop at four bytes, 0x0FFFFFFF; the writer goes on to five, so a full 32-bit value keeps its
    // top four bits in the leading 8F.
    const Row rows[] = {
        {"zero", 0, "00"},
        {"one group", 64, "40"},
        {"largest one group", 127, "7F"},
        {"smallest two groups", 128, "81 00"},
        {"two groups", 192, "81 40"},
        {"largest two groups", 16383, "FF 7F"},
        {"smallest three groups", 16384, "81 80 00"},
        {"largest four groups", 0x0FFFFFFF, "FF FF FF 7F"},
        {"smallest five groups", 0x10000000, "81 80 80 80 00"},
        {"largest value", 0xFFFFFFFF, "8F FF FF FF 7F"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(written([&](MidiFileWriter& w) { w.writeVariableLength(row.value); }), row.bytes);
    }
}

TEST(MidiFileWriterTest, WritesEachEventWithItsOwnStatusByte) {
    struct Row {
        const char* name;
        std::function<void(MidiFileWriter&)> write;
        const char* bytes;
    };
    // Each expected string starts with the delta time, which is 00 for the calls that take none.
    // The channel is added to the low half of the status, so 0x80 on channel 15 becomes 8F. A
    // tempo keeps its low three bytes: 0x01234567 is written as 23 45 67.
    const Row rows[] = {
        {"control change", [](MidiFileWriter& w) { w.writeControlChange(3, 0, 0); }, "00 B3 00 00"},
        {"program change", [](MidiFileWriter& w) { w.writeProgramChange(3, 40); }, "00 C3 28"},
        {"tempo", [](MidiFileWriter& w) { w.writeTempo(500000); }, "00 FF 51 03 07 A1 20"},
        {"tempo keeps 24 bits", [](MidiFileWriter& w) { w.writeTempo(0x01234567); },
         "00 FF 51 03 23 45 67"},
        {"time signature", [](MidiFileWriter& w) { w.writeTimeSignature(4, 2, 96, 8); },
         "00 FF 58 04 04 02 60 08"},
        {"end of track", [](MidiFileWriter& w) { w.writeEndOfTrack(); }, "00 FF 2F 00"},
        {"note on channel 9", [](MidiFileWriter& w) { w.writeMidiEvent(0, 0x90, 9, noteData); },
         "00 99 3C 40"},
        {"note off with two-byte delta",
         [](MidiFileWriter& w) { w.writeMidiEvent(128, 0x80, 15, noteData); }, "81 00 8F 3C 40"},
        {"note event with the largest two-group delta",
         [](MidiFileWriter& w) { w.writeMidiEvent(16383, 0x90, 0, noteData); }, "FF 7F 90 3C 40"},
        {"note event with a three-group delta",
         [](MidiFileWriter& w) { w.writeMidiEvent(16384, 0x90, 0, noteData); },
         "81 80 00 90 3C 40"},
        {"event with one data byte",
         [](MidiFileWriter& w) {
             const std::array<std::uint8_t, 1> program{5};
             w.writeMidiEvent(127, 0xC0, 2, program);
         },
         "7F C2 05"},
        {"two note-ons at one time",
         [](MidiFileWriter& w) {
             // Running status would let the second event leave out its 90; the expected bytes
             // repeat it.
             w.writeMidiEvent(0, 0x90, 0, noteData);
             w.writeMidiEvent(0, 0x90, 0, noteData);
         },
         "00 90 3C 40 00 90 3C 40"},
        {"meta event", [](MidiFileWriter& w) { w.writeMetaEvent(5, 1, noteData); },
         "05 FF 01 02 3C 40"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(written(row.write), row.bytes);
    }
}

// 200 does not fit in seven bits, so the length takes two bytes: 1 * 128 + 72 gives 81 48. With
// the delta, FF and the type that makes five bytes before the text.
TEST(MidiFileWriterTest, MetaEventLengthIsAVariableLengthQuantity) {
    MidiFileWriter writer;
    writer.writeMetaEvent(0, 1, std::vector<std::uint8_t>(200, 'a'));
    const Bytes bytes(writer.bytes().begin(), writer.bytes().end());
    ASSERT_EQ(bytes.size(), 5u + 200u);
    EXPECT_EQ(toHex({bytes.begin(), bytes.begin() + 6}), "00 FF 01 81 48 61");
}

// The chunk length is known only after the callback has written the body, and it must include the
// four bytes of the end of track: 40 + 4 = 44, or 2C.
TEST(MidiFileWriterTest, TrackLengthCountsTheBodyAndTheEndOfTrack) {
    MidiFileWriter writer;
    const auto error = writer.mfmf_write(0, 2, 96, 500000, [&](int track) {
        // A body of 40 bytes for track 0, 4 for track 1: ten and one note-ons.
        for (int i = 0; i < (track == 0 ? 10 : 1); ++i)
            writer.writeMidiEvent(0, 0x90, 0, noteData);
        return std::nullopt;
    });
    ASSERT_FALSE(error);
    // Format 0 has no tempo track: the header, then the two chunks.
    const Bytes bytes(writer.bytes().begin(), writer.bytes().end());
    // A 14-byte file header, then for each track 8 bytes of chunk header and its body. The second
    // chunk therefore starts at 14 + 52 = 66, and the first one's end of track fills bytes 62 to
    // 65.
    ASSERT_EQ(bytes.size(), 14u + (8 + 44) + (8 + 8));
    EXPECT_EQ(toHex({bytes.begin() + 14, bytes.begin() + 22}), "4D 54 72 6B 00 00 00 2C");
    EXPECT_EQ(toHex({bytes.begin() + 62, bytes.begin() + 66}), "00 FF 2F 00");
    EXPECT_EQ(toHex({bytes.begin() + 66, bytes.begin() + 74}), "4D 54 72 6B 00 00 00 08");
    EXPECT_EQ(toHex({bytes.end() - 8, bytes.end()}), "00 90 3C 40 00 FF 2F 00");
}

// In format 1 the tempo track comes first in the file, yet the callback still counts from 0 for
// the first track after it.
TEST(MidiFileWriterTest, WritesTheHeaderTempoTrackAndOneChunkPerTrack) {
    MidiFileWriter writer;
    const auto error = writer.mfmf_write(1, 1, 96, 500000, [&](int track) {
        EXPECT_EQ(track, 0);
        writer.writeControlChange(0, 0, 0);
        writer.writeProgramChange(0, 0);
        writer.writeTimeSignature(4, 2, 96, 8);
        writer.writeTempo(500000);
        const std::array<std::uint8_t, 2> c{0x48, 0x40};
        const std::array<std::uint8_t, 2> e{0x4C, 0x40};
        writer.writeMidiEvent(0, 0x90, 0, c);
        writer.writeMidiEvent(64, 0x80, 0, c);
        // Deltas count from the previous event, not from the start: this note starts at 64 + 128 =
        // 192 and ends at 320.
        writer.writeMidiEvent(128, 0x90, 0, e);
        writer.writeMidiEvent(128, 0x80, 0, e);
        return std::nullopt;
    });
    ASSERT_FALSE(error);
    const Bytes golden = hexFile("worked-example.hex");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(toHex(writer.bytes()), toHex(golden));
}

TEST(MidiFileWriterTest, TempoTrackHoldsTheNoticeWithoutItsLastCharacter) {
    MidiFileWriter writer;
    writer.writeTempoTrack(500000);
    const Bytes bytes(writer.bytes().begin(), writer.bytes().end());
    ASSERT_GE(bytes.size(), 12u);
    // Byte 11 is the length of the notice, after 8 bytes of chunk header and 00 FF 02.
    const std::size_t n = bytes[11];
    // Below 128 the length is a single byte, as reading it from byte 11 assumes. It also keeps n +
    // 23 within the last byte of the chunk length.
    ASSERT_LT(n, 128u);
    // The 23 bytes around the notice are 4 before it, 8 of time signature, 7 of tempo and 4 of end
    // of track.
    ASSERT_EQ(bytes.size(), 8 + n + 23);
    EXPECT_EQ(toHex({bytes.begin(), bytes.begin() + 12}),
              "4D 54 72 6B 00 00 00 " + toHex(Bytes{static_cast<std::uint8_t>(n + 23)}) +
                  " 00 FF 02 " + toHex(Bytes{static_cast<std::uint8_t>(n)}));
    EXPECT_EQ(bytes[12 + n - 1], 'r') << "the notice ends in \"editor\", its newline dropped";
    EXPECT_EQ(toHex({bytes.begin() + 12 + n, bytes.end()}),
              "00 FF 58 04 04 02 60 08 00 FF 51 03 07 A1 20 00 FF 2F 00");
}

TEST(MidiFileWriterTest, StopsAtTheFirstTrackThatFails) {
    MidiFileWriter writer;
    std::vector<int> calls;
    const auto error =
        writer.mfmf_write(1, 3, 96, 500000, [&](int track) -> std::optional<MidiError> {
            calls.push_back(track);
            if (track == 1)
                return MidiError{MidiErrorKind::UnknownSymbolKind, "kind 8"};
            return std::nullopt;
        });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, MidiErrorKind::UnknownSymbolKind);
    // Track 2 is not asked for once track 1 has failed.
    EXPECT_EQ(calls, (std::vector<int>{0, 1}));
}
