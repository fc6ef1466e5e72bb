#include "platform/testing/ScriptedCursorHost.h"

#include "platform/testing/CallLog.h"

#include <gtest/gtest.h>

TEST(ScriptedCursorHostTest, SetCursorAnswersTheCursorItReplaces) {
    CallLog log;
    ScriptedCursorHost cursors(log);
    const Cursor& hourglass = cursors.systemCursor(SystemCursor::Hourglass);

    EXPECT_EQ(cursors.setCursor(&hourglass), nullptr);
    EXPECT_EQ(cursors.setCursor(nullptr), &hourglass);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"setCursor Hourglass", "setCursor none"}));
}

TEST(ScriptedCursorHostTest, CursorsFromMasksNeedMasksOfTheirSize) {
    CallLog log;
    ScriptedCursorHost cursors(log);
    CursorMasks masks{.width = 16,
                      .height = 2,
                      .hotX = 2,
                      .hotY = 2,
                      .andMask = std::vector<std::uint8_t>(4, 0xFF),
                      .xorMask = std::vector<std::uint8_t>(4, 0x00)};
    const auto cursor = cursors.createCursor(std::span(&masks, 1));
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(static_cast<const ScriptedCursor&>(*cursor).masks, std::vector{masks});

    masks.xorMask.pop_back();
    EXPECT_EQ(cursors.createCursor(std::span(&masks, 1)), nullptr);
    EXPECT_EQ(cursors.createCursor({}), nullptr);
}

TEST(ScriptedCursorHostTest, NamedCursorsAreThoseOfTheArtwork) {
    CallLog log;
    ScriptedCursorHost cursors(log);
    const Cursor* pencil = cursors.namedCursor("C_PENCIL");
    ASSERT_NE(pencil, nullptr);
    EXPECT_EQ(cursors.namedCursor("C_PENCIL"), pencil);
    EXPECT_EQ(ScriptedCursorHost::cursorName(pencil), "C_PENCIL");
    EXPECT_EQ(cursors.namedCursor("C_NO_SUCH_CURSOR"), nullptr);
}
