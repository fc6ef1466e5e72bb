#include "dialogs/NotesPalette.h"

#include "PaletteFixture.h"
#include "platform/Picture.h"
#include "resources/Artwork.h"
#include "symbols/SymbolTools.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using P = NotesPalette;

// From 100 on, even ids are notes and odd ids rests, from whole to thirty-second. The slot in a
// group is therefore (id - 100) / 2: the quarter rest, 105, has slot 2.
constexpr int Whole = 100, WholeRest = 101, Quarter = 104, QuarterRest = 105, Eighth = 106,
              Sixteenth = 108, ThirtySecond = 110;

const SymbolTools& tools() {
    return SymbolTools::instance();
}

/// Slot 0 to 5 of a group: whole to thirty-second.
using Group = std::span<const SymbolTool* const> (SymbolTools::*)() const;
// The group is a pointer to a member function of SymbolTools, so a table row can name the set of
// tools it expects. Tools are then compared by address.
const SymbolTool* tool(Group group, int slot) {
    return (tools().*group)()[std::size_t(slot)];
}

// The mask has one bit per pixel, the leftmost pixel in the highest bit, and rows of whole bytes.
// At width 32 a row takes 4 bytes, so x = 10 is bit 0x80 >> 2 = 0x20 of the row's second byte.
bool bitIsSet(const std::vector<std::uint8_t>& mask, int width, int x, int y) {
    const int bytesPerRow = (width + 7) / 8;
    return (mask[std::size_t(y * bytesPerRow + x / 8)] & (0x80u >> (x % 8))) != 0;
}

/// A palette of its own, with its own host and state, after the buttons were pressed in order.
struct PressedPalette {
    explicit PressedPalette(const std::vector<int>& buttons) {
        for (const int id : buttons)
            palette.ButtonPressed(id);
    }

    ScriptedHost host;
    EditingState state;
    NotesPalette palette{{state, host, {}}};
};

struct NotesPaletteTest : PaletteFixture {
    void press(std::initializer_list<int> ids) {
        for (const int id : ids)
            palette.ButtonPressed(id);
    }

    NotesPalette palette{links()};
};

} // namespace

TEST_F(NotesPaletteTest, ButtonSequencesGiveToolAccidentalDotAndBeeps) {
    struct Case {
        const char* name;
        std::vector<int> buttons;
        Group group;
        int slot;
        Accidental accidental;
        bool dot;
        int beeps;
    };
    const Case cases[] = {
        {"nothing pressed: the note of the shared length, a quarter at first",
         {},
         &SymbolTools::notes,
         2,
         Accidental::None,
         false,
         0},
        {"quarter note", {Quarter}, &SymbolTools::notes, 2, Accidental::None, false, 0},
        {"quarter rest", {QuarterRest}, &SymbolTools::rests, 2, Accidental::None, false, 0},
        {"quarter, then sharp",
         {Quarter, P::SharpButton},
         &SymbolTools::sharpNotes,
         2,
         Accidental::Sharp,
         false,
         0},
        {"with sharp on, the quarter rest beeps",
         {Quarter, P::SharpButton, QuarterRest},
         &SymbolTools::sharpNotes,
         2,
         Accidental::Sharp,
         false,
         1},
        {"Cancel, then the quarter rest is accepted",
         {Quarter, P::SharpButton, P::CancelButton, QuarterRest},
         &SymbolTools::rests,
         2,
         Accidental::None,
         false,
         0},
        {"every rest beeps while an accidental is on",
         {Whole, P::FlatButton, 101, 103, 105, 107, 109, 111},
         &SymbolTools::flatNotes,
         0,
         Accidental::Flat,
         false,
         6},
        {"rest chosen: flat beeps",
         {QuarterRest, P::FlatButton},
         &SymbolTools::rests,
         2,
         Accidental::None,
         false,
         1},
        {"rest chosen: natural beeps",
         {QuarterRest, P::NaturalButton},
         &SymbolTools::rests,
         2,
         Accidental::None,
         false,
         1},
        {"rest chosen: sharp beeps",
         {WholeRest, P::SharpButton},
         &SymbolTools::rests,
         0,
         Accidental::None,
         false,
         1},
        {"rest chosen: the dot is accepted",
         {QuarterRest, P::DotButton},
         &SymbolTools::rests,
         2,
         Accidental::None,
         true,
         0},
        {"dot twice is undotted",
         {Quarter, P::DotButton, P::DotButton},
         &SymbolTools::notes,
         2,
         Accidental::None,
         false,
         0},
        {"Cancel keeps the dot",
         {Quarter, P::DotButton, P::FlatButton, P::CancelButton},
         &SymbolTools::notes,
         2,
         Accidental::None,
         true,
         0},
        // The length is the editing state's, shared with note input: a quarter at first.
        {"an accidental first goes on the quarter note",
         {P::NaturalButton},
         &SymbolTools::naturalNotes,
         2,
         Accidental::Natural,
         false,
         0},
        {"the last accidental counts",
         {Eighth, P::FlatButton, P::NaturalButton},
         &SymbolTools::naturalNotes,
         3,
         Accidental::Natural,
         false,
         0},
        {"the accidental stays for the next note",
         {Eighth, P::SharpButton, ThirtySecond},
         &SymbolTools::sharpNotes,
         5,
         Accidental::Sharp,
         false,
         0},
        {"sixteenth flat",
         {Sixteenth, P::FlatButton},
         &SymbolTools::flatNotes,
         4,
         Accidental::Flat,
         false,
         0},
        {"Cancel with no accidental",
         {P::CancelButton},
         &SymbolTools::notes,
         2,
         Accidental::None,
         false,
         0},
        {"ids of no button change nothing",
         {Quarter, 1, 2, 99, 117, 200},
         &SymbolTools::notes,
         2,
         Accidental::None,
         false,
         0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const PressedPalette pressed(row.buttons);

        EXPECT_EQ(pressed.palette.currentSymbolTool(), tool(row.group, row.slot));
        EXPECT_EQ(pressed.palette.accidental(), row.accidental);
        EXPECT_EQ(pressed.palette.dotState(), row.dot);
        EXPECT_EQ(pressed.state.dotted(), row.dot ? Dotted::Yes : Dotted::No);
        EXPECT_EQ(std::count(pressed.host.log().begin(), pressed.host.log().end(), "beep"),
                  row.beeps);
    }
}

TEST_F(NotesPaletteTest, AnAcceptedPressMakesTheCurrentPaletteWithThePaletteTool) {
    // Starting from another tool makes the switch to the palette tool visible in the state and in
    // the log.
    state.chooseTool(EditingTool::Pencil);
    press({Quarter});

    EXPECT_EQ(state.currentPalette(), &palette);
    EXPECT_EQ(state.currentTool(), EditingTool::PaletteTool);
    EXPECT_NE(palette.cursor(), nullptr);
    EXPECT_EQ(host.log(), std::vector<std::string>{"invalidate ToolBox erase"});
    EXPECT_EQ(changes, 1);
}

TEST_F(NotesPaletteTest, ARefusedPressOnlyBeepsAfterSwitchingToThePaletteTool) {
    press({QuarterRest});
    const Cursor* cursor = palette.cursor();
    // Undoes what the accepted rest has set, so that anything the refused press changes shows up
    // below.
    state.setCurrentPalette(nullptr);
    state.chooseTool(EditingTool::Eraser);
    host.clearLog();

    press({P::SharpButton});

    EXPECT_EQ(state.currentTool(), EditingTool::PaletteTool);
    // The order matters: the tool is switched before the button is judged, so even a refused press
    // redraws the toolbox.
    EXPECT_EQ(host.log(), (std::vector<std::string>{"invalidate ToolBox erase", "beep"}));
    EXPECT_EQ(state.currentPalette(), nullptr);
    EXPECT_EQ(palette.cursor(), cursor);
    EXPECT_EQ(palette.accidental(), Accidental::None);
    // The index is the id less 100, so the quarter rest is still the chosen one.
    EXPECT_EQ(palette.selectedIndex(), 5);
}

// The staff draws a stem-up note's picture with its head's centre on row 15 and column 16 of
// the 32 x 20 cell, the accidental one row lower and the dot one row higher: the cursor shows
// the note so, with the hot spot on the head's centre.
TEST_F(NotesPaletteTest, EachScaleOfTheCursorIsDrawnFromThePicturesForThatScale) {
    press({Eighth, P::FlatButton, P::DotButton});
    struct Case {
        int scale;
        int size;
        int hotX;
        int hotY;
    };
    // The middle of the 1x pixel's square: hot * scale + scale / 2.
    const Case cases[] = {{1, 32, 16, 15}, {2, 64, 33, 31}, {3, 96, 49, 46}, {4, 128, 66, 62}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.scale);
        const CursorMasks* masks = masksOf(palette, row.scale);
        ASSERT_NE(masks, nullptr);
        EXPECT_EQ(masks->width, row.size);
        EXPECT_EQ(masks->height, row.size);
        EXPECT_EQ(masks->hotX, row.hotX);
        EXPECT_EQ(masks->hotY, row.hotY);
        EXPECT_EQ(
            masks->andMask,
            expectedPlacedAndMask(
                32, 32, {{"B_EIGHTHNOTEUP"}, {"B_FLATUP", 0, 1}, {"B_DOTUP", 0, -1}}, row.scale));
        EXPECT_EQ(masks->xorMask, std::vector<std::uint8_t>(std::size_t(row.size / 8 * row.size)));
        EXPECT_FALSE(bitIsSet(masks->andMask, row.size, masks->hotX, masks->hotY))
            << "the head is black under the hot spot";
    }
}

TEST_F(NotesPaletteTest, ANewNotesPaletteTurnsTheDotOff) {
    state.setDotted(Dotted::Yes);
    NotesPalette fresh(links());
    EXPECT_EQ(state.dotted(), Dotted::No);
    EXPECT_FALSE(fresh.dotState());
}

TEST_F(NotesPaletteTest, TheDottedFlatEighthCursorIsTheThreePicturesWithoutACross) {
    press({Eighth, P::FlatButton, P::DotButton});

    const CursorMasks* masks = masksOf(palette);
    ASSERT_NE(masks, nullptr);
    EXPECT_EQ(masks->width, 32);
    EXPECT_EQ(masks->height, 32);
    EXPECT_EQ(masks->hotX, 16);
    EXPECT_EQ(masks->hotY, 15);
    EXPECT_EQ(masks->xorMask, std::vector<std::uint8_t>(32 / 8 * 32, 0));

    // Each picture shows at its place: some pixel black in it alone is black in the mask.
    struct Placed {
        std::string_view name;
        int dy;
    };
    const std::vector<Placed> placed{{"B_EIGHTHNOTEUP", 0}, {"B_FLATUP", 1}, {"B_DOTUP", -1}};
    const auto blackInAnother = [&](std::string_view name, int x, int y) {
        return std::any_of(placed.begin(), placed.end(), [&](const Placed& other) {
            return other.name != name && artworkPicture(other.name)->isBlack(x, y - other.dy);
        });
    };
    for (const Placed& picture : placed) {
        SCOPED_TRACE(std::string(picture.name));
        const auto drawn = artworkPicture(picture.name);
        ASSERT_TRUE(drawn.has_value());
        int shown = 0;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 32; ++x) {
                if (!drawn->isBlack(x, y) || blackInAnother(picture.name, x, y + picture.dy))
                    continue;
                EXPECT_FALSE(bitIsSet(masks->andMask, 32, x, y + picture.dy)) << x << "," << y;
                ++shown;
            }
        }
        EXPECT_GT(shown, 0);
    }
    // No cross: the head marks the hot spot, and the old cross's pixels round (2,2) are clear.
    for (const auto& [x, y] :
         {std::pair{2, 0}, {2, 1}, {2, 3}, {2, 4}, {0, 2}, {1, 2}, {3, 2}, {4, 2}})
        EXPECT_TRUE(bitIsSet(masks->andMask, 32, x, y)) << x << "," << y;
    // Below the note's cell the cursor is transparent.
    for (int x = 0; x < 32; ++x)
        EXPECT_TRUE(bitIsSet(masks->andMask, 32, x, 25));
}

// Every note's head, whatever its length, accidental and dot, stands on the hot spot, with the
// signs where the staff draws them beside it; a rest keeps its picture at the corner and the
// cross at (2,2), for a rest stands at the same height wherever it is clicked.
TEST_F(NotesPaletteTest, EveryNoteCursorHasItsHeadOnTheHotSpotAndARestTheCross) {
    struct Case {
        const char* name;
        std::vector<int> buttons;
        std::vector<PlacedPicture> pictures;
        bool cross;
    };
    constexpr int Half = 102;
    const Case cases[] = {
        {"quarter", {Quarter}, {{"B_QUARTERNOTEUP"}}, false},
        {"half, dotted", {Half, P::DotButton}, {{"B_HALFNOTEUP"}, {"B_DOTUP", 0, -1}}, false},
        {"sixteenth sharp",
         {Sixteenth, P::SharpButton},
         {{"B_SIXTEENTHNOTEUP"}, {"B_SHARPUP", 0, 1}},
         false},
        {"thirty-second natural",
         {ThirtySecond, P::NaturalButton},
         {{"B_THIRTY2NOTEUP"}, {"B_NATURALUP", 0, 1}},
         false},
        // A whole note's head is on row 10 of its cell: the cell stands 5 rows lower, with the
        // signs the staff puts beside a whole note.
        {"whole", {Whole}, {{"B_FULLNOTE", 0, 5}}, false},
        {"whole sharp, dotted",
         {Whole, P::SharpButton, P::DotButton},
         {{"B_FULLNOTE", 0, 5}, {"B_SHARP", 0, 9}, {"B_DOT4PAUSES", 0, 5}},
         false},
        {"whole flat", {Whole, P::FlatButton}, {{"B_FULLNOTE", 0, 5}, {"B_FLAT", 0, 7}}, false},
        {"whole natural",
         {Whole, P::NaturalButton},
         {{"B_FULLNOTE", 0, 5}, {"B_NATURAL", 0, 9}},
         false},
        {"quarter rest", {QuarterRest}, {}, true},
        {"whole rest, dotted", {WholeRest, P::DotButton}, {}, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const PressedPalette pressed(row.buttons);
        const CursorMasks* masks = masksOf(pressed.palette);
        ASSERT_NE(masks, nullptr);
        if (row.cross) {
            EXPECT_EQ(masks->hotX, 2);
            EXPECT_EQ(masks->hotY, 2);
            continue;
        }
        EXPECT_EQ(masks->hotX, 16);
        EXPECT_EQ(masks->hotY, 15);
        EXPECT_EQ(masks->andMask, expectedPlacedAndMask(32, 32, row.pictures));
        // The head's middle row has its edges on both sides of the hot spot, within 5 pixels,
        // and nothing further right: the head, hollow or filled, is centred there.
        const auto blackAt = [&](int x) { return !bitIsSet(masks->andMask, 32, x, 15); };
        EXPECT_TRUE(blackAt(11) || blackAt(12) || blackAt(13) || blackAt(14) || blackAt(15));
        EXPECT_TRUE(blackAt(17) || blackAt(18) || blackAt(19) || blackAt(20) || blackAt(21));
        for (int x = 22; x < 32; ++x)
            EXPECT_FALSE(blackAt(x)) << x;
    }
}

TEST_F(NotesPaletteTest, ARestCursorIsItsPictureAndTheCrossAtTheCorner) {
    press({QuarterRest, P::DotButton});
    const CursorMasks* masks = masksOf(palette);
    ASSERT_NE(masks, nullptr);
    EXPECT_EQ(masks->andMask, expectedAndMask(32, 32, {"B_QUARTERPAUSE", "B_DOTUP"}));
    press({P::DotButton, Quarter, QuarterRest});
    EXPECT_EQ(masksOf(palette)->andMask, expectedAndMask(32, 32, {"B_QUARTERPAUSE"}));
}

TEST_F(NotesPaletteTest, CancelAndTheSecondDotTakeTheirPicturesOffTheCursor) {
    press({Eighth});
    const std::vector<std::uint8_t> plain = masksOf(palette)->andMask;
    EXPECT_EQ(plain, expectedPlacedAndMask(32, 32, {{"B_EIGHTHNOTEUP"}}));

    press({P::FlatButton, P::DotButton});
    EXPECT_NE(masksOf(palette)->andMask, plain);
    press({P::CancelButton});
    EXPECT_EQ(masksOf(palette)->andMask,
              expectedPlacedAndMask(32, 32, {{"B_EIGHTHNOTEUP"}, {"B_DOTUP", 0, -1}}));
    press({P::DotButton});
    EXPECT_EQ(masksOf(palette)->andMask, plain);
}

TEST_F(NotesPaletteTest, ChosenButtonsShowPressed) {
    // Goes through the window's controls instead of calling ButtonPressed, so the pressed look of
    // the buttons can be checked as well. At the start no button looks pressed, although the whole
    // note is already the current tool.
    ScriptedDialog window(palette);
    for (int id = 100; id <= P::CancelButton; ++id)
        EXPECT_FALSE(window.controls().isChecked(id)) << id;

    window.click(Quarter);
    window.click(P::SharpButton);
    window.click(P::DotButton);
    window.click(QuarterRest); // refused
    for (int id = 100; id <= P::CancelButton; ++id) {
        // The refused rest must neither look pressed itself nor release the quarter note.
        const bool pressed = id == Quarter || id == P::SharpButton || id == P::DotButton;
        EXPECT_EQ(window.controls().isChecked(id), pressed) << id;
    }
}

namespace {

/// A mode that takes no key: the palette only needs to see that one is on.
class QuietMode final : public EditingMode {
  public:
    KeyResult keyDown(const Key&) override { return KeyResult::Ignored; }
};

} // namespace

TEST_F(NotesPaletteTest, ThePaletteAndTheKeysShareOneLength) {
    ScriptedHost keyHost;
    EditingState keyState;
    NotesPalette keyPalette({keyState, keyHost, {}});
    keyPalette.ButtonPressed(Eighth);
    EXPECT_EQ(keyState.noteLength(), 32);
    keyPalette.ButtonPressed(QuarterRest);
    EXPECT_EQ(keyState.noteLength(), 64);

    // A key chose a half: the keyPalette keeps to rests and shows it, dot and all.
    keyState.setNoteLength(128);
    keyState.setDotted(Dotted::Yes);
    keyPalette.lengthChanged();
    EXPECT_EQ(keyPalette.currentSymbolTool(), tool(&SymbolTools::rests, 1));
    EXPECT_TRUE(keyPalette.dotState());

    // While a mode is on a press chooses the length and leaves the mode alone.
    QuietMode mode;
    keyState.chooseTool(EditingTool::Pencil);
    keyState.setMode(&mode);
    keyPalette.ButtonPressed(Sixteenth);
    EXPECT_EQ(keyState.mode(), &mode);
    EXPECT_EQ(keyState.currentTool(), EditingTool::Pencil);
    EXPECT_EQ(keyState.noteLength(), 16);
    keyState.setMode(nullptr);
    keyPalette.ButtonPressed(Whole);
    EXPECT_EQ(keyState.currentTool(), EditingTool::PaletteTool);
}
