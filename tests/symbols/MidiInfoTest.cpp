/*
 * Checks what symbols answer through midiInfo, which takes four 16-bit values by reference. The
 * clef goes in through the first value and the kind code comes back through it; the other three
 * are filled in, or left as they were, depending on the kind. One test compares a table of fixed
 * answers, one walks up the staff place by place, and the last feeds extreme field values. They
 * share the ask helper.
 */
#include "symbols/AccidentalNotes.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/Dynamics.h"
#include "symbols/NotesAndRests.h"
#include "symbols/Text.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

using Answer = std::array<std::int16_t, 4>;

/// Asks the symbol with the clef on entry and a, b, c preset to recognisable values.
Answer ask(const PointObject& symbol, std::int16_t clef) {
    // The presets differ from the expected answers, so a slot that still holds 1111, 2222 or 3333
    // shows that the symbol did not write it.
    Answer answer{clef, 1111, 2222, 3333};
    symbol.midiInfo(answer[0], answer[1], answer[2], answer[3]);
    return answer;
}

struct Row {
    std::string name;
    // A factory rather than a finished object, because the rows are copied out of an initializer
    // list and a unique_ptr cannot be copied.
    std::function<std::unique_ptr<PointObject>()> make;
    std::int16_t clef;
    Answer expected;
};

} // namespace

TEST(MidiInfoTest, EveryKindAnswersItsKindAndData) {
    // Three units of y make one staff place, and y 30 in treble is pitch 48, step 0. At y 24 that
    // is two places up, giving 52 and step 2; at y 75 it is fifteen places down, giving 23 and
    // step 6. Bass lies twelve places lower, so y 30 gives 28. An accidental moves the pitch by
    // one but leaves the step alone: the flat answers 47 with step 0.
    const std::vector<Row> rows{
        {"quarter note one ledger line below, treble",
         [] { return std::make_unique<Note>(0, 30, 64, 0); },
         0,
         {5, 48, 64, 0}},
        {"dotted", [] { return std::make_unique<Note>(0, 30, 64, 1); }, 0, {5, 48, 96, 0}},
        {"two dots", [] { return std::make_unique<Note>(0, 30, 64, 2); }, 0, {5, 48, 120, 0}},
        {"bass clef", [] { return std::make_unique<Note>(0, 30, 64, 0); }, 1, {5, 28, 64, 2}},
        {"bottom line", [] { return std::make_unique<Note>(0, 24, 64, 0); }, 0, {5, 52, 64, 2}},
        {"middle line", [] { return std::make_unique<Note>(0, 12, 64, 0); }, 0, {5, 59, 64, 6}},
        {"top line", [] { return std::make_unique<Note>(0, 0, 64, 0); }, 0, {5, 65, 64, 3}},
        {"space above the top line",
         [] { return std::make_unique<Note>(0, -3, 64, 0); },
         0,
         {5, 67, 64, 4}},
        {"two ledger lines above",
         [] { return std::make_unique<Note>(0, -12, 64, 0); },
         0,
         {5, 72, 64, 0}},
        {"far below", [] { return std::make_unique<Note>(0, 75, 8, 0); }, 0, {5, 23, 8, 6}},
        {"far below, bass", [] { return std::make_unique<Note>(0, 75, 8, 0); }, 1, {5, 2, 8, 1}},
        {"odd duration passed on",
         [] { return std::make_unique<Note>(0, 12, 100, 1); },
         0,
         {5, 59, 150, 6}},
        {"sharp", [] { return std::make_unique<SharpNote>(0, 30, 64, 0); }, 0, {13, 49, 64, 0}},
        {"natural", [] { return std::make_unique<NaturalNote>(0, 30, 64, 0); }, 0, {14, 48, 64, 0}},
        {"flat", [] { return std::make_unique<FlatNote>(0, 30, 64, 0); }, 0, {15, 47, 64, 0}},
        {"flat, bass", [] { return std::make_unique<FlatNote>(0, 30, 64, 0); }, 1, {15, 27, 64, 2}},
        {"dotted half rest keeps c",
         [] { return std::make_unique<Rest>(0, 128, 1); },
         0,
         {6, 0, 192, 3333}},
        {"bass clef, three flats", [] { return std::make_unique<Clef>(1, 2, 3); }, 0, {7, 1, 2, 3}},
        {"treble clef, no key", [] { return std::make_unique<Clef>(0, 0, 0); }, 1, {7, 0, 0, 0}},
        {"bar", [] { return std::make_unique<Bar>(100, 0); }, 0, {9, 1111, 2222, 3333}},
        {"end bar", [] { return std::make_unique<Bar>(496, 3); }, 1, {9, 1111, 2222, 3333}},
        {"beat", [] { return std::make_unique<Beat>(40, 7); }, 1, {0, 1111, 2222, 3333}},
        {"dynamic", [] { return std::make_unique<Dynamic>(40, 1); }, 0, {0, 1111, 2222, 3333}},
        {"text", [] { return std::make_unique<Text>(40, 30, "dolce"); }, 1, {0, 1111, 2222, 3333}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ask(*row.make(), row.clef), row.expected);
    }
}

TEST(MidiInfoTest, EveryStaffPlaceGivesAStepFrom0To6AndRisesWithThePlace) {
    // Neighbouring places are 3 apart and a larger y is lower. From y 24 to 21 the pitch goes from
    // 52 to 53, and from y 12 to 9 the step wraps from 6 to 0, which is why the comparison is
    // taken modulo 7.
    for (int y = -300; y <= 300; y += 3) {
        SCOPED_TRACE("y " + std::to_string(y));
        const Note lower(0, static_cast<std::int16_t>(y + 3), 64, 0);
        const Note higher(0, static_cast<std::int16_t>(y), 64, 0);
        const Answer low = ask(lower, 0);
        const Answer high = ask(higher, 0);
        EXPECT_GE(high[3], 0);
        EXPECT_LE(high[3], 6);
        EXPECT_EQ(high[3], (low[3] + 1) % 7);
        EXPECT_GT(high[1], low[1]);
        EXPECT_LE(high[1] - low[1], 2);
    }
}

TEST(MidiInfoTest, ExtremeFieldsFromADamagedFileStayWithinSixteenBits) {
    // The dotted duration would exceed 16 bits, so it has to stop at 32767, while the pitch must
    // stay negative instead of wrapping round to a positive number.
    const Note lowest(0, 32767, 32767, 32767);
    const Answer answer = ask(lowest, 1);
    EXPECT_EQ(answer[2], 32767);
    EXPECT_LT(answer[1], 0);
    const Rest rest(0, -100, 1);
    // A negative duration is still lengthened by its dot: -100 becomes -150.
    EXPECT_EQ(ask(rest, 0)[2], -150);
}
