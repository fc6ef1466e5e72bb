/*
 * Runs the key signature dialog with scripted clicks and checks the code it leaves in the variable
 * it was constructed with. The sharp and flat buttons act as one group across two columns: the
 * last one clicked is on and determines the code. The result of runModal tells OK from Cancel
 * separately from the code.
 */
#include "dialogs/KeySignatureDialog.h"

#include "platform/testing/ScriptedHost.h"

#include <gtest/gtest.h>

namespace {

using D = KeySignatureDialog;

// Takes a count from 1, so sharps(3) is the third button of the column.
constexpr int sharps(int n) {
    return D::FirstSharpButton + n - 1;
}
constexpr int flats(int n) {
    return D::FirstFlatButton + n - 1;
}

} // namespace

TEST(KeySignatureDialogTest, TheLastButtonClickedGivesTheCode) {
    struct Case {
        const char* name;
        std::vector<int> clicks;
        int closeWith;
        int result;
        std::int16_t code;
    };
    // Sharps are coded as their count and flats as 10 plus their count, so two flats give 12. With
    // no key clicked the code stays 0. Cancel returns 0 but does not take back the clicked code.
    const Case cases[] = {
        {"sharp 3, flat 2, OK", {sharps(3), flats(2), D::OkButton}, D::OkButton, 1, 12},
        {"OK alone", {D::OkButton}, D::OkButton, 1, 0},
        {"one sharp", {sharps(1), D::OkButton}, D::OkButton, 1, 1},
        {"seven sharps", {sharps(7), D::OkButton}, D::OkButton, 1, 7},
        {"one flat", {flats(1), D::OkButton}, D::OkButton, 1, 11},
        {"seven flats", {flats(7), D::OkButton}, D::OkButton, 1, 17},
        {"the frame and divider are no keys",
         {D::Frame, D::Divider, D::OkButton},
         D::OkButton,
         1,
         0},
        {"Cancel after a click", {sharps(2), D::CancelButton}, D::CancelButton, 0, 2},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        ScriptedHost host;
        std::int16_t code = 0;
        KeySignatureDialog dialog(code);
        // The script runs inside runModal, while the captured row is still alive.
        host.queueDialog([&](ScriptedDialog& user) {
            for (const int id : row.clicks)
                user.click(id);
        });
        EXPECT_EQ(host.dialogs().runModal(dialog, Window::Main), row.result);
        EXPECT_EQ(code, row.code);
    }
}

TEST(KeySignatureDialogTest, OneButtonIsOnAcrossBothColumns) {
    ScriptedHost host;
    std::int16_t code = 0;
    KeySignatureDialog dialog(code);
    host.queueDialog([](ScriptedDialog& user) {
        for (int n = 1; n <= D::MaxAccidentals; ++n) {
            EXPECT_FALSE(user.controls().isChecked(sharps(n)));
            EXPECT_FALSE(user.controls().isChecked(flats(n)));
        }
        user.click(sharps(3));
        user.click(flats(2));
        EXPECT_FALSE(user.controls().isChecked(sharps(3)));
        EXPECT_TRUE(user.controls().isChecked(flats(2)));
    });
    (void)host.dialogs().runModal(dialog, Window::Main);
}
