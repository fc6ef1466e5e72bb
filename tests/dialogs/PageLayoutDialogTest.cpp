/*
 * Drives the page layout dialog with scripted users and checks what it displays, what it writes to
 * the melody and which messages it raises. Most tests hand run() a script, which the host plays
 * against the opened dialog as clicks, selections and typing. Dialog and test share one melody, so
 * checks inside a script see what has been stored while the dialog is still open, and checks after
 * run() see what is left once it has ended. The table test builds its own melody, host and dialog
 * for each row instead, so no row inherits values stored by another.
 */
#include "dialogs/PageLayoutDialog.h"

#include "MelodyBuilder.h"
#include "model/Melody.h"
#include "platform/testing/ScriptedHost.h"

#include <gtest/gtest.h>

namespace {

using D = PageLayoutDialog;

/// Three parts with the second displayed, the run's default page settings.
struct PageLayout : testing::Test {
    // The dialog member is already constructed when this body runs, so the parts and the current
    // part have to reach it through the melody when it opens.
    PageLayout() {
        MelodyBuilder(melody).parts({"Violin", "Viola", "Cello"});
        melody.setCurrentPart(1);
    }

    // The script must be queued before runModal, which plays it and returns the dialog's result
    // before coming back here.
    std::optional<int> run(const ScriptedHost::DialogScript& script) {
        host.queueDialog(script);
        return host.dialogs().runModal(dialog, Window::Main);
    }

    Melody melody;
    ScriptedHost host;
    // Must stay below melody and host: members are initialised in declaration order, and this one
    // is built from both.
    PageLayoutDialog dialog{melody, host};
};

// Caption and buttons stay at the defaults of Message, so comparing with it also checks that the
// dialog sets no others.
Message refusal(std::string_view text) {
    return {.owner = Window::CurrentDialog, .text = std::string(text), .icon = Icon::Exclamation};
}

} // namespace

TEST_F(PageLayout, OpensWithTheMelodysSettings) {
    run([](ScriptedDialog& user) {
        const ScriptedControls& controls = user.controls();
        EXPECT_TRUE(controls.isChecked(D::SinglePartButton));
        EXPECT_FALSE(controls.isChecked(D::ScoreButton));
        EXPECT_EQ(controls.entries(D::PartList),
                  (std::vector<std::string>{"Violin", "Viola", "Cello"}));
        // The selection is a zero-based index, so 1 is "Viola", the part the fixture made current.
        EXPECT_EQ(controls.selection(D::PartList), 1);
        EXPECT_EQ(controls.text(D::PixelsPerStaffBox), "65");
        EXPECT_EQ(controls.text(D::ObjectWidthBox), "20");
    });
}

TEST_F(PageLayout, ScoreStyleOpensWithTheListEnabledAndTheStyleButtonsSwitchIt) {
    melody.setScoreDisplay(ScoreDisplay::Score);
    run([](ScriptedDialog& user) {
        ScriptedControls& controls = user.controls();
        EXPECT_TRUE(controls.isChecked(D::ScoreButton));
        EXPECT_FALSE(controls.isChecked(D::SinglePartButton));
        EXPECT_TRUE(controls.isEnabled(D::PartList));

        // Leaving score style first makes the later click on ScoreButton a real change of style,
        // and that click is what disables the list. Opening in score style has left it enabled.
        user.click(D::SinglePartButton);
        EXPECT_TRUE(controls.isEnabled(D::PartList));
        EXPECT_FALSE(controls.isChecked(D::ScoreButton));
        user.click(D::ScoreButton);
        EXPECT_FALSE(controls.isEnabled(D::PartList));
        EXPECT_FALSE(controls.isChecked(D::SinglePartButton));
    });
}

TEST_F(PageLayout, RefusesTooFewPixelsPerStaffAndObjectWidthsBelowOne) {
    struct Case {
        const char* name;
        std::string_view pixels;
        std::string_view objectWidth;
        // The stored values are 16 bits wide, which sets the upper edge of the table: 32767 fits,
        // while 32768 wraps to -32768 and so falls below either minimum.
        std::int16_t storedPixels;
        std::int16_t storedObjectWidth;
        // Expected messages in the order they appear; an empty list means that OK accepts the
        // input and closes the dialog.
        std::vector<Message> messages;
    };
    const Message pixelsRefused = refusal(D::PixelsPerStaffRefused);
    const Message widthRefused = refusal(D::ObjectWidthRefused);
    // The two boxes are judged separately. With "80" and "0" the 80 is stored and the width stays
    // 20; with "10" and "30" the pixels stay 65 and the 30 is stored.
    const Case cases[] = {
        {"40 pixels is enough", "40", "20", 40, 20, {}},
        {"39 pixels is too few", "39", "20", 65, 20, {pixelsRefused}},
        {"32767 pixels is accepted", "32767", "20", 32767, 20, {}},
        {"32768 pixels reads as negative", "32768", "20", 65, 20, {pixelsRefused}},
        {"pixels that are not a number", "many", "20", 65, 20, {pixelsRefused}},
        {"object width 1 is accepted", "65", "1", 65, 1, {}},
        {"object width 0 is refused", "80", "0", 80, 20, {widthRefused}},
        {"object width 32768 reads as negative", "65", "32768", 65, 20, {widthRefused}},
        {"refused pixels still store the object width", "10", "30", 65, 30, {pixelsRefused}},
        {"both refused, pixels first", "10", "0", 65, 20, {pixelsRefused, widthRefused}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // A new melody starts at 65 pixels and width 20, so those are the values a row expects
        // wherever its input is refused.
        Melody rowMelody;
        ScriptedHost rowHost;
        PageLayoutDialog rowDialog(rowMelody, rowHost);
        const bool refused = !row.messages.empty();
        // Capturing by reference is fine because the script runs inside the runModal call below,
        // while the row's locals still exist.
        rowHost.queueDialog([&](ScriptedDialog& user) {
            user.type(D::PixelsPerStaffBox, row.pixels);
            user.type(D::ObjectWidthBox, row.objectWidth);
            user.click(D::OkButton);
            EXPECT_EQ(user.isOpen(), refused);
            // An accepted OK has closed the dialog, so there is nothing left to read back or
            // cancel.
            if (!refused)
                return;
            // A refused box shows the value in force again; the other keeps the input.
            EXPECT_EQ(user.controls().text(D::PixelsPerStaffBox),
                      std::to_string(rowMelody.pixelsPerStaff()));
            EXPECT_EQ(user.controls().text(D::ObjectWidthBox),
                      std::to_string(rowMelody.objectWidth()));
            // The refused dialog is still open and needs this click to end, which is why such rows
            // return Cancelled even when one field was stored.
            user.click(D::CancelButton);
        });

        EXPECT_EQ(rowHost.dialogs().runModal(rowDialog, Window::Main),
                  refused ? D::Cancelled : D::Accepted);
        EXPECT_EQ(rowMelody.pixelsPerStaff(), row.storedPixels);
        EXPECT_EQ(rowMelody.objectWidth(), row.storedObjectWidth);
        EXPECT_EQ(rowHost.shownMessages(), row.messages);
        // A beep comes before each message box. When both boxes are refused the log has five
        // entries: the runModal line, then two for each message.
        std::vector<std::string> expectedLog{"runModal D_LAYOUTPAGE"};
        for (const Message& message : row.messages) {
            expectedLog.push_back("beep");
            expectedLog.push_back("messageBox \"" + message.text + "\"");
        }
        EXPECT_EQ(rowHost.log(), expectedLog);
    }
}

// One refused field does not hold back the others: style, part and width are in the melody while
// the dialog is still open, and Cancel does not roll them back.
TEST_F(PageLayout, ARefusedOkHasStoredTheFieldsBeforeItAndCancelKeepsThem) {
    const auto result = run([this](ScriptedDialog& user) {
        user.select(D::PartList, 2);
        user.click(D::ScoreButton);
        user.type(D::PixelsPerStaffBox, "39");
        user.type(D::ObjectWidthBox, "30");
        user.click(D::OkButton);
        // A failed ASSERT here returns from the lambda only; the checks after run() still execute.
        ASSERT_TRUE(user.isOpen());
        EXPECT_EQ(melody.scoreDisplay(), ScoreDisplay::Score);
        EXPECT_EQ(melody.currentPart(), 2);
        EXPECT_EQ(melody.objectWidth(), 30);
        user.click(D::CancelButton);
    });

    EXPECT_EQ(result, D::Cancelled);
    EXPECT_EQ(melody.scoreDisplay(), ScoreDisplay::Score);
    EXPECT_EQ(melody.currentPart(), 2);
    EXPECT_EQ(melody.pixelsPerStaff(), 65);
    EXPECT_EQ(melody.objectWidth(), 30);
}

TEST_F(PageLayout, OkStoresEveryField) {
    const auto result = run([](ScriptedDialog& user) {
        // The click on ScoreButton disables the part list, yet the part chosen beforehand is still
        // stored by OK.
        user.select(D::PartList, 0);
        user.click(D::ScoreButton);
        user.type(D::PixelsPerStaffBox, "90");
        user.type(D::ObjectWidthBox, "25");
        user.click(D::OkButton);
    });

    EXPECT_EQ(result, D::Accepted);
    EXPECT_EQ(melody.scoreDisplay(), ScoreDisplay::Score);
    EXPECT_EQ(melody.currentPart(), 0);
    EXPECT_EQ(melody.pixelsPerStaff(), 90);
    EXPECT_EQ(melody.objectWidth(), 25);
}

TEST_F(PageLayout, NoPartSelectedKeepsTheDisplayedPart) {
    run([](ScriptedDialog& user) {
        // An index of -1 means no selection; OK must leave the current part at 1 and not store the
        // -1.
        user.select(D::PartList, -1);
        user.click(D::OkButton);
    });
    EXPECT_EQ(melody.currentPart(), 1);
}

TEST_F(PageLayout, CancelStoresNothing) {
    const auto result = run([](ScriptedDialog& user) {
        user.click(D::ScoreButton);
        user.select(D::PartList, 2);
        user.type(D::PixelsPerStaffBox, "100");
        // OK would refuse this 0, so the empty message list at the end shows that Cancel skips the
        // checks as well as the storing.
        user.type(D::ObjectWidthBox, "0");
        user.click(D::CancelButton);
    });

    EXPECT_EQ(result, D::Cancelled);
    EXPECT_EQ(melody.scoreDisplay(), ScoreDisplay::SinglePart);
    EXPECT_EQ(melody.currentPart(), 1);
    EXPECT_EQ(melody.pixelsPerStaff(), 65);
    EXPECT_EQ(melody.objectWidth(), 20);
    EXPECT_TRUE(host.shownMessages().empty());
}
