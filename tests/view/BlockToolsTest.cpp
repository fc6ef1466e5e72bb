/*
 * Drives the block tools through create, as a click or drag on a staff would. The tools return no
 * symbol; their effect shows in the selection, the staves and the clipboard, which the tests read
 * back.
 */
#include "view/BlockTools.h"

#include "MelodyBuilder.h"
#include "TestScore.h"

#include <gtest/gtest.h>

namespace {

class BlockToolsTest : public ::testing::Test, protected Editing {
  protected:
    // Base classes are constructed before members, so the inherited selection and melody exist
    // when the tools are bound to them.
    BlockTools tools{selection, melody};
};

TEST_F(BlockToolsTest, TheFiveToolsAreUnnamedWithTheirKindCodesAndCategories) {
    struct Row {
        const char* name;
        const SymbolTool& tool;
        std::int16_t kindCode;
        PlacementCategory category;
    };
    const Row rows[] = {
        {"select", tools.select(), 112, PlacementCategory::Continuous},
        {"cut", tools.cut(), 113, PlacementCategory::Point},
        {"copy", tools.copy(), 114, PlacementCategory::Point},
        {"paste", tools.paste(), 115, PlacementCategory::Point},
        {"delete", tools.remove(), 116, PlacementCategory::Point},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.tool.kindCode(), row.kindCode);
        EXPECT_EQ(row.tool.placementCategory(), row.category);
        EXPECT_TRUE(row.tool.name().empty());
    }
}

TEST_F(BlockToolsTest, SelectMarksTheDraggedColumnsInTheSystemOfTheStaff) {
    MelodyBuilder(melody).part(2).staves({65, 130, 195, 260});
    // With two staves a system, staves 2 and 3 form the second one: the drag on staff 3 is stored
    // as staff 2, the first of its system.
    EXPECT_FALSE(tools.select().create(3, 50, 110, 0, Dotted::No).has_value());
    EXPECT_EQ(selection.firstStaff(), 2);
    EXPECT_EQ(selection.lastStaff(), 2);
    EXPECT_EQ(selection.startX(), 50);
    EXPECT_EQ(selection.endX(), 110);
}

TEST_F(BlockToolsTest, PasteGoesIntoTheSystemOfTheClickedStaffAtTheClickedColumn) {
    MelodyBuilder(melody).part(2).staves({65, 130, 195, 260});
    MelodyBuilder(staff(0)).notes({50});
    MelodyBuilder(staff(1)).notes({70});
    selection.Select(0, 50, 0, 70);
    EXPECT_FALSE(tools.cut().create(0, 0, 0, 0, Dotted::No).has_value());
    // The block starts at 50 and is pasted at 210, so its notes move by 160: 50 becomes 210 on
    // staff 2 and 70 becomes 230 on staff 3.
    EXPECT_FALSE(tools.paste().create(3, 210, 0, 496, Dotted::No).has_value());
    EXPECT_EQ(contents(staff(2)), "Note@210");
    EXPECT_EQ(contents(staff(3)), "Note@230");
}

TEST_F(BlockToolsTest, CopyAndDeleteActOnTheSelection) {
    MelodyBuilder(melody).part().staves({65});
    MelodyBuilder(staff(0)).notes({50});
    // Both ends of the range count, so a selection from 50 to 50 still holds the note at 50.
    // Copying must leave it in place, as the delete below works on the same selection.
    selection.Select(0, 50, 0, 50);
    EXPECT_FALSE(tools.copy().create(0, 0, 0, 0, Dotted::No).has_value());
    EXPECT_TRUE(host.clipboard().data(blockClipboardFormat).has_value());
    EXPECT_FALSE(tools.remove().create(0, 0, 0, 0, Dotted::No).has_value());
    EXPECT_EQ(contents(staff(0)), "");
    EXPECT_TRUE(selection.isEmpty());
}

} // namespace
