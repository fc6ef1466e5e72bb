/*
 * Checks that the scripted clipboard holds a single block: setting data in one format also drops
 * the block held in another, which then reads as nullopt.
 */
#include "platform/testing/ScriptedClipboardHost.h"

#include "platform/testing/CallLog.h"

#include <gtest/gtest.h>

#include <array>

TEST(ScriptedClipboardHostTest, ClipboardKeepsOnlyTheLastBlock) {
    CallLog log;
    ScriptedClipboardHost clipboard(log);
    const std::array<std::uint8_t, 3> first{1, 2, 3};
    const std::array<std::uint8_t, 1> second{9};

    clipboard.setData(blockClipboardFormat, first);
    EXPECT_EQ(clipboard.data(blockClipboardFormat), (std::vector<std::uint8_t>{1, 2, 3}));
    clipboard.setData(0x0201, second);
    EXPECT_EQ(clipboard.data(blockClipboardFormat), std::nullopt);
    EXPECT_EQ(clipboard.data(0x0201), (std::vector<std::uint8_t>{9}));
    // The line gives the format in hexadecimal and the number of bytes, not the bytes themselves.
    EXPECT_EQ(log.lines().front(), "setData 0x0200 3");
}
