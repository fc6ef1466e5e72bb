/*
 * Checks Part's starting values, the limit on its name, the bytes it writes and its notion of
 * equality, which looks at the class and not at the contents.
 */
#include "model/Part.h"

#include "model/ByteBuffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(PartTest, ANewPartHasInstrumentZeroAndNoStaves) {
    const Part part("UNNAMED", 1);
    EXPECT_EQ(part.name(), "UNNAMED");
    EXPECT_EQ(part.multiplicity(), 1);
    EXPECT_EQ(part.instrument(), 0);
    EXPECT_EQ(part.staves().count(), 0);
}

TEST(PartTest, TheNameKeepsWhatFitsItsFieldUpToTheFirstNul) {
    struct Row {
        std::string name;
        std::string given;
        std::string kept;
    };
    // The explicit length of 5 keeps the characters after the embedded NUL in the input; without
    // it the string would end at AB and the row would test nothing.
    const std::vector<Row> rows{
        {"ten characters", "ABCDEFGHIJ", "ABCDEFGHIJ"},
        {"eleven characters", "ABCDEFGHIJK", "ABCDEFGHIJ"},
        {"nul inside", std::string("AB\0CD", 5), "AB"},
        {"empty", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Part part;
        part.setNameAndMultiplicity(row.given, 3);
        EXPECT_EQ(part.name(), row.kept);
        EXPECT_EQ(part.multiplicity(), 3);
    }
}

TEST(PartTest, PrintOnWritesTheNameFieldPaddedWithZeros) {
    Part part("PIANO", 2);
    part.setInstrument(-3);
    ByteBuffer out;
    part.printOn(out);
    // After the leading 1 come eleven name bytes, five letters and six zeros, then multiplicity 2
    // and instrument -3 as 16-bit little-endian numbers, -3 being 0xFFFD.
    const std::vector<std::uint8_t> expected{1, 'P', 'I', 'A', 'N', 'O', 0,    0,
                                             0, 0,   0,   0,   2,   0,   0xFD, 0xFF};
    EXPECT_EQ(std::vector<std::uint8_t>(out.bytes().begin(), out.bytes().end()), expected);
}

TEST(PartTest, PartsAreEqualWhateverTheirContentsButNotEqualToAStaff) {
    const Part piano("PIANO", 1);
    const Part violin("VIOLIN", 4);
    const Staff staff(65, 496);
    EXPECT_TRUE(piano.isEqual(violin));
    EXPECT_FALSE(piano.isEqual(staff));
    EXPECT_FALSE(staff.isEqual(piano));
    EXPECT_EQ(piano.isA(), ClassCode::Part);
    EXPECT_EQ(piano.nameOf(), "Part");
    // Parts compare equal whatever they hold, so their hash must not depend on the contents
    // either.
    EXPECT_EQ(piano.hashValue(), 0);
}
