#include "platform/testing/ScriptedControls.h"

#include <gtest/gtest.h>

TEST(ScriptedControlsTest, DeletingAnEntryKeepsTheSelectionOnItsEntry) {
    struct Case {
        const char* name;
        int selected;
        int deleted;
        int selectionAfter;
    };
    const Case cases[] = {
        {"entry before the selection", 2, 0, 1},
        {"the selected entry", 1, 1, -1},
        {"entry after the selection", 0, 2, 0},
        {"index past the end", 1, 3, 1},
        {"negative index", 1, -1, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        ScriptedControls controls;
        controls.addString(103, "a");
        controls.addString(103, "b");
        controls.addString(103, "c");
        controls.setSelection(103, row.selected);

        controls.deleteString(103, row.deleted);

        EXPECT_EQ(controls.selection(103), row.selectionAfter);
    }
}

TEST(ScriptedControlsTest, SelectionOutsideTheListSelectsNothing) {
    ScriptedControls controls;
    controls.addString(101, "496");
    controls.addString(101, "656");

    controls.setSelection(101, 1);
    EXPECT_EQ(controls.selection(101), 1);
    controls.setSelection(101, 2);
    EXPECT_EQ(controls.selection(101), -1);
    controls.setSelection(101, 0);
    controls.clearList(101);
    EXPECT_EQ(controls.selection(101), -1);
    EXPECT_TRUE(controls.entries(101).empty());
}

TEST(ScriptedControlsTest, ScrollPositionStaysInsideTheRange) {
    ScriptedControls controls;
    controls.setScrollRange(197, 5, 60);

    controls.setScrollPosition(197, 75);
    EXPECT_EQ(controls.scrollPosition(197), 60);
    controls.setScrollPosition(197, 4);
    EXPECT_EQ(controls.scrollPosition(197), 5);
    controls.setScrollPosition(197, 30);
    controls.setScrollRange(197, 5, 20);
    EXPECT_EQ(controls.scrollPosition(197), 20);
}

TEST(ScriptedControlsTest, UnknownControlsReadEmpty) {
    const ScriptedControls controls;
    EXPECT_EQ(controls.text(104), "");
    EXPECT_EQ(controls.selection(104), -1);
    EXPECT_FALSE(controls.isChecked(104));
    EXPECT_TRUE(controls.isEnabled(104));
    EXPECT_FALSE(controls.textLimit(104).has_value());
}
