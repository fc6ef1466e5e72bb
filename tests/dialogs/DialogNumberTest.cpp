/*
 * Checks readDialogNumber against a table: a run of decimal digits, with or without blanks around
 * it, keeps its low 16 bits as a signed value, and other texts give 0.
 */
#include "dialogs/DialogNumber.h"

#include <gtest/gtest.h>

TEST(DialogNumberTest, ReadsUnsignedDecimalsAsSigned16BitValues) {
    struct Case {
        const char* name;
        std::string_view text;
        std::int16_t value;
    };
    // The wrap is modulo 65536: 65535 - 65536 = -1, and 65536 itself leaves 0.
    const Case cases[] = {
        {"zero", "0", 0},
        {"plain", "65", 65},
        {"largest positive", "32767", 32767},
        {"wraps past 32767", "32768", -32768},
        {"largest unsigned", "65535", -1},
        {"beyond 16 bits", "65536", 0},
        {"blanks around", "  40 ", 40},
        {"empty", "", 0},
        {"only blanks", "   ", 0},
        {"letters", "abc", 0},
        {"trailing letters", "12a", 0},
        {"minus sign", "-1", 0},
        {"plus sign", "+1", 0},
        {"inner blank", "1 2", 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(readDialogNumber(row.text), row.value);
    }
}
