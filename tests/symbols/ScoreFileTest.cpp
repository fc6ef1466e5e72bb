/*
 * Checks that a melody survives the trip between its score-file bytes and its object form, and
 * that malformed bytes make the read fail. A test takes its input from a stored example or from a
 * builder that appends records in call order, reads it through a cursor into an empty Melody, then
 * compares the object or the bytes written from it. Record order matters: the melody first, then a
 * part, its staves, and after each staff its symbols. Symbol descriptions are compared where a
 * wrong field should be readable in the failure message.
 */
#include "model/ByteBuffer.h"
#include "model/ByteCursor.h"
#include "model/Melody.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/Dynamics.h"
#include "symbols/NotesAndRests.h"
#include "symbols/SymbolRecords.h"
#include "symbols/Text.h"

#include "SymbolDescription.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A file that can't be opened gives an empty vector and no error here, so it is the comparison in
// the calling test that fails. Binary mode keeps line-ending translation away from the bytes, and
// stream buffer iterators skip no whitespace.
Bytes readTestFile(const std::string& name) {
    std::ifstream file(std::string(SORVEN_SCORE_TEST_DATA) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

/// Builds score-file bytes record by record.
class FileBuilder {
  public:
    // The melody record is five bytes: a leading 0, the staff width and the tempo. The builder
    // keeps call order and does not check it, which is what lets tests put records in the wrong
    // place.
    FileBuilder& melody(std::int16_t staffWidth = 496, std::int16_t tempo = 120) {
        m_out.putByte(0);
        m_out.putInt16(staffWidth);
        m_out.putInt16(tempo);
        return *this;
    }
    // Uses Part's own printOn, so a test that needs bytes a Part would not write, such as junk in
    // the name field, has to append them through bytes().
    FileBuilder& part(std::string_view name = "P", std::int16_t multiplicity = 1,
                      std::int16_t instrument = 0) {
        Part part(name, multiplicity);
        part.setInstrument(instrument);
        part.printOn(m_out);
        return *this;
    }
    FileBuilder& staff(std::int16_t top = 65) {
        Staff(top, 496).printOn(m_out);
        return *this;
    }
    FileBuilder& symbol(const MusicObject& symbol) {
        symbol.printOn(m_out);
        return *this;
    }
    FileBuilder& note(std::int16_t x = 10) { return symbol(Note(x, 12, 64, 0)); }
    FileBuilder& bytes(const Bytes& bytes) {
        m_out.putBytes(bytes);
        return *this;
    }
    // Copies the bytes out, so the result outlives the temporary builder at the start of a call
    // chain.
    [[nodiscard]] Bytes build() const { return {m_out.bytes().begin(), m_out.bytes().end()}; }

  private:
    ByteBuffer m_out;
};

ReadResult read(Melody& melody, const Bytes& bytes) {
    ByteCursor in(bytes);
    return melody.read(in, RecordSymbolReader());
}

Bytes written(const Melody& melody) {
    ByteBuffer out;
    melody.write(out);
    return {out.bytes().begin(), out.bytes().end()};
}

// Follows the list order, so comparing the result checks the order of the symbols as well as their
// fields. Continuous objects are not included and need their own check.
std::vector<std::string> pointDescriptions(const Staff& staff) {
    std::vector<std::string> result;
    for (const PointObject& symbol : staff.pointObjects())
        result.push_back(describe(symbol));
    return result;
}

} // namespace

TEST(ScoreFileTest, TheNewMelodyExampleReadsIntoOnePartOneStaffOneNote) {
    const Bytes golden = readTestFile("new-melody.SRN");
    // 5 bytes of melody, 16 of part, 7 of staff and 9 of note make 37.
    ASSERT_EQ(golden.size(), 37u);
    Melody melody;
    ASSERT_EQ(read(melody, golden), ReadResult::Success);
    EXPECT_EQ(melody.staffWidth(), 496);
    EXPECT_EQ(melody.tempo(), 120);
    ASSERT_EQ(melody.parts().count(), 1);
    const Part& part = melody.parts().at(0);
    EXPECT_EQ(part.name(), "UNNAMED");
    EXPECT_EQ(part.multiplicity(), 1);
    EXPECT_EQ(part.instrument(), 0);
    ASSERT_EQ(part.staves().count(), 1);
    const Staff& staff = part.staves().at(0);
    EXPECT_EQ(staff.left(), 32);
    EXPECT_EQ(staff.top(), 65);
    EXPECT_EQ(staff.width(), 496);
    EXPECT_EQ(pointDescriptions(staff),
              std::vector<std::string>{"Note 3 flags=0 x=10 y=12 duration=64 dots=0"});
    EXPECT_EQ(staff.continuousObjects().count(), 0);
    EXPECT_EQ(written(melody), golden);
}

TEST(ScoreFileTest, ANewMelodyWithOneNoteWritesTheExampleByteForByte) {
    Melody melody;
    // The name UNNAMED, the tempo 120 and the instrument 0 in the expected bytes all have to come
    // from makeNew; only the staff and the note are added by hand.
    melody.makeNew(496);
    // The list takes ownership of the staff, so it is fetched back by index. The return type must
    // be spelled out: a deduced one would be a plain Staff, which can't bind to the reference on
    // the left.
    Staff& staff = [&]() -> Staff& {
        ObjectList<Staff>& staves = melody.parts().at(0).staves();
        staves.insertAt(std::make_unique<Staff>(65, 496), 0);
        return staves.at(0);
    }();
    staff.pointObjects().insertAt(std::make_unique<Note>(10, 12, 64, 0), 0);
    EXPECT_EQ(written(melody), readTestFile("new-melody.SRN"));
}

TEST(ScoreFileTest, EveryInvalidFileFailsTheRead) {
    struct Row {
        std::string name;
        Bytes bytes;
    };
    // Records in this file end at bytes 5, 21, 28 and 37, so the prefixes of 4, 9, 20, 27 and 36
    // bytes used below each stop inside a record. The 20-byte one, for example, holds the melody
    // (5), the part's tag (1), its name field (11), the multiplicity (2) and one of the two
    // instrument bytes.
    const Bytes valid = FileBuilder().melody().part().staff().note().build();
    // A melody needs at least one part, although a part may have no staves.
    const Bytes melodyOnly = FileBuilder().melody().build();
    // One part more than the sixteen accepted by the next test, so the two pin the limit from both
    // sides.
    FileBuilder seventeenParts;
    seventeenParts.melody();
    for (int i = 0; i < 17; ++i)
        seventeenParts.part(std::string("P").append(std::to_string(i)));
    // The multiplicity must lie between 1 and 4, and the staves of a part must fill whole systems:
    // three staves of multiplicity 2 leave one over. The last row shows that a good first part
    // does not rescue a file whose second part is incomplete.
    const std::vector<Row> rows{
        {"empty file", {}},
        {"first byte not 0", FileBuilder().bytes({1}).build()},
        {"melody record cut in tempo", Bytes(valid.begin(), valid.begin() + 4)},
        {"part record cut in its name", Bytes(valid.begin(), valid.begin() + 9)},
        {"part record cut in instrument", Bytes(valid.begin(), valid.begin() + 20)},
        {"staff record cut in width", Bytes(valid.begin(), valid.begin() + 27)},
        {"symbol record cut", Bytes(valid.begin(), valid.end() - 1)},
        {"staff record where a part record is due", FileBuilder().melody().staff().build()},
        {"symbol record directly after a part", FileBuilder().melody().part().note().build()},
        {"tag 3 in a staff", FileBuilder().melody().part().staff().bytes({3, 0, 0}).build()},
        {"tag 4 in a staff", FileBuilder().melody().part().staff().bytes({4, 0, 0}).build()},
        {"tag 16 in a staff", FileBuilder().melody().part().staff().bytes({16, 0, 0}).build()},
        {"tag 16 after a note", FileBuilder().bytes(valid).bytes({16}).build()},
        {"text without its nul",
         FileBuilder().melody().part().staff().bytes({12, 0, 0, 30, 0, 'a'}).build()},
        {"no part", melodyOnly},
        {"seventeen parts", seventeenParts.build()},
        {"multiplicity 0", FileBuilder().melody().part("P", 0).build()},
        {"multiplicity 5", FileBuilder().melody().part("P", 5).build()},
        {"multiplicity -1", FileBuilder().melody().part("P", -1).build()},
        {"three staves of multiplicity 2",
         FileBuilder().melody().part("P", 2).staff().staff().staff().build()},
        {"second part bad after a good one",
         FileBuilder().melody().part().staff().part("Q", 2).staff().build()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh melody for each row, so nothing read from an earlier row can affect the result.
        Melody melody;
        EXPECT_EQ(read(melody, row.bytes), ReadResult::Failure);
    }
}

TEST(ScoreFileTest, SixteenPartsAndStavesInWholeSystemsAreValid) {
    FileBuilder sixteenParts;
    sixteenParts.melody();
    for (int i = 0; i < 16; ++i)
        sixteenParts.part(std::string("P").append(std::to_string(i)));
    struct Row {
        std::string name;
        Bytes bytes;
    };
    // The staff count has to be a multiple of the multiplicity: 8 staves of 4 make two systems, 3
    // of 1 make three, and 0 staves are allowed too.
    const std::vector<Row> rows{
        {"sixteen parts", sixteenParts.build()},
        {"a part without staves", FileBuilder().melody().part().build()},
        {"multiplicity 4 with eight staves", FileBuilder()
                                                 .melody()
                                                 .part("P", 4)
                                                 .staff()
                                                 .staff()
                                                 .staff()
                                                 .staff()
                                                 .staff()
                                                 .staff()
                                                 .staff()
                                                 .staff()
                                                 .build()},
        {"multiplicity 1 with three staves",
         FileBuilder().melody().part().staff().staff().staff().build()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Melody melody;
        EXPECT_EQ(read(melody, row.bytes), ReadResult::Success);
        EXPECT_EQ(written(melody), row.bytes);
    }
}

TEST(ScoreFileTest, AZeroByteAfterACompleteStaffEndsTheFileAndTheRestIsIgnored) {
    // The 0 stands where a record tag is due and ends the file, so 77, 16 and 1 are never
    // interpreted as records.
    const Bytes bytes = FileBuilder().melody().part().staff().note().bytes({0, 77, 16, 1}).build();
    Melody melody;
    EXPECT_EQ(read(melody, bytes), ReadResult::Success);
    // Neither the ending 0 nor the three bytes behind it are written back, hence the four bytes
    // taken off.
    EXPECT_EQ(written(melody), Bytes(bytes.begin(), bytes.end() - 4));
}

TEST(ScoreFileTest, NameBytesAfterTheNulAreIgnoredAndWrittenAsZeros) {
    struct Row {
        std::string name;
        Bytes field;
        std::string kept;
    };
    // The name field is 11 bytes wide and both rows fill it exactly; a shorter one would shift the
    // multiplicity and instrument that follow. At most 10 characters are kept, so the second row
    // loses its K.
    const std::vector<Row> rows{
        {"junk after the nul", {'V', 'L', 0, 'x', 'y', 'z', 1, 2, 3, 4, 5}, "VL"},
        {"no nul at all", {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K'}, "ABCDEFGHIJ"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The part record is put together by hand: tag 1, the name field, then multiplicity 1 and
        // instrument 5, each with its low byte first.
        const Bytes bytes =
            FileBuilder().melody().bytes({1}).bytes(row.field).bytes({1, 0, 5, 0}).build();
        Melody melody;
        ASSERT_EQ(read(melody, bytes), ReadResult::Success);
        EXPECT_EQ(melody.parts().at(0).name(), row.kept);
        EXPECT_EQ(melody.parts().at(0).instrument(), 5);
        EXPECT_EQ(written(melody), FileBuilder().melody().part(row.kept, 1, 5).build());
    }
}

TEST(ScoreFileTest, SymbolsKeepTheirStoredOrderAndAHairpinGoesToTheContinuousList) {
    // The note at x=90 is stored before the clef at x=15, so a reader that sorted by position
    // would fail. The hairpin sits in the middle to show that moving it to the other list leaves
    // the order of the point symbols alone.
    const Bytes bytes = FileBuilder()
                            .melody(656, 96)
                            .part("VIOLIN", 1)
                            .staff()
                            .note(90)
                            .symbol(Clef(0, 1, 2))
                            .symbol(Hairpin(30, 130, 1))
                            .symbol(Text(40, -21, "dolce"))
                            .symbol(Bar(656, 3))
                            .build();
    Melody melody;
    ASSERT_EQ(read(melody, bytes), ReadResult::Success);
    const Staff& staff = melody.parts().at(0).staves().at(0);
    EXPECT_EQ(
        pointDescriptions(staff),
        (std::vector<std::string>{
            "Note 3 flags=0 x=90 y=12 duration=64 dots=0",
            "Clef 3 flags=129 x=15 clefKind=0 keySignatureType=1 keySignatureCount=2",
            "Text 3 flags=0 x=40 yOffset=-21 text='dolce'", "Bar 3 flags=129 x=656 barKind=3"}));
    ASSERT_EQ(staff.continuousObjects().count(), 1);
    EXPECT_EQ(describe(staff.continuousObjects().at(0)),
              "Hairpin 4 flags=5 xStart=30 xEnd=130 direction=1");
    // Written back, the hairpin follows the point symbols of its staff.
    const Bytes rewritten = written(melody);
    // The hairpin now follows the bar, so the rewritten bytes can't be compared with the input
    // directly. Instead a second round trip must change nothing, and the equal size shows that the
    // total record length was kept.
    Melody again;
    ASSERT_EQ(read(again, rewritten), ReadResult::Success);
    EXPECT_EQ(written(again), rewritten);
    EXPECT_EQ(rewritten.size(), bytes.size());
}

TEST(ScoreFileTest, AnyBytesReadWithoutCrashingAndWhatIsAcceptedWritesBackTheSame) {
    // Part A has two staves for its multiplicity of 2, which makes the whole, unchanged file
    // valid. The mix of symbols includes a text, whose record length varies.
    const Bytes rich = FileBuilder()
                           .melody()
                           .part("A", 2)
                           .staff()
                           .note()
                           .symbol(Text(40, 30, "abc"))
                           .symbol(Hairpin(30, 130, -1))
                           .staff()
                           .symbol(Rest(20, 64, 1))
                           .part("B", 1)
                           .staff()
                           .symbol(Dynamic(50, 2))
                           .build();
    // The fixed seed repeats the same sequence on each run, so a failing input can be reproduced.
    std::mt19937 random(2);
    // Cuts the file at each length from empty to whole and tries 40 variants of each. Mutation 0
    // leaves the prefix as it is, which covers plain truncation.
    for (std::size_t length = 0; length <= rich.size(); ++length) {
        for (int mutation = 0; mutation < 40; ++mutation) {
            Bytes bytes(rich.begin(), rich.begin() + static_cast<std::ptrdiff_t>(length));
            // The empty check keeps the modulo from dividing by zero. Since the right side of an
            // assignment is evaluated first, the first draw gives the new byte and the second its
            // position.
            if (mutation > 0 && !bytes.empty())
                bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
            Melody melody;
            // Refusing damaged bytes is a correct outcome; the point is that the read returns.
            if (read(melody, bytes) == ReadResult::Failure)
                continue;
            SCOPED_TRACE("length " + std::to_string(length));
            Melody again;
            // Accepted input may differ from what is written, because bytes after an ending 0 or
            // after the nul in a name are dropped. The written form is therefore the reference: it
            // must be readable and come back unchanged.
            ASSERT_EQ(read(again, written(melody)), ReadResult::Success);
            EXPECT_EQ(written(again), written(melody));
        }
    }
}
