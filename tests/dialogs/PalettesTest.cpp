/*
 * Checks how palettes open, close and reopen, and what that does to the tool and the current
 * palette in the shared editing state. Tests open palettes through Palettes but click and close
 * them through the host's modeless windows, found by resource name. The host's log then shows
 * which window calls were made and in what order.
 */
#include "dialogs/Palettes.h"

#include "PaletteFixture.h"
#include "dialogs/NotesPalette.h"

#include <gtest/gtest.h>

namespace {

// The base fixture is built first and destroyed last, so the state, host and counter behind
// links() outlast the palettes.
struct PalettesTest : PaletteFixture {
    Palettes palettes{links()};
};

} // namespace

TEST_F(PalettesTest, OpeningShowsThePaletteAndSwitchesToThePaletteToolOnly) {
    state.chooseTool(EditingTool::Pencil);
    palettes.open(PaletteKind::Beats);

    EXPECT_EQ(host.log(),
              (std::vector<std::string>{"invalidate ToolBox erase", "showModeless D_BEATS"}));
    EXPECT_EQ(state.currentTool(), EditingTool::PaletteTool);
    // Opening selects the tool but leaves the slot empty; a click inside a palette can fill it, as
    // a later test does.
    EXPECT_EQ(state.currentPalette(), nullptr);
    ASSERT_NE(palettes.palette(PaletteKind::Beats), nullptr);
    EXPECT_EQ(palettes.palette(PaletteKind::Beats)->kind(), PaletteKind::Beats);
    EXPECT_EQ(palettes.palette(PaletteKind::Notes), nullptr);
    EXPECT_EQ(changes, 1);
}

TEST_F(PalettesTest, OpeningTwiceActivatesTheOnePalette) {
    palettes.open(PaletteKind::Notes);
    SymbolPalette* first = palettes.palette(PaletteKind::Notes);
    // Moving to another tool shows that opening the palette again also switches the tool back.
    state.chooseTool(EditingTool::Eraser);
    host.clearLog();

    palettes.open(PaletteKind::Notes);

    EXPECT_EQ(host.log(),
              (std::vector<std::string>{"invalidate ToolBox erase", "activate D_NOTES"}));
    EXPECT_EQ(palettes.palette(PaletteKind::Notes), first);
    EXPECT_EQ(state.currentTool(), EditingTool::PaletteTool);
}

TEST_F(PalettesTest, ClosingAnyPaletteEmptiesTheCurrentPaletteSlot) {
    palettes.open(PaletteKind::Notes);
    palettes.open(PaletteKind::Clefs);
    host.modeless("D_NOTES")->click(104);
    ASSERT_EQ(state.currentPalette(), palettes.palette(PaletteKind::Notes));

    // Clefs is not the current palette, yet closing it empties the slot while Notes stays open.
    host.modeless("D_CLEFS")->closeByUser();

    EXPECT_EQ(state.currentPalette(), nullptr);
    EXPECT_EQ(palettes.palette(PaletteKind::Clefs), nullptr);
    EXPECT_NE(palettes.palette(PaletteKind::Notes), nullptr);
}

TEST_F(PalettesTest, AClosedPaletteOpensAgainAfresh) {
    palettes.open(PaletteKind::Notes);
    host.modeless("D_NOTES")->click(NotesPalette::SharpButton);
    host.modeless("D_NOTES")->click(NotesPalette::DotButton);
    host.modeless("D_NOTES")->closeByUser();
    host.clearLog();

    palettes.open(PaletteKind::Notes);

    // The log was cleared after the closing, so this destroy belongs to the second open, which
    // removes the old window before showing a new one.
    EXPECT_EQ(host.log(), (std::vector<std::string>{"invalidate ToolBox erase", "destroy D_NOTES",
                                                    "showModeless D_NOTES"}));
    const auto* notes = dynamic_cast<NotesPalette*>(palettes.palette(PaletteKind::Notes));
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->accidental(), Accidental::None);
    EXPECT_FALSE(notes->dotState());
    // The editing state outlives the closed palette, so the dot has to be reset there as well as
    // in the new palette.
    EXPECT_EQ(state.dotted(), Dotted::No);
    EXPECT_EQ(notes->cursor(), nullptr);
}

TEST_F(PalettesTest, EachPaletteOpensUnderItsOwnResource) {
    for (const PaletteKind kind : AllPaletteKinds) {
        palettes.open(kind);
        ASSERT_NE(palettes.palette(kind), nullptr);
        EXPECT_EQ(palettes.palette(kind)->resourceName(), describe(kind).resourceName);
        EXPECT_NE(host.modeless(describe(kind).resourceName), nullptr);
    }
}
