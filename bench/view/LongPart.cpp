/*
 * Builds melodies for timing whose content comes from arithmetic on each symbol's index, not from
 * random numbers, so equal arguments give equal melodies. longPart makes the staves and fills each
 * from left to right with what symbolAt returns. scrolledToTheMiddle turns the top of the middle
 * staff into scroll units for a window size.
 */
#include "LongPart.h"

#include "symbols/AccidentalNotes.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/Dynamics.h"
#include "symbols/NewSymbol.h"
#include "symbols/NotesAndRests.h"
#include "symbols/Text.h"
#include "view/Scrolling.h"

namespace {

constexpr std::int16_t staffWidth = 880;
constexpr int firstColumn = 3;
constexpr int lastColumn = 42;

NewSymbol symbolAt(int k, std::int16_t x) {
    // Steps of 3 from -3 to 27: k = 1 gives 3 * 7 - 3 = 18, k = 2 gives 3 * 3 - 3 = 6.
    const auto y = static_cast<std::int16_t>(3 * (k * 7 % 11) - 3);
    // Tested before the switch, which would make k = 24 a rest.
    if (k % 25 == 24)
        return NewSymbol(std::make_unique<Hairpin>(x, static_cast<std::int16_t>(x + 20), k % 2));
    switch (k % 10) {
    case 1:
        return NewSymbol(std::make_unique<SharpNote>(x, y, 32, 0));
    case 3:
        return NewSymbol(std::make_unique<FlatNote>(x, y, 16, 1));
    case 4:
        return NewSymbol(std::make_unique<Rest>(x, 64, 0));
    case 6:
        return NewSymbol(std::make_unique<NaturalNote>(x, y, 128, 0));
    case 7:
        return NewSymbol(std::make_unique<Dynamic>(x, k % 4 == 0 ? 1 : -1));
    case 8:
        return NewSymbol(std::make_unique<Bar>(x, Bar::SingleBar));
    case 9:
        return NewSymbol(std::make_unique<Text>(x, 30, "dolce"));
    default:
        return NewSymbol(std::make_unique<Note>(x, y, 64, 0));
    }
}

} // namespace

std::unique_ptr<Melody> longPart(int staves, int symbolsPerStaff, std::int16_t spacing) {
    auto melody = std::make_unique<Melody>();
    melody->makeNew(staffWidth);
    melody->setPixelsPerStaff(spacing);
    ObjectList<Staff>& list = melody->parts().at(0).staves();
    const int columns = lastColumn - firstColumn + 1;
    for (int i = 0; i < staves; ++i) {
        Staff& staff = list.append(
            std::make_unique<Staff>(static_cast<std::int16_t>(spacing * (i + 1)), staffWidth));
        NewSymbol(std::make_unique<Clef>(Clef::Treble, Clef::Sharps, 2)).appendTo(staff);
        for (int k = 1; k < symbolsPerStaff; ++k) {
            // Integer division keeps the columns ascending from 3 to 42: with 125 symbols, k = 124
            // gives 3 + 123 * 40 / 124 = 42, so the last x is 850. With one symbol per staff the
            // loop never runs, which avoids dividing by zero.
            const int column = firstColumn + (k - 1) * columns / (symbolsPerStaff - 1);
            symbolAt(k, static_cast<std::int16_t>(20 * column + 10)).appendTo(staff);
        }
    }
    return melody;
}

ScrollUnits scrolledToTheMiddle(const Melody& melody, Size client) {
    const ObjectList<Staff>& staves = melody.parts().at(melody.currentPart()).staves();
    // Needs at least one staff; an even count takes the later of the two middle ones.
    const int middle = staves.at(staves.count() / 2).top();
    return {0, static_cast<std::int16_t>((middle - client.height / 2) / verticalScrollUnit)};
}
