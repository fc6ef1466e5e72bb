/*
 * Drives a ToolBox with a real melody, editing state and block selection, and a scripted host that
 * logs the calls made to it. A press is checked by the tool then held in the state, the selection,
 * and the windows named in the log. Painting goes to a recording surface, whose calls are compared
 * as text and in order.
 */
#include "app/ToolBox.h"

#include "model/Melody.h"
#include "platform/testing/RecordingSurface.h"
#include "platform/testing/ScriptedHost.h"
#include "view/BlockSelection.h"
#include "view/EditingState.h"

#include <gtest/gtest.h>

namespace {

class ToolBoxTest : public ::testing::Test {
  protected:
    ToolBoxTest() { melody.makeNew(496); }

    // The members are built in this order: the selection refers to the melody and the host, and
    // the tool box to the three before it.
    Melody melody;
    ScriptedHost host;
    EditingState state;
    BlockSelection selection{melody, host};
    ToolBox toolBox{state, selection, host};
};

} // namespace

TEST_F(ToolBoxTest, APressPicksTheIconUnderItByStepsOf31) {
    struct Row {
        std::int16_t x;
        EditingTool tool;
    };
    // The rows sit on the edges of the steps: 30 / 31 is 0, the Pencil, while 31 / 31 is 1, the
    // Eraser; 123 / 31 is 3 and 124 / 31 is 4.
    const Row rows[] = {
        {0, EditingTool::Pencil},  {30, EditingTool::Pencil}, {31, EditingTool::Eraser},
        {62, EditingTool::Hand},   {93, EditingTool::Text},   {123, EditingTool::Text},
        {124, EditingTool::Block}, {154, EditingTool::Block},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.x);
        state.chooseTool(EditingTool::KeySignature);
        host.clearLog();
        toolBox.WMLButtonDown(row.x);
        EXPECT_EQ(state.currentTool(), row.tool);
        EXPECT_EQ(host.log(),
                  (std::vector<std::string>{"invalidate ToolBox keep", "invalidate Main keep"}));
    }
}

TEST_F(ToolBoxTest, APressPastTheIconsPicksNothingButStillClearsTheSelection) {
    melody.parts().at(0).staves().insertAt(std::make_unique<Staff>(65, 496), 0);
    // 155 is 5 * 31, the first x past the fifth icon. -1 / 31 is 0 in integer division, so
    // division alone would take it for the Pencil.
    for (const std::int16_t x : {std::int16_t(155), std::int16_t(-1)}) {
        SCOPED_TRACE(x);
        state.chooseTool(EditingTool::PaletteTool);
        selection.Select(0, 50, 0, 110);
        host.clearLog();
        toolBox.WMLButtonDown(x);
        EXPECT_EQ(state.currentTool(), EditingTool::PaletteTool);
        EXPECT_TRUE(selection.isEmpty());
        EXPECT_EQ(host.log(), std::vector<std::string>{"invalidate Main keep"});
    }
}

TEST_F(ToolBoxTest, PaintsTheFiveIconsAndInvertsTheCurrentOne) {
    const std::vector<std::string> icons{"drawIcon PENCIL 0 0", "drawIcon ERASER 31 0",
                                         "drawIcon HAND 62 0", "drawIcon TEXT 93 0",
                                         "drawIcon BLOCK 124 0"};
    struct Row {
        EditingTool tool;
        std::vector<std::string> calls;
    };
    // None and PaletteTool have no icon here, so nothing is inverted. The inverted square starts
    // one pixel inside its icon, at 124 + 1 = 125 for Block, and follows its own icon's drawing at
    // once.
    const Row rows[] = {
        {EditingTool::None, icons},
        {EditingTool::PaletteTool, icons},
        {EditingTool::Pencil,
         {icons[0], "invertRect 1 1 30 30", icons[1], icons[2], icons[3], icons[4]}},
        {EditingTool::Block,
         {icons[0], icons[1], icons[2], icons[3], icons[4], "invertRect 125 1 30 30"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.tool));
        state.chooseTool(row.tool);
        RecordingSurface surface;
        toolBox.Paint(surface);
        EXPECT_EQ(surface.calls(), row.calls);
    }
}
