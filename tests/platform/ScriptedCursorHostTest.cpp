#include "platform/testing/ScriptedCursorHost.h"

#include "platform/testing/CallLog.h"
#include "resources/Resources.h"

#include <gtest/gtest.h>

TEST(ScriptedCursorHostTest, SetCursorAnswersTheCursorItReplaces) {
    CallLog log;
    ScriptedCursorHost cursors(log);
    const Cursor& hourglass = cursors.systemCursor(SystemCursor::Hourglass);

    // No cursor was set before, so the first answer is null; the second call gets the hourglass
    // back by address.
    EXPECT_EQ(cursors.setCursor(&hourglass), nullptr);
    EXPECT_EQ(cursors.setCursor(nullptr), &hourglass);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"setCursor Hourglass", "setCursor none"}));
}

TEST(ScriptedCursorHostTest, CursorsFromMasksNeedMasksOfTheirSize) {
    CallLog log;
    ScriptedCursorHost cursors(log);
    // At one bit per pixel a row of 16 takes 2 bytes, so 2 rows need 4 bytes in each mask.
    CursorMasks masks{.width = 16,
                      .height = 2,
                      .hotX = 2,
                      .hotY = 2,
                      .andMask = std::vector<std::uint8_t>(4, 0xFF),
                      .xorMask = std::vector<std::uint8_t>(4, 0x00)};
    const auto cursor = cursors.createCursor(std::span(&masks, 1));
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(static_cast<const ScriptedCursor&>(*cursor).masks, std::vector{masks});

    // With 3 bytes left the XOR mask no longer fits 16 by 2, so no cursor is made. An empty list
    // of masks is refused the same way.
    masks.xorMask.pop_back();
    EXPECT_EQ(cursors.createCursor(std::span(&masks, 1)), nullptr);
    EXPECT_EQ(cursors.createCursor({}), nullptr);
}

TEST(ScriptedCursorHostTest, NamedCursorsAreThoseOfTheArtwork) {
    CallLog log;
    ScriptedCursorHost cursors(log);
    const Cursor* pencil = cursors.namedCursor("C_PENCIL");
    ASSERT_NE(pencil, nullptr);
    // Asking again for the same name must give the same object, because callers compare cursors by
    // address.
    EXPECT_EQ(cursors.namedCursor("C_PENCIL"), pencil);
    EXPECT_EQ(ScriptedCursorHost::cursorName(pencil), "C_PENCIL");
    EXPECT_EQ(cursors.namedCursor("C_NO_SUCH_CURSOR"), nullptr);
}

TEST(ScriptedCursorHostTest, NamedCursorsCarryTheArtworkDrawnForEveryScale) {
    CallLog log;
    ScriptedCursorHost cursors(log);
    const auto& masks = static_cast<const ScriptedCursor*>(cursors.namedCursor("C_PENCIL"))->masks;

    ASSERT_EQ(masks.size(), std::size_t(resources::LargestScale));
    for (int scale = 1; scale <= resources::LargestScale; ++scale) {
        SCOPED_TRACE(scale);
        const resources::Cursor& artwork = *resources::cursor("C_PENCIL", scale);
        // The sets are ordered by scale starting at 1, so scale 1 is at index 0.
        EXPECT_EQ(masks[std::size_t(scale - 1)],
                  CursorMasks::fromPixels(artwork.width, artwork.height, artwork.hotX, artwork.hotY,
                                          scale, artwork.andMask, artwork.xorMask));
    }
}

TEST(ScriptedCursorHostTest, AWindowShowsItsCursorAtItsPercentTimesTheScreensRatio) {
    // The pencil's hot spot is (2, 28) at 1x.
    struct Case {
        const char* name;
        int percent;
        double ratio;
        // The scale of the drawn set that is picked, not the factor the cursor is shown at: 150 %
        // picks set 2 and shrinks it.
        int set;
        int width;
        int hotX;
        int hotY;
        const char* logged;
    };
    // At 150 % the 64 pixel wide 2x set is reduced to 32 * 1.5 = 48, and the hot spot becomes (3,
    // 42). At factor 2 the hot spot is (5, 57), not (4, 56): pixel 2 grows to cover 4 and 5, and
    // the middle of it is 5. At factor 4, pixel 28 covers 112 to 115 and gives 114.
    const Case cases[] = {
        {"100 %", 100, 1, 1, 32, 2, 28, "setWindowCursor Edit C_PENCIL"},
        {"150 %, from 2x", 150, 1, 2, 48, 3, 42, "setWindowCursor Edit C_PENCIL 150 %"},
        {"200 %", 200, 1, 2, 64, 5, 57, "setWindowCursor Edit C_PENCIL 200 %"},
        {"100 % on a screen of ratio 2", 100, 2, 2, 64, 5, 57, "setWindowCursor Edit C_PENCIL"},
        {"200 % on a screen of ratio 2", 200, 2, 4, 128, 10, 114,
         "setWindowCursor Edit C_PENCIL 200 %"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        CallLog log;
        // A new log and host for each row keep the comparison below down to a single line.
        ScriptedCursorHost cursors(log);
        cursors.setDevicePixelRatio(row.ratio);

        cursors.setWindowCursor(Window::Edit, cursors.namedCursor("C_PENCIL"), row.percent);

        const std::optional<CursorMasks> shown = cursors.shownMasks(Window::Edit);
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->scale, row.set);
        EXPECT_EQ(shown->width, row.width);
        // The pencil is square, so the width serves as the expected height too.
        EXPECT_EQ(shown->height, row.width);
        EXPECT_EQ(shown->hotX, row.hotX);
        EXPECT_EQ(shown->hotY, row.hotY);
        // The log names the percent only when it is not 100, and leaves the screen's ratio out, so
        // ratio 2 at 100 % logs no percent.
        EXPECT_EQ(log.lines(), std::vector<std::string>{row.logged});
    }
}

TEST(ScriptedCursorHostTest, SystemCursorsAndNoCursorShowNoMasks) {
    CallLog log;
    ScriptedCursorHost cursors(log);
    cursors.setWindowCursor(Window::Edit, &cursors.systemCursor(SystemCursor::Cross), 200);
    EXPECT_FALSE(cursors.shownMasks(Window::Edit).has_value());
    cursors.setWindowCursor(Window::Edit, nullptr, 200);
    EXPECT_FALSE(cursors.shownMasks(Window::Edit).has_value());
}
