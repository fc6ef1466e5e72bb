/*
 * Runs real Dialog logic against a host that plays the user from a queue. An entry is either a
 * script that clicks and types or a ready result that bypasses the dialog, and each runModal call
 * takes the next one, nested calls included. A dialog still open when its script ends, or one
 * without an entry, gets the answer of closedByUser(). Modeless dialogs take no entry; the test
 * finds them by resource name and acts on them directly.
 */
#include "platform/testing/ScriptedDialogHost.h"

#include "platform/Dialog.h"
#include "platform/DialogControls.h"
#include "platform/ModelessWindow.h"
#include "platform/testing/CallLog.h"

#include <gtest/gtest.h>

namespace {

// A dialog with an edit box 101 limited to 5 characters, an OK button that refuses an
// empty box, Cancel, and a button 100 that opens a second dialog through the host.
class NameDialog final : public Dialog {
  public:
    NameDialog(DialogHost& host, std::string_view name) : m_host(host), m_name(name) {}

    std::string_view resourceName() const override { return m_name; }

    void initialize(DialogControls& controls) override {
        ++initialized;
        controls.limitText(101, 5);
    }

    // Returning nullopt keeps the dialog open; a number closes it and becomes the result of
    // runModal.
    std::optional<int> command(DialogControls& controls, int id, Notification) override {
        // Recorded before the switch, so refused clicks are listed as well.
        commands.push_back(id);
        switch (id) {
        case 1:
            accepted = controls.text(101);
            return accepted.empty() ? std::nullopt : std::optional<int>(1);
        case 2:
            return 0;
        case 100: {
            NameDialog inner(m_host, "D_INNER");
            // This runs the second dialog to its end while the outer one is still inside
            // command(), so the inner one takes the queue entry after the outer's.
            innerResult = m_host.runModal(inner, Window::CurrentDialog);
            return std::nullopt;
        }
        default:
            return std::nullopt;
        }
    }

    // Differs from the 1 and 0 of the buttons, so a test can tell that the dialog was closed
    // without either.
    int closedByUser() override { return 7; }

    int initialized = 0;
    std::vector<int> commands;
    std::string accepted;
    // The outer optional is empty until button 100 has been clicked; the inner one is the host's
    // answer, which may itself be empty.
    std::optional<std::optional<int>> innerResult;

  private:
    // Held by reference, so the host must outlive the dialog.
    DialogHost& m_host;
    std::string m_name;
};

} // namespace

TEST(ScriptedDialogHostTest, ScriptPlaysTheUserAndTheDialogsLogicDecides) {
    CallLog log;
    ScriptedDialogHost dialogs(log);
    NameDialog dialog(dialogs, "D_NAME");
    dialogs.queueDialog([](ScriptedDialog& user) {
        user.click(1); // refused: the box is empty
        EXPECT_TRUE(user.isOpen());
        // The limit of 5 set in initialize() applies to typing too, so "Allegro" arrives as
        // "Alleg".
        user.type(101, "Allegro");
        user.click(1);
        user.click(2); // after closing: ignored
    });

    EXPECT_EQ(dialogs.runModal(dialog, Window::Main), 1);
    EXPECT_EQ(dialog.initialized, 1);
    EXPECT_EQ(dialog.accepted, "Alleg");
    // The refused and the accepted click on OK both reached command(); the click on Cancel did
    // not, since the dialog had closed by then.
    EXPECT_EQ(dialog.commands, (std::vector<int>{1, 1}));
}

TEST(ScriptedDialogHostTest, DialogsOpenedFromADialogTakeTheNextQueuedEntries) {
    CallLog log;
    ScriptedDialogHost dialogs(log);
    NameDialog outer(dialogs, "D_OUTER");
    dialogs.queueDialog([](ScriptedDialog& user) {
        user.click(100);
        user.click(2);
    });
    // Queued second, so it answers D_INNER, which opens while the script above is still running.
    dialogs.queueDialogResult(5);

    EXPECT_EQ(dialogs.runModal(outer, Window::Main), 0);
    EXPECT_EQ(outer.innerResult, std::optional<int>(5));
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"runModal D_OUTER", "runModal D_INNER"}));
}

TEST(ScriptedDialogHostTest, UnscriptedOrUnfinishedDialogsAreClosedByTheUser) {
    CallLog log;
    ScriptedDialogHost dialogs(log);
    NameDialog dialog(dialogs, "D_NAME");
    // The script ends with the dialog open, and the second run finds the queue empty. Both runs
    // therefore end in closedByUser().
    dialogs.queueDialog([](ScriptedDialog& user) { user.type(101, "x"); });

    EXPECT_EQ(dialogs.runModal(dialog, Window::Main), 7);
    EXPECT_EQ(dialogs.runModal(dialog, Window::Main), 7);
    EXPECT_EQ(dialog.initialized, 2);
    EXPECT_EQ(log.lines().back(), "runModal D_NAME (unscripted)");
}

TEST(ScriptedDialogHostTest, QueuedResultsSkipTheDialogAndNoneMeansItCannotShow) {
    CallLog log;
    ScriptedDialogHost dialogs(log);
    NameDialog dialog(dialogs, "D_NAME");
    dialogs.queueDialogResult(880);
    dialogs.queueDialogResult(std::nullopt);

    EXPECT_EQ(dialogs.runModal(dialog, Window::Main), 880);
    EXPECT_EQ(dialogs.runModal(dialog, Window::Main), std::nullopt);
    // A queued result replaces the whole run, so not even initialize() is called.
    EXPECT_EQ(dialog.initialized, 0);
}

TEST(ScriptedDialogHostTest, DisabledControlsTakeNoInput) {
    CallLog log;
    ScriptedDialogHost dialogs(log);
    NameDialog dialog(dialogs, "D_NAME");
    dialogs.queueDialog([](ScriptedDialog& user) {
        // A disabled button swallows the click before it reaches command(), which is why the list
        // of commands stays empty.
        user.controls().setEnabled(1, Enabled::No);
        user.type(101, "abc");
        user.click(1);
        EXPECT_TRUE(user.isOpen());
        user.controls().setEnabled(101, Enabled::No);
        // Typing into a disabled box is dropped, and the text typed earlier stays.
        user.type(101, "xyz");
        EXPECT_EQ(user.controls().text(101), "abc");
    });

    EXPECT_EQ(dialogs.runModal(dialog, Window::Main), 7);
    EXPECT_TRUE(dialog.commands.empty());
}

TEST(ScriptedDialogHostTest, ModelessDialogLivesUntilClosedOrDestroyed) {
    CallLog log;
    ScriptedDialogHost dialogs(log);
    NameDialog palette(dialogs, "D_NOTES");
    // Returns with the dialog initialised and still open. The caller owns the window object, and
    // destroying it is what logs "destroy".
    auto window = dialogs.showModeless(palette, Window::Main);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(palette.initialized, 1);

    ScriptedDialog* shown = dialogs.modeless("D_NOTES");
    ASSERT_NE(shown, nullptr);
    // 104 falls to the default case of command(), so the click is recorded and the dialog stays
    // open.
    shown->click(104);
    EXPECT_EQ(palette.commands, (std::vector<int>{104}));
    window->activate();
    // Closing ends the dialog for the host, which no longer finds it by name, but the window
    // object lives on until reset() and can still be asked isOpen().
    shown->closeByUser();
    EXPECT_FALSE(window->isOpen());
    EXPECT_EQ(dialogs.modeless("D_NOTES"), nullptr);

    window.reset();
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"showModeless D_NOTES", "activate D_NOTES",
                                                     "destroy D_NOTES"}));
}

TEST(ScriptedDialogHostTest, ModelessDialogThatCannotShowIsLoggedAndAbsent) {
    CallLog log;
    ScriptedDialogHost dialogs(log);
    NameDialog palette(dialogs, "D_NOTES");
    // Applies to one attempt only: the first call below gives null without initialising the
    // dialog, the second succeeds.
    dialogs.failNextModeless();

    EXPECT_EQ(dialogs.showModeless(palette, Window::Main), nullptr);
    EXPECT_EQ(palette.initialized, 0);
    const auto window = dialogs.showModeless(palette, Window::Main);
    EXPECT_NE(window, nullptr);
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"showModeless D_NOTES (fails)", "showModeless D_NOTES"}));
}

TEST(ScriptedDialogHostTest, DialogsStartWithTheirResourcesTexts) {
    // Reads static 103 when it initialises, as a dialog that fills in a format does.
    class FormatDialog final : public Dialog {
      public:
        explicit FormatDialog(std::string_view name) : m_name(name) {}
        std::string_view resourceName() const override { return m_name; }
        void initialize(DialogControls& controls) override { seen = controls.text(103); }
        std::optional<int> command(DialogControls&, int, Notification) override { return 1; }
        int closedByUser() override { return 2; }
        // A start value no form supplies, so an empty text that was read can be told from a dialog
        // that was never initialised.
        std::string seen = "?";

      private:
        std::string_view m_name;
    };
    CallLog log;
    ScriptedDialogHost dialogs(log);
    // Must come before the dialogs are shown, since they read the text during initialize(). The
    // texts belong to the resource name, so D_OTHER reads an empty string.
    dialogs.setFormTexts("D_FORM", {{103, "connected to %s"}});

    FormatDialog modal("D_FORM");
    static_cast<void>(dialogs.runModal(modal, Window::Main));
    FormatDialog modeless("D_FORM");
    const auto window = dialogs.showModeless(modeless, Window::Main);
    FormatDialog other("D_OTHER");
    static_cast<void>(dialogs.runModal(other, Window::Main));

    EXPECT_EQ(modal.seen, "connected to %s");
    EXPECT_EQ(modeless.seen, "connected to %s");
    EXPECT_EQ(other.seen, "");
}
