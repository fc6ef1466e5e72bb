// What the scripted controls share with Qt's widgets is checked against both in
// tests/platform/qt/DialogControlsTest.cpp; here is what only a test can ask of them.
#include "platform/testing/ScriptedControls.h"

#include <gtest/gtest.h>

TEST(ScriptedControlsTest, ListsShowTheirEntriesInOrderUntilCleared) {
    ScriptedControls controls;
    controls.addString(101, "496");
    controls.addString(101, "656");
    EXPECT_EQ(controls.entries(101), (std::vector<std::string>{"496", "656"}));

    controls.clearList(101);
    EXPECT_TRUE(controls.entries(101).empty());
}

TEST(ScriptedControlsTest, UnknownControlsAreEnabledAndUnlimited) {
    const ScriptedControls controls;
    EXPECT_TRUE(controls.isEnabled(104));
    EXPECT_FALSE(controls.textLimit(104).has_value());
    EXPECT_TRUE(controls.entries(104).empty());
}
