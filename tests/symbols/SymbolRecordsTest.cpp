/*
 * Tests the byte records of single symbols, from writing through printOn or writeToBuffer to
 * reading with readSymbolFromBuffer. A shared table gives each kind a factory, its record size and
 * its full description, and three tests run over it: round trip from the file form, round trip
 * from inside a larger buffer, and records cut short. The remaining tests cover unknown tags, the
 * limits of texts and the byte order of numbers.
 */
#include "symbols/SymbolRecords.h"

#include "SymbolDescription.h"
#include "model/ByteBuffer.h"
#include "model/ByteCursor.h"
#include "symbols/AccidentalNotes.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/Dynamics.h"
#include "symbols/NotesAndRests.h"
#include "symbols/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct KindRow {
    std::string name;
    // Makes a new symbol at each call, so the tests do not share objects.
    std::function<std::unique_ptr<MusicObject>()> make;
    // Counts the tag byte plus two bytes per stored number, so a note with four numbers takes 9. A
    // text adds its characters and a NUL: "Allegro" takes 1 + 4 + 7 + 1 = 13.
    std::size_t recordSize;
    ClassCode classCode;
    std::string description;
};

const std::vector<KindRow>& everyKind() {
    // Built at the first call and then shared, so callers may hold references to the rows. The
    // clef row is 7 bytes long although four values are described, because its x is not stored in
    // the record.
    static const std::vector<KindRow> rows{
        {"note", [] { return std::make_unique<Note>(10, 12, 64, 0); }, 9, ClassCode::PointObject,
         "Note 3 flags=0 x=10 y=12 duration=64 dots=0"},
        {"sharp note", [] { return std::make_unique<SharpNote>(-5, -3, 8, 1); }, 9,
         ClassCode::PointObject, "SharpNote 3 flags=0 x=-5 y=-3 duration=8 dots=1"},
        {"natural note", [] { return std::make_unique<NaturalNote>(30, 75, 256, 1); }, 9,
         ClassCode::PointObject, "NaturalNote 3 flags=0 x=30 y=75 duration=256 dots=1"},
        {"flat note", [] { return std::make_unique<FlatNote>(300, 0, 128, 0); }, 9,
         ClassCode::PointObject, "FlatNote 3 flags=0 x=300 y=0 duration=128 dots=0"},
        {"rest", [] { return std::make_unique<Rest>(50, 32, 1); }, 7, ClassCode::PointObject,
         "Rest 3 flags=0 x=50 duration=32 dots=1"},
        {"clef", [] { return std::make_unique<Clef>(1, 2, 3); }, 7, ClassCode::PointObject,
         "Clef 3 flags=129 x=15 clefKind=1 keySignatureType=2 keySignatureCount=3"},
        {"beat", [] { return std::make_unique<Beat>(70, 8); }, 5, ClassCode::PointObject,
         "Beat 3 flags=1 x=70 beatKind=8"},
        {"double bar", [] { return std::make_unique<Bar>(90, 1); }, 5, ClassCode::PointObject,
         "Bar 3 flags=1 x=90 barKind=1"},
        {"end bar", [] { return std::make_unique<Bar>(496, 3); }, 5, ClassCode::PointObject,
         "Bar 3 flags=129 x=496 barKind=3"},
        {"dynamic", [] { return std::make_unique<Dynamic>(110, -2); }, 5, ClassCode::PointObject,
         "Dynamic 3 flags=5 x=110 level=-2"},
        {"hairpin", [] { return std::make_unique<Hairpin>(30, 130, -1); }, 7,
         ClassCode::ContinuousObject, "Hairpin 4 flags=5 xStart=30 xEnd=130 direction=-1"},
        {"text", [] { return std::make_unique<Text>(130, 30, "Allegro"); }, 13,
         ClassCode::PointObject, "Text 3 flags=0 x=130 yOffset=30 text='Allegro'"},
        {"empty text", [] { return std::make_unique<Text>(10, -21, ""); }, 6,
         ClassCode::PointObject, "Text 3 flags=0 x=10 yOffset=-21 text=''"},
        {"fifteen characters", [] { return std::make_unique<Text>(10, -21, "ABCDEFGHIJKLMNO"); },
         21, ClassCode::PointObject, "Text 3 flags=0 x=10 yOffset=-21 text='ABCDEFGHIJKLMNO'"},
    };
    return rows;
}

std::vector<std::uint8_t> bytesOf(const ByteBuffer& buffer) {
    return {buffer.bytes().begin(), buffer.bytes().end()};
}

} // namespace

TEST(SymbolRecordsTest, EveryKindReadsBackFromItsFileRecordWithTheSameFields) {
    for (const KindRow& row : everyKind()) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<MusicObject> original = row.make();
        // Checks the original first, so a wrong constructor is not mistaken for a reading error.
        EXPECT_EQ(describe(*original), row.description);
        ByteBuffer file;
        original->printOn(file);
        ASSERT_EQ(file.size(), row.recordSize);

        ByteCursor in(file.bytes());
        const std::optional<NewSymbol> read = readSymbolFromBuffer(in);
        // Stops the test here if nothing was read, since the lines below dereference the result.
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->classCode(), row.classCode);
        EXPECT_EQ(read->symbol().isA(), row.classCode);
        EXPECT_EQ(describe(read->symbol()), row.description);
        // The reader must use up exactly the record, with no byte left over.
        EXPECT_TRUE(in.atEnd());
    }
}

TEST(SymbolRecordsTest, EveryKindWritesTheFileBytesToTheBufferAndReadsBackAdvancingByItsSize) {
    for (const KindRow& row : everyKind()) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<MusicObject> original = row.make();
        ByteBuffer file;
        original->printOn(file);
        ByteBuffer clipboard;
        // The record is framed by two bytes of value 2. The first shows that writing appends
        // instead of starting over, the last that reading stops where the record ends.
        clipboard.putByte(2);
        original->writeToBuffer(clipboard);
        clipboard.putByte(2);
        ASSERT_EQ(clipboard.size(), row.recordSize + 2);
        // Skips the leading frame byte; the record itself must match what printOn wrote.
        EXPECT_TRUE(
            std::equal(file.bytes().begin(), file.bytes().end(), clipboard.bytes().begin() + 1));

        ByteCursor in(clipboard.bytes());
        (void)in.getByte();
        const std::optional<NewSymbol> read = readSymbolFromBuffer(in);
        ASSERT_TRUE(read.has_value());
        // One frame byte plus the record, so the closing 2 is still unread.
        EXPECT_EQ(in.position(), 1 + row.recordSize);
        EXPECT_EQ(read->classCode(), row.classCode);
        EXPECT_EQ(describe(read->symbol()), row.description);
    }
}

TEST(SymbolRecordsTest, ARecordCutShortAnywhereYieldsNoSymbol) {
    for (const KindRow& row : everyKind()) {
        ByteBuffer file;
        row.make()->printOn(file);
        // Starts at 1, so the tag is present and it is the missing rest that makes the read fail.
        for (std::size_t length = 1; length < file.size(); ++length) {
            SCOPED_TRACE(row.name + " cut to " + std::to_string(length));
            const auto bytes = file.bytes().first(length);
            ByteCursor fromBuffer(bytes);
            EXPECT_FALSE(readSymbolFromBuffer(fromBuffer).has_value());
            // Even a failed read has moved the cursor to the end of the short input.
            EXPECT_TRUE(fromBuffer.atEnd());
        }
    }
}

TEST(SymbolRecordsTest, AnUnknownTagYieldsNoSymbolAndMovesOnByTheTag) {
    for (const std::uint8_t tag : {0, 1, 2, 3, 4, 16, 255}) {
        SCOPED_TRACE("tag " + std::to_string(tag));
        // Eight bytes follow the tag, enough for a whole note, so the refusal can only come from
        // the tag.
        const std::vector<std::uint8_t> bytes{tag, 10, 0, 12, 0, 64, 0, 0, 0};
        ByteCursor fromBuffer(bytes);
        EXPECT_FALSE(readSymbolFromBuffer(fromBuffer).has_value());
        EXPECT_EQ(fromBuffer.position(), 1u);
    }
    // With no byte at all there is not even a tag, and the result is again no symbol.
    ByteCursor empty(std::span<const std::uint8_t>{});
    EXPECT_FALSE(readSymbolFromBuffer(empty).has_value());
}

TEST(SymbolRecordsTest, ATextEndsWithItsNulAfterAtMostFifteenCharacters) {
    struct Case {
        const char* name;
        std::string characters;
        bool valid;
    };
    // The explicit length of 18 is needed because the strings contain NULs, at which a plain
    // literal would end.
    const Case cases[] = {
        // Followed by a NUL that, taken as the end of the staff, would drop what comes after.
        {"fifteen characters and the NUL", std::string("ABCDEFGHIJKLMNO\0\0\2", 18), true},
        {"sixteen characters", std::string("ABCDEFGHIJKLMNOP\0\2", 18), false},
        {"fifteen characters and the end", "ABCDEFGHIJKLMNO", false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Tag 12, then x 5 and yOffset 30, low byte first; the characters follow directly.
        std::vector<std::uint8_t> bytes{12, 5, 0, 30, 0};
        bytes.insert(bytes.end(), row.characters.begin(), row.characters.end());
        ByteCursor in(bytes);
        const std::optional<NewSymbol> read = readSymbolFromBuffer(in);
        EXPECT_EQ(read.has_value(), row.valid);
        if (row.valid) {
            EXPECT_EQ(describe(read->symbol()),
                      "Text 3 flags=0 x=5 yOffset=30 text='ABCDEFGHIJKLMNO'");
            // 5 bytes of head, 15 characters and one NUL make 21. The second NUL and the 2 must
            // stay unread for whoever reads next.
            EXPECT_EQ(in.position(), 21u);
        }
    }
}

TEST(SymbolRecordsTest, ATextKeepsAnyByteButNulAndAtMostFifteenOfThem) {
    // The literals are kept apart because a hex escape takes in as many hex digits as follow, and
    // A to F would be read as part of it. Three bytes and sixteen letters make 19, of which the
    // first fifteen are kept, up to L.
    const Text text(0, 30, std::string("\x01\xff\x7f", 3) + "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(text.text(), std::string("\x01\xff\x7f", 3) + "ABCDEFGHIJKL");
    ByteBuffer out;
    text.printOn(out);
    ByteCursor in(out.bytes());
    const std::optional<NewSymbol> read = readSymbolFromBuffer(in);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(describe(read->symbol()), describe(text));
}

TEST(SymbolRecordsTest, ReadsInt16FieldsLittleEndianAndSigned) {
    // Tag 5 is a note. 0x34 0x12 gives 0x1234, which is 4660; 0xFD 0xFF gives -3; the last two
    // fields are the smallest and largest 16-bit values.
    const std::vector<std::uint8_t> bytes{5, 0x34, 0x12, 0xFD, 0xFF, 0x00, 0x80, 0xFF, 0x7F};
    ByteCursor in(bytes);
    const std::optional<NewSymbol> read = readSymbolFromBuffer(in);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(describe(read->symbol()), "Note 3 flags=0 x=4660 y=-3 duration=-32768 dots=32767");
    ByteBuffer out;
    read->symbol().printOn(out);
    // Writing the extreme values back must restore the same bytes, without clamping.
    EXPECT_EQ(bytesOf(out), bytes);
}
