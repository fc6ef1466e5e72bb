/*
 * Drives SymbolPalette by button id and checks what follows a press: the tool taken from the
 * palette's table, the cursor mask built from that tool's picture, and the shared editing state
 * that records the current palette and tool. The fixture supplies that state, the scripted host
 * with its log, and the change counter, so each palette built from links() in a test acts on the
 * same ones. Failure cases change the cursor size the host reports.
 */
#include "dialogs/SymbolPalette.h"

#include "PaletteFixture.h"
#include "symbols/SymbolTools.h"

#include <gtest/gtest.h>

namespace {

using SymbolPaletteTest = PaletteFixture;

} // namespace

TEST_F(SymbolPaletteTest, EachButtonChoosesItsToolAndShowsItsPicture) {
    const SymbolTools& tools = SymbolTools::instance();
    const std::pair<PaletteKind, SymbolPalette::Tools> palettes[] = {
        {PaletteKind::Clefs, tools.clefs()},
        {PaletteKind::Beats, tools.beats()},
        {PaletteKind::Bars, tools.bars()},
        {PaletteKind::Dynamics, tools.dynamics()},
    };
    for (const auto& [kind, table] : palettes) {
        SymbolPalette palette(kind, table, links());
        const int first = describe(kind).firstButton;
        for (std::size_t i = 0; i < table.size(); ++i) {
            const std::string name = "B_" + std::string(table[i]->name());
            SCOPED_TRACE(name);
            // Ids run on from the kind's first button in table order, so the id minus firstButton
            // is the index into the table.
            palette.ButtonPressed(first + int(i));
            EXPECT_EQ(palette.currentSymbolTool(), table[i]);
            const CursorMasks* masks = masksOf(palette);
            ASSERT_NE(masks, nullptr);
            EXPECT_EQ(masks->andMask, expectedAndMask(32, 32, {name}));
        }
    }
}

TEST_F(SymbolPaletteTest, APressChoosesBuildsBecomesCurrentAndSwitchesTool) {
    const auto& beats = SymbolTools::instance().beats();
    SymbolPalette palette(PaletteKind::Beats, beats, links());
    // A new palette already stands at index 0 but has no cursor, so an index of 0 alone does not
    // show that a button was pressed.
    EXPECT_EQ(palette.selectedIndex(), 0);
    EXPECT_EQ(palette.cursor(), nullptr);
    // Starting from another tool makes the switch to PaletteTool visible.
    state.chooseTool(EditingTool::Hand);

    // Id 308 is index 8, counted from the first beat button at 300.
    palette.ButtonPressed(308);

    EXPECT_EQ(palette.selectedIndex(), 8);
    EXPECT_EQ(palette.currentSymbolTool()->name(), "BEAT68");
    EXPECT_EQ(state.currentPalette(), &palette);
    EXPECT_EQ(state.currentTool(), EditingTool::PaletteTool);
    EXPECT_EQ(host.log(), std::vector<std::string>{"invalidate ToolBox erase"});
    EXPECT_EQ(changes, 1);
}

TEST_F(SymbolPaletteTest, IdsOfOtherButtonsChangeNothing) {
    SymbolPalette palette(PaletteKind::Bars, SymbolTools::instance().bars(), links());
    // 399 and 404 lie close on either side of 401, which is a bar button. Index 0 is also the
    // starting value, so the cursor and the state have to be checked as well.
    for (const int id : {1, 2, 399, 404, 100}) {
        SCOPED_TRACE(id);
        palette.ButtonPressed(id);
        EXPECT_EQ(palette.selectedIndex(), 0);
        EXPECT_EQ(palette.cursor(), nullptr);
        EXPECT_EQ(state.currentPalette(), nullptr);
        EXPECT_EQ(state.currentTool(), EditingTool::None);
    }
    EXPECT_TRUE(host.log().empty());
}

// A mask row holds one bit per pixel, so the width must divide by 8: 32 gives 4 bytes and 48 gives
// 6, while 31 and 33 leave bits over. Zero divides evenly but is refused too.
TEST_F(SymbolPaletteTest, ACursorSizeThatIsNoWholeNumberOfBytesCannotBeFinished) {
    struct Case {
        const char* name;
        Size size;
        bool built;
    };
    const Case cases[] = {
        {"32 x 32", {32, 32}, true},        {"a width of 31", {31, 32}, false},
        {"a width of 33", {33, 32}, false}, {"48 x 48", {48, 48}, true},
        {"nothing", {0, 0}, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // A host and state per row keep the messages of one case out of the exact list expected in
        // the next.
        ScriptedHost ownHost;
        EditingState ownState;
        ownHost.setCursorSize(row.size);
        SymbolPalette palette(PaletteKind::Clefs, SymbolTools::instance().clefs(),
                              {ownState, ownHost});

        EXPECT_EQ(palette.BuildCursor(), row.built);
        EXPECT_EQ(palette.cursor() != nullptr, row.built);
        const std::vector<Message> expected =
            row.built ? std::vector<Message>{}
                      : std::vector<Message>{{.owner = Window::CurrentDialog,
                                              .text = "Unable to finish",
                                              .caption = "Initialization"}};
        EXPECT_EQ(ownHost.shownMessages(), expected);
        if (row.built) {
            // No button was pressed, so the picture is that of index 0, the first clef.
            EXPECT_EQ(masksOf(palette)->andMask,
                      expectedAndMask(row.size.width, row.size.height, {"B_KEYSOL"}));
        }
    }
}

TEST_F(SymbolPaletteTest, AFailedCursorKeepsTheOldOneAndTheChoiceIsMadeAnyway) {
    const auto& clefs = SymbolTools::instance().clefs();
    SymbolPalette palette(PaletteKind::Clefs, clefs, links());
    palette.ButtonPressed(200);
    const Cursor* treble = palette.cursor();
    // Changed only after the first press, so that there is a finished cursor to keep; 30 is not a
    // multiple of 8.
    host.setCursorSize({30, 32});

    palette.ButtonPressed(201);

    EXPECT_EQ(palette.cursor(), treble);
    EXPECT_EQ(palette.currentSymbolTool(), clefs[1]);
    EXPECT_EQ(state.currentPalette(), &palette);
    EXPECT_EQ(host.shownMessages().size(), 1u);
}

TEST_F(SymbolPaletteTest, ClosingReleasesTheCursorAndEmptiesTheCurrentPaletteSlot) {
    SymbolPalette clefs(PaletteKind::Clefs, SymbolTools::instance().clefs(), links());
    SymbolPalette bars(PaletteKind::Bars, SymbolTools::instance().bars(), links());
    clefs.ButtonPressed(200);
    bars.ButtonPressed(401);
    // The two presses have already raised the counter; from here it counts the closing alone.
    changes = 0;

    EXPECT_EQ(clefs.closedByUser(), 0);

    EXPECT_EQ(clefs.cursor(), nullptr);
    // The bars were pressed last and so were current, yet closing the clefs still empties the
    // slot. The bars keep their own cursor.
    EXPECT_EQ(state.currentPalette(), nullptr);
    EXPECT_NE(bars.cursor(), nullptr);
    EXPECT_EQ(changes, 1);
}

TEST_F(SymbolPaletteTest, ThePressedButtonShowsOnlyAfterAPress) {
    SymbolPalette palette(PaletteKind::Dynamics, SymbolTools::instance().dynamics(), links());
    ScriptedDialog window(palette);
    // Index 0 is selected from the start, but its button must not look pressed before a click.
    EXPECT_FALSE(window.controls().isChecked(500));

    window.click(503);
    window.click(504);
    for (int id = 500; id <= 505; ++id)
        EXPECT_EQ(window.controls().isChecked(id), id == 504) << id;
    EXPECT_TRUE(window.isOpen());
}
