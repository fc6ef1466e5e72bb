/*
 * Runs the staff width dialog modally on a scripted host and checks what it offers and what it
 * returns. Each script plays the user, and the modal result is the chosen width itself, or 0 when
 * none was chosen.
 */
#include "dialogs/StaffWidthDialog.h"

#include "platform/testing/ScriptedHost.h"

#include <gtest/gtest.h>

namespace {

// The script has to be queued before runModal, which plays it. Host and dialog are new for each
// run, so no selection carries over.
std::optional<int> run(const ScriptedHost::DialogScript& script) {
    ScriptedHost host;
    StaffWidthDialog dialog;
    host.queueDialog(script);
    return host.dialogs().runModal(dialog, Window::Main);
}

} // namespace

TEST(StaffWidthDialogTest, OffersTheThreeWidthsWithTheFirstSelected) {
    run([](ScriptedDialog& user) {
        EXPECT_EQ(user.controls().entries(StaffWidthDialog::WidthList),
                  (std::vector<std::string>{"496", "656", "880"}));
        EXPECT_EQ(user.controls().selection(StaffWidthDialog::WidthList), 0);
    });
}

TEST(StaffWidthDialogTest, ClosesWithTheChosenWidthOrZero) {
    struct Case {
        const char* name;
        ScriptedHost::DialogScript script;
        int result;
    };
    // Id 1 is OK and id 2 is Cancel; list entries count from 0, so entry 2 is 880.
    const Case cases[] = {
        {"OK with the initial selection", [](ScriptedDialog& user) { user.click(1); }, 496},
        {"double click on 880 closes at once",
         [](ScriptedDialog& user) { user.doubleClick(StaffWidthDialog::WidthList, 2); }, 880},
        {"a single click only selects",
         [](ScriptedDialog& user) {
             user.select(StaffWidthDialog::WidthList, 1);
             EXPECT_TRUE(user.isOpen());
             user.click(1);
         },
         656},
        {"Cancel", [](ScriptedDialog& user) { user.click(2); }, 0},
        {"closed from the frame", [](ScriptedDialog& user) { user.closeByUser(); }, 0},
        {"OK with no selection at all",
         [](ScriptedDialog& user) {
             // Removes the initial selection directly in the controls; OK then gives the same 0 as
             // Cancel.
             user.controls().setSelection(StaffWidthDialog::WidthList, -1);
             user.click(1);
         },
         0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(run(row.script), row.result);
    }
}
