/*
 * Checks that narrowing a scroll range pulls the position inside it: with the second limit cut
 * from 32 to 20, position (10, 30) becomes (10, 20).
 */
#include "platform/testing/ScriptedWindowHost.h"

#include "platform/testing/CallLog.h"

#include <gtest/gtest.h>

TEST(ScriptedWindowHostTest, ScrollPositionFollowsAShrinkingRange) {
    CallLog log;
    ScriptedWindowHost windows(log);
    windows.setScrollRange(Window::Edit, {11, 32});
    windows.setScrollPosition(Window::Edit, {10, 30});
    windows.setScrollRange(Window::Edit, {11, 20});

    EXPECT_EQ(windows.scrollPosition(Window::Edit), (ScrollUnits{10, 20}));
}
