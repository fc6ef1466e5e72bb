#include "dialogs/NotesPalette.h"

#include "PaletteFixture.h"
#include "platform/Picture.h"
#include "resources/Artwork.h"
#include "symbols/SymbolTools.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using P = NotesPalette;

constexpr int Whole = 100, WholeRest = 101, Quarter = 104, QuarterRest = 105, Eighth = 106,
              Sixteenth = 108, ThirtySecond = 110;

const SymbolTools& tools() {
    return SymbolTools::instance();
}

/// Slot 0 to 5 of a group: whole to thirty-second.
using Group = std::span<const SymbolTool* const> (SymbolTools::*)() const;
const SymbolTool* tool(Group group, int slot) {
    return (tools().*group)()[std::size_t(slot)];
}

bool bitIsSet(const std::vector<std::uint8_t>& mask, int width, int x, int y) {
    const int bytesPerRow = (width + 7) / 8;
    return (mask[std::size_t(y * bytesPerRow + x / 8)] & (0x80u >> (x % 8))) != 0;
}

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
        ScriptedHost rowHost;
        EditingState rowState;
        NotesPalette rowPalette({rowState, rowHost, {}});
        for (const int id : row.buttons)
            rowPalette.ButtonPressed(id);

        EXPECT_EQ(rowPalette.currentSymbolTool(), tool(row.group, row.slot));
        EXPECT_EQ(rowPalette.accidental(), row.accidental);
        EXPECT_EQ(rowPalette.dotState(), row.dot);
        EXPECT_EQ(rowState.dotted(), row.dot ? Dotted::Yes : Dotted::No);
        EXPECT_EQ(std::count(rowHost.log().begin(), rowHost.log().end(), "beep"), row.beeps);
    }
}

TEST_F(NotesPaletteTest, AnAcceptedPressMakesTheCurrentPaletteWithThePaletteTool) {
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
    state.setCurrentPalette(nullptr);
    state.chooseTool(EditingTool::Eraser);
    host.clearLog();

    press({P::SharpButton});

    EXPECT_EQ(state.currentTool(), EditingTool::PaletteTool);
    EXPECT_EQ(host.log(), (std::vector<std::string>{"invalidate ToolBox erase", "beep"}));
    EXPECT_EQ(state.currentPalette(), nullptr);
    EXPECT_EQ(palette.cursor(), cursor);
    EXPECT_EQ(palette.accidental(), Accidental::None);
    EXPECT_EQ(palette.selectedIndex(), 5);
}

TEST_F(NotesPaletteTest, EachScaleOfTheCursorIsDrawnFromThePicturesForThatScale) {
    press({Eighth, P::FlatButton, P::DotButton});
    struct Case {
        int scale;
        int size;
        int hotSpot;
    };
    const Case cases[] = {{1, 32, 2}, {2, 64, 5}, {3, 96, 7}, {4, 128, 10}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.scale);
        const CursorMasks* masks = masksOf(palette, row.scale);
        ASSERT_NE(masks, nullptr);
        EXPECT_EQ(masks->width, row.size);
        EXPECT_EQ(masks->height, row.size);
        EXPECT_EQ(masks->hotX, row.hotSpot);
        EXPECT_EQ(masks->hotY, row.hotSpot);
        EXPECT_EQ(masks->andMask,
                  expectedAndMask(32, 32, {"B_EIGHTHNOTEUP", "B_FLATUP", "B_DOTUP"}, row.scale));
        EXPECT_EQ(masks->xorMask, std::vector<std::uint8_t>(std::size_t(row.size / 8 * row.size)));
    }
}

TEST_F(NotesPaletteTest, ANewNotesPaletteTurnsTheDotOff) {
    state.setDotted(Dotted::Yes);
    NotesPalette fresh(links());
    EXPECT_EQ(state.dotted(), Dotted::No);
    EXPECT_FALSE(fresh.dotState());
}

TEST_F(NotesPaletteTest, TheDottedFlatEighthCursorIsTheThreePicturesAndTheCross) {
    press({Eighth, P::FlatButton, P::DotButton});

    const CursorMasks* masks = masksOf(palette);
    ASSERT_NE(masks, nullptr);
    EXPECT_EQ(masks->width, 32);
    EXPECT_EQ(masks->height, 32);
    EXPECT_EQ(masks->hotX, 2);
    EXPECT_EQ(masks->hotY, 2);
    EXPECT_EQ(masks->andMask, expectedAndMask(32, 32, {"B_EIGHTHNOTEUP", "B_FLATUP", "B_DOTUP"}));
    EXPECT_EQ(masks->xorMask, std::vector<std::uint8_t>(32 / 8 * 32, 0));

    // Each picture shows: some pixel black in it alone is black in the mask.
    const auto blackOnlyIn = [](std::string_view name, std::vector<std::string_view> others) {
        const auto picture = artworkPicture(name);
        for (int y = 0; picture && y < 20; ++y) {
            for (int x = 5; x < 32; ++x) {
                const bool elsewhere = std::any_of(others.begin(), others.end(), [&](auto other) {
                    return artworkPicture(other)->isBlack(x, y);
                });
                if (picture->isBlack(x, y) && !elsewhere)
                    return std::optional<std::pair<int, int>>({x, y});
            }
        }
        return std::optional<std::pair<int, int>>();
    };
    for (const auto& [name, others] : {std::pair<std::string_view, std::vector<std::string_view>>{
                                           "B_EIGHTHNOTEUP", {"B_FLATUP", "B_DOTUP"}},
                                       {"B_FLATUP", {"B_EIGHTHNOTEUP", "B_DOTUP"}},
                                       {"B_DOTUP", {"B_EIGHTHNOTEUP", "B_FLATUP"}}}) {
        SCOPED_TRACE(std::string(name));
        const auto pixel = blackOnlyIn(name, others);
        ASSERT_TRUE(pixel.has_value());
        EXPECT_FALSE(bitIsSet(masks->andMask, 32, pixel->first, pixel->second));
    }
    // Below the 20-pixel cell the cursor is transparent.
    for (int x = 0; x < 32; ++x)
        EXPECT_TRUE(bitIsSet(masks->andMask, 32, x, 25));
}

TEST_F(NotesPaletteTest, CancelAndTheSecondDotTakeTheirPicturesOffTheCursor) {
    press({Eighth});
    const std::vector<std::uint8_t> plain = masksOf(palette)->andMask;

    press({P::FlatButton, P::DotButton});
    EXPECT_NE(masksOf(palette)->andMask, plain);
    press({P::CancelButton});
    EXPECT_EQ(masksOf(palette)->andMask, expectedAndMask(32, 32, {"B_EIGHTHNOTEUP", "B_DOTUP"}));
    press({P::DotButton});
    EXPECT_EQ(masksOf(palette)->andMask, plain);
}

TEST_F(NotesPaletteTest, ChosenButtonsShowPressed) {
    ScriptedDialog window(palette);
    for (int id = 100; id <= P::CancelButton; ++id)
        EXPECT_FALSE(window.controls().isChecked(id)) << id;

    window.click(Quarter);
    window.click(P::SharpButton);
    window.click(P::DotButton);
    window.click(QuarterRest); // refused
    for (int id = 100; id <= P::CancelButton; ++id) {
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
