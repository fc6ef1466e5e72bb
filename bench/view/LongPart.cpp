/*
 * Builds melodies of a chosen length, the same on every run, and finds the scroll position of a
 * part's middle staff. Both builders go through `partOf`, which lays out the staves and asks one
 * callback for a symbol's x and another for the symbol itself. A symbol depends only on its
 * number, its x and the builder, so all staves of a part hold the same symbols.
 */
#include "LongPart.h"

#include "symbols/AccidentalNotes.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/Dynamics.h"
#include "symbols/NewSymbol.h"
#include "symbols/NotesAndRests.h"
#include "symbols/Text.h"
#include "view/Scrolling.h"

#include <array>

namespace {

constexpr std::int16_t staffWidth = 880;
// Columns are 20 pixels wide with the symbol 10 pixels in, so 3 to 42 span x from 70 to 850,
// inside the staff's 880.
constexpr int firstColumn = 3;
constexpr int lastColumn = 42;

NewSymbol symbolAt(int k, std::int16_t x) {
    // 7 and 11 share no factor, so eleven symbols in a row take eleven different heights, -3 to
    // 27: k = 1 gives 18, k = 2 gives 6.
    const auto y = static_cast<std::int16_t>(3 * (k * 7 % 11) - 3);
    // Tested before the switch, so 24 is a hairpin and not the rest its last digit would pick.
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

/// The note values of a 4/4 measure in 1/256 of a whole note, before its bar line.
constexpr std::array<std::int16_t, 11> beamedMeasure{32, 32, 16, 16, 16, 16, 32, 16, 16, 32, 32};

// Needs k from 1: 1 to 11 are the notes of a measure, 12 is its bar line and 13 starts the next.
NewSymbol beamedSymbolAt(int k, std::int16_t x) {
    constexpr int perMeasure = int(beamedMeasure.size()) + 1;
    const int place = (k - 1) % perMeasure;
    if (place == perMeasure - 1)
        return NewSymbol(std::make_unique<Bar>(x, Bar::SingleBar));
    const auto y = static_cast<std::int16_t>(3 * (k * 7 % 11) - 3);
    return NewSymbol(std::make_unique<Note>(x, y, beamedMeasure[std::size_t(place)], 0));
}

/// A melody of `staves` staves `spacing` apart, each with its clef and then the symbols that
/// `symbolAt` gives for 1 up to `symbolsPerStaff` - 1 at their x.
template <class SymbolAt, class XOf>
std::unique_ptr<Melody> partOf(int staves, int symbolsPerStaff, std::int16_t spacing,
                               const SymbolAt& symbolAt, const XOf& xOf) {
    auto melody = std::make_unique<Melody>();
    melody->makeNew(staffWidth);
    melody->setPixelsPerStaff(spacing);
    ObjectList<Staff>& list = melody->parts().at(0).staves();
    for (int i = 0; i < staves; ++i) {
        Staff& staff = list.append(
            std::make_unique<Staff>(static_cast<std::int16_t>(spacing * (i + 1)), staffWidth));
        NewSymbol(std::make_unique<Clef>(Clef::Treble, Clef::Sharps, 2)).appendTo(staff);
        // The clef counts as the first symbol. With `symbolsPerStaff` at 1 the loop does not run,
        // which keeps `xOf` from dividing by zero.
        for (int k = 1; k < symbolsPerStaff; ++k)
            symbolAt(k, xOf(k)).appendTo(staff);
    }
    return melody;
}

} // namespace

std::unique_ptr<Melody> longPart(int staves, int symbolsPerStaff, std::int16_t spacing) {
    const int columns = lastColumn - firstColumn + 1;
    return partOf(staves, symbolsPerStaff, spacing, symbolAt, [&](int k) {
        // With 125 symbols, k = 1 to 4 share column 3 and k = 5 moves on to column 4; the last, k
        // = 124, lands in column 42.
        const int column = firstColumn + (k - 1) * columns / (symbolsPerStaff - 1);
        return static_cast<std::int16_t>(20 * column + 10);
    });
}

// Every symbol at an x of its own, so that no two notes make a chord that no beam takes; the
// time signature takes the first symbol's place.
std::unique_ptr<Melody> beamedPart(int staves, int symbolsPerStaff) {
    constexpr int first = 20 * firstColumn + 10;
    constexpr int last = 20 * lastColumn + 10;
    const auto xOf = [&](int k) {
        // The x values stay distinct while `symbolsPerStaff` - 1 is at most 780, the width shared
        // out.
        return static_cast<std::int16_t>(first + (k - 1) * (last - first) / (symbolsPerStaff - 1));
    };
    const auto symbolOf = [](int k, std::int16_t x) {
        if (k == 1)
            return NewSymbol(std::make_unique<Beat>(x, 7));
        return beamedSymbolAt(k - 1, x);
    };
    return partOf(staves, symbolsPerStaff, Melody::MinPixelsPerStaff, symbolOf, xOf);
}

ScrollUnits scrolledToTheMiddle(const Melody& melody, Size client) {
    const ObjectList<Staff>& staves = melody.parts().at(melody.currentPart()).staves();
    const int middle = staves.at(staves.count() / 2).top();
    // For 800 staves 40 apart the middle top is 16,040, so a window 900 high starts at pixel
    // 15,590, then turned into scroll units.
    return {0, static_cast<std::int16_t>((middle - client.height / 2) / verticalScrollUnit)};
}
