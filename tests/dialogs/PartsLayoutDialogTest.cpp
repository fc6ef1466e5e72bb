/*
 * Exercises the dialog that lists, adds, removes and edits a melody's parts. A ScriptedDialog
 * wraps the dialog directly, without runModal, so the host's log holds just what the buttons
 * cause: beeps, message boxes and the nested part dialog. Answers and scripts for those nested
 * steps must be queued on the host before the click that needs them. After a click the tests
 * compare the melody with the list on screen, since a change has to reach both.
 */
#include "dialogs/PartsLayoutDialog.h"

#include "MelodyBuilder.h"
#include "PartNames.h"
#include "dialogs/PartDialog.h"
#include "model/Melody.h"
#include "platform/testing/ScriptedDialog.h"
#include "platform/testing/ScriptedHost.h"

#include <gtest/gtest.h>

namespace {

using D = PartsLayoutDialog;

// Builds the log entry for a message box. It carries the text alone, so icons, captions and
// buttons are checked through shownMessages().
std::string shown(std::string_view text) {
    return "messageBox \"" + std::string(text) + "\"";
}

/// Three parts, the first displayed; the dialog is open.
struct PartsLayout : testing::Test {
    // The parts must exist before the window is made, because the list is filled as it opens.
    // Building them leaves modified() false, which the tests for cancelled dialogs rely on.
    PartsLayout() {
        MelodyBuilder(melody).parts({"Violin", "Viola", "Cello"});
        window = std::make_unique<ScriptedDialog>(dialog);
    }

    [[nodiscard]] std::vector<std::string> list() const {
        return window->controls().entries(D::PartList);
    }

    Melody melody;
    ScriptedHost host;
    PartsLayoutDialog dialog{melody, host};
    // Declared last so that it is destroyed before the dialog it was made from.
    std::unique_ptr<ScriptedDialog> window;
};

} // namespace

TEST_F(PartsLayout, ListsThePartsWithNoneSelected) {
    EXPECT_EQ(list(), (std::vector<std::string>{"Violin", "Viola", "Cello"}));
    EXPECT_EQ(window->controls().selection(D::PartList), -1);
}

TEST_F(PartsLayout, OkAndTheFrameCloseAndEscapeDoesNothing) {
    // Id 2 is what Windows sends a dialog for Escape.
    window->click(2);
    EXPECT_TRUE(window->isOpen());
    window->click(D::OkButton);
    EXPECT_EQ(window->result(), D::Closed);

    // The first window has closed and holds its result, so closing by the frame needs a second one
    // on the same dialog.
    ScriptedDialog again(dialog);
    again.closeByUser();
    EXPECT_EQ(again.result(), D::Closed);
}

// The order of the tests shows where two reasons apply at once: a single part is both the last and
// the displayed one, and the message about the last part wins.
TEST_F(PartsLayout, RemoveTestsInItsOrder) {
    struct Case {
        const char* name;
        std::vector<std::string_view> parts;
        int staffOn; // -1 none
        std::int16_t currentPart;
        int select;
        // Set just for the rows that reach the question about a part with staves; the others
        // expect no question.
        std::optional<Answer> answer;
        std::vector<std::string> log;
        std::vector<std::string> partsAfter;
        std::int16_t currentPartAfter;
    };
    const std::vector<std::string_view> three{"Violin", "Viola", "Cello"};
    const std::string question = shown(D::NotEmpty);
    // Indexes shift when a part before the displayed one goes: with Cello displayed at 2, removing
    // Violin at 0 must move the current part to 1, which is still Cello. Removing Viola at 1 while
    // 0 is displayed changes no index that matters.
    const Case cases[] = {
        {"nothing selected",
         three,
         -1,
         0,
         -1,
         {},
         {"beep", shown(D::NothingSelected)},
         {"Violin", "Viola", "Cello"},
         0},
        {"the last part, which is also displayed",
         {"Violin"},
         -1,
         0,
         0,
         {},
         {"beep", shown(D::LastPart)},
         {"Violin"},
         0},
        {"the displayed part",
         three,
         -1,
         1,
         1,
         {},
         {"beep", shown(D::DisplayedPart)},
         {"Violin", "Viola", "Cello"},
         1},
        {"an empty part before the displayed one", three, -1, 2, 0, {}, {}, {"Viola", "Cello"}, 1},
        {"an empty part after the displayed one", three, -1, 0, 1, {}, {}, {"Violin", "Cello"}, 0},
        {"a part with staves, Yes",
         three,
         2,
         0,
         2,
         Answer::Yes,
         {question},
         {"Violin", "Viola"},
         0},
        {"a part with staves, No",
         three,
         2,
         0,
         2,
         Answer::No,
         {question},
         {"Violin", "Viola", "Cello"},
         0},
        {"a part with staves, Cancel",
         three,
         2,
         0,
         2,
         Answer::Cancel,
         {question},
         {"Violin", "Viola", "Cello"},
         0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Melody rowMelody;
        // Repeated calls append, so the parts end up in the row's order.
        for (const std::string_view name : row.parts)
            MelodyBuilder(rowMelody).parts({name});
        // One staff is enough to make the part count as not empty, which brings up the question.
        if (row.staffOn >= 0)
            MelodyBuilder(rowMelody).on(rowMelody.parts().at(row.staffOn)).staff();
        rowMelody.setCurrentPart(row.currentPart);
        ScriptedHost rowHost;
        if (row.answer)
            rowHost.queueAnswer(*row.answer);
        PartsLayoutDialog rowDialog(rowMelody, rowHost);
        ScriptedDialog user(rowDialog);
        user.select(D::PartList, row.select);

        user.click(D::RemoveButton);

        EXPECT_TRUE(user.isOpen());
        // An empty part goes without a question, so its row expects an empty log.
        EXPECT_EQ(rowHost.log(), row.log);
        EXPECT_EQ(partNames(rowMelody), row.partsAfter);
        EXPECT_EQ(user.controls().entries(D::PartList), row.partsAfter);
        EXPECT_EQ(rowMelody.currentPart(), row.currentPartAfter);
        // The melody counts as modified exactly when a part has gone; refusals, No and Cancel must
        // leave the flag clear.
        EXPECT_EQ(rowMelody.modified(), row.partsAfter.size() < row.parts.size());
    }
}

TEST_F(PartsLayout, RefusalsComeWithTheirIconsAndCaptions) {
    // Answers the question raised by the third click, and leaves the part in place.
    host.queueAnswer(Answer::No);
    MelodyBuilder(melody).on(melody.parts().at(2)).staff();
    // The window is already open, so Remove has to look up the displayed part when it is clicked,
    // not when the dialog opened.
    melody.setCurrentPart(1);
    window->click(D::RemoveButton);
    window->select(D::PartList, 1);
    window->click(D::RemoveButton);
    window->select(D::PartList, 2);
    window->click(D::RemoveButton);

    const auto owned = Window::CurrentDialog;
    // The texts are spelled out here, while the table uses the dialog's constants, so a change of
    // wording shows up in this test.
    EXPECT_EQ(
        host.shownMessages(),
        (std::vector<Message>{
            {.owner = owned, .text = "No part is currently selected", .icon = Icon::Exclamation},
            {.owner = owned, .text = "Cannot remove the part being displayed", .icon = Icon::Stop},
            {.owner = owned,
             .text = "Part is not empty. Remove anyway?",
             .caption = "WARNING",
             .icon = Icon::Exclamation,
             .buttons = Buttons::YesNoCancel},
        }));
}

TEST_F(PartsLayout, SixteenPartsAreTheMost) {
    // Adds P3 to P14 to the fixture's three parts, which makes 15 and leaves room for exactly one
    // more.
    for (int i = melody.parts().count(); i < 15; ++i)
        MelodyBuilder(melody).parts({std::string("P").append(std::to_string(i))});
    host.queueDialog([](ScriptedDialog& newPart) {
        newPart.type(PartDialog::NameBox, "Last");
        newPart.click(PartDialog::OkButton);
    });

    window->click(D::NewButton);
    ASSERT_EQ(melody.parts().count(), 16);
    EXPECT_EQ(list().back(), "Last");
    EXPECT_TRUE(melody.modified());
    EXPECT_EQ(host.log(), std::vector<std::string>{"runModal D_NEWPART"});
    host.clearLog();

    window->click(D::NewButton);
    // No runModal entry: at 16 parts the limit is tested before the new-part dialog is shown, so
    // no second script is needed.
    EXPECT_EQ(host.log(), (std::vector<std::string>{"beep", shown(D::TooManyParts)}));
    EXPECT_EQ(host.shownMessages().back(), (Message{.owner = Window::CurrentDialog,
                                                    .text = "Maximum parts allowed is 16",
                                                    .caption = "ERROR",
                                                    .icon = Icon::Stop}));
    EXPECT_EQ(melody.parts().count(), 16);
}

// The typed name must be dropped: neither the melody nor the list gains an entry, and the melody
// stays unmodified.
TEST_F(PartsLayout, ACancelledNewPartChangesNothing) {
    host.queueDialog([](ScriptedDialog& newPart) {
        newPart.type(PartDialog::NameBox, "Oboe");
        newPart.click(PartDialog::CancelButton);
    });
    window->click(D::NewButton);
    EXPECT_EQ(partNames(melody), (std::vector<std::string>{"Violin", "Viola", "Cello"}));
    EXPECT_EQ(list().size(), 3u);
    EXPECT_FALSE(melody.modified());
}

TEST_F(PartsLayout, AttributesEditTheSelectedPartOrTheFirstAndRefillTheList) {
    // The two scripts are used in the order queued, one for each click on AttributesButton, and
    // the name each finds shows which part was opened.
    host.queueDialog([](ScriptedDialog& attributes) {
        EXPECT_EQ(attributes.controls().text(PartDialog::NameBox), "Cello");
        attributes.type(PartDialog::NameBox, "Bass");
        attributes.click(PartDialog::OkButton);
    });
    host.queueDialog([](ScriptedDialog& attributes) {
        EXPECT_EQ(attributes.controls().text(PartDialog::NameBox), "Violin");
        attributes.type(PartDialog::NameBox, "Fiddle");
        attributes.click(PartDialog::OkButton);
    });

    window->select(D::PartList, 2);
    window->click(D::AttributesButton);
    EXPECT_EQ(list(), (std::vector<std::string>{"Violin", "Viola", "Bass"}));
    EXPECT_EQ(window->controls().selection(D::PartList), -1);
    EXPECT_TRUE(melody.modified());

    // Refilling the list has cleared the selection, so this click falls back to the first part,
    // "Violin".
    window->click(D::AttributesButton);
    EXPECT_EQ(list(), (std::vector<std::string>{"Fiddle", "Viola", "Bass"}));
}

TEST_F(PartsLayout, ACancelledAttributesDialogChangesNothing) {
    // Supplies a result without running a script. The selection surviving at 1 shows that a
    // cancelled dialog does not refill the list.
    host.queueDialogResult(PartDialog::Cancelled);
    window->select(D::PartList, 1);
    window->click(D::AttributesButton);
    EXPECT_FALSE(melody.modified());
    EXPECT_EQ(window->controls().selection(D::PartList), 1);
}

TEST_F(PartsLayout, APartDialogThatCannotBeShownIsReported) {
    // An empty result stands for a dialog that could not be shown; each of the two clicks uses up
    // one.
    host.queueDialogResult(std::nullopt);
    host.queueDialogResult(std::nullopt);
    window->click(D::AttributesButton);
    window->click(D::NewButton);
    // Both buttons open the same resource, so the message text is what tells the two failures
    // apart.
    EXPECT_EQ(host.log(), (std::vector<std::string>{
                              "runModal D_NEWPART", "beep", shown(D::AttributesUnavailable),
                              "runModal D_NEWPART", "beep", shown(D::NewUnavailable)}));
    EXPECT_EQ(host.shownMessages().front().icon, Icon::Stop);
    EXPECT_FALSE(melody.modified());
}
