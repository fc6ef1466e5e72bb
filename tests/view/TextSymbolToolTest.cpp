/*
 * Checks the tool that asks for a text in a dialog and turns it into a symbol, and then the dialog
 * by itself. The scripted host plays the user: a test queues what happens in the dialog, then
 * calls the tool, which opens the dialog and uses up one queued entry. The replies must therefore
 * be queued before the call and in the order of the calls.
 */
#include "view/TextSymbolTool.h"

#include "platform/testing/ScriptedHost.h"
#include "symbols/Text.h"

#include <gtest/gtest.h>

namespace {

class TextSymbolToolTest : public ::testing::Test {
  protected:
    /// Types the text into the dialog and presses OK.
    void answer(std::string text) {
        // The script runs later, when the tool opens its dialog and answer() has already returned,
        // so it holds its own copy of the text.
        host.queueDialog([text](ScriptedDialog& dialog) {
            dialog.type(TextDialog::EditBox, text);
            dialog.click(TextDialog::OkButton);
        });
    }

    /// The text the tool makes for a click b below the staff's top at x 50, or null.
    [[nodiscard]] std::unique_ptr<Text> place(std::int16_t b) {
        // Null covers two cases: the tool made nothing, or what it made is not a Text point
        // symbol.
        std::optional<NewSymbol> made = tool.create(0, 50, b, 496, Dotted::No);
        if (!made || dynamic_cast<Text*>(made->point.get()) == nullptr)
            return nullptr;
        // The type is checked before release(), so ownership is given up only when the new pointer
        // takes it over.
        return std::unique_ptr<Text>(static_cast<Text*>(made->point.release()));
    }

    // Must stay declared ahead of the tool, which is constructed from it.
    ScriptedHost host;
    TextSymbolTool tool{host};
};

TEST_F(TextSymbolToolTest, IsAnUnnamedPointToolOfKind96) {
    EXPECT_EQ(tool.kindCode(), 96);
    EXPECT_EQ(tool.placementCategory(), PlacementCategory::Point);
    EXPECT_TRUE(tool.name().empty());
}

TEST_F(TextSymbolToolTest, TheTextGoesAboveTheStaffForAClickInItsUpperHalf) {
    struct Row {
        const char* name;
        std::int16_t b;
        std::int16_t yOffset;
    };
    // The border lies between 12 and 13 below the top line: 12 still puts the text above the staff
    // at -21, and 13 puts it below at 30. Neither offset depends on how far up or down the click
    // was.
    const Row rows[] = {
        {"above the top line", -1, -21},
        {"12 below the top line", 12, -21},
        {"13 below the top line", 13, 30},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        answer("Allegro");
        const std::unique_ptr<Text> text = place(row.b);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->x(), 50);
        EXPECT_EQ(text->yOffset(), row.yOffset);
        EXPECT_EQ(text->text(), "Allegro");
    }
    // The rows share one host, so the log shows exactly one dialog for each of the three clicks.
    EXPECT_EQ(host.log(),
              (std::vector<std::string>{"runModal D_TEXT", "runModal D_TEXT", "runModal D_TEXT"}));
}

// Seventeen characters are typed, the box is limited to 15, and OK keeps 14, up to the n.
// Confirming an empty box still makes a Text with an empty string, which is not the same as
// cancelling.
TEST_F(TextSymbolToolTest, OkKeepsAtMostFourteenOfTheFifteenCharactersTheBoxTakes) {
    answer("abcdefghijklmnopq");
    const std::unique_ptr<Text> cut = place(0);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->text(), "abcdefghijklmn");
    answer("");
    const std::unique_ptr<Text> empty = place(0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->text(), "");
}

// The three queued entries are used up in order, one for each pass of the loop. Text typed before
// Cancel is dropped.
TEST_F(TextSymbolToolTest, CancelClosingOrADialogThatCannotShowMakesNoText) {
    host.queueDialog([](ScriptedDialog& dialog) {
        dialog.type(TextDialog::EditBox, "lost");
        dialog.click(TextDialog::CancelButton);
    });
    host.queueDialog([](ScriptedDialog& dialog) { dialog.closeByUser(); });
    host.queueDialogResult(std::nullopt);
    for (int attempt = 0; attempt < 3; ++attempt)
        EXPECT_FALSE(tool.create(0, 50, 0, 496, Dotted::No).has_value());
}

TEST(TextDialogTest, TheBoxStartsEmptyTakesFifteenCharactersAndIgnoresOtherCommands) {
    TextDialog dialog;
    ScriptedDialog shown(dialog);
    EXPECT_EQ(shown.controls().textLimit(TextDialog::EditBox), 15U);
    EXPECT_EQ(shown.controls().text(TextDialog::EditBox), "");
    shown.type(TextDialog::EditBox, "dolce");
    // A command that belongs to neither button leaves the dialog open and the typed text in place.
    shown.click(103);
    EXPECT_TRUE(shown.isOpen());
    shown.click(TextDialog::OkButton);
    EXPECT_EQ(shown.result(), 0);
    EXPECT_EQ(dialog.text(), "dolce");

    // Showing the same dialog object again starts with an empty box, though the object still holds
    // "dolce". Cancel ends with 1 instead of the 0 of OK and does not overwrite the text kept from
    // before.
    ScriptedDialog again(dialog);
    EXPECT_EQ(again.controls().text(TextDialog::EditBox), "");
    again.click(TextDialog::CancelButton);
    EXPECT_EQ(again.result(), 1);
    EXPECT_EQ(dialog.text(), "dolce");
}

} // namespace
