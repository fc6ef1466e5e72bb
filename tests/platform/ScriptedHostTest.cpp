#include "platform/testing/ScriptedHost.h"

#include "platform/Dialog.h"
#include "platform/DialogControls.h"
#include "platform/ModelessWindow.h"

#include <gtest/gtest.h>

#include <array>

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

    std::optional<int> command(DialogControls& controls, int id, Notification) override {
        commands.push_back(id);
        switch (id) {
        case 1:
            accepted = controls.text(101);
            return accepted.empty() ? std::nullopt : std::optional<int>(1);
        case 2:
            return 0;
        case 100: {
            NameDialog inner(m_host, "D_INNER");
            innerResult = m_host.runModal(inner, Window::CurrentDialog);
            return std::nullopt;
        }
        default:
            return std::nullopt;
        }
    }

    int closedByUser() override { return 7; }

    int initialized = 0;
    std::vector<int> commands;
    std::string accepted;
    std::optional<std::optional<int>> innerResult;

  private:
    DialogHost& m_host;
    std::string m_name;
};

Message question(std::string text) {
    return {.owner = Window::Main, .text = std::move(text), .buttons = Buttons::YesNoCancel};
}

} // namespace

TEST(ScriptedHostTest, QuestionsTakeQueuedAnswersInOrderAndOkBoxesTakeNone) {
    ScriptedHost host;
    host.queueAnswer(Answer::No);
    host.queueAnswer(Answer::Yes);

    EXPECT_EQ(host.messageBox({.text = "Saved."}), Answer::Ok);
    EXPECT_EQ(host.messageBox(question("first")), Answer::No);
    EXPECT_EQ(host.messageBox(question("second")), Answer::Yes);
    EXPECT_EQ(host.messageBox(question("third")), Answer::Cancel);

    EXPECT_EQ(host.log(), (std::vector<std::string>{
                              "messageBox \"Saved.\"",
                              "messageBox \"first\"",
                              "messageBox \"second\"",
                              "messageBox \"third\" (unscripted)",
                          }));
    ASSERT_EQ(host.shownMessages().size(), 4u);
    EXPECT_EQ(host.shownMessages()[1], question("first"));
}

TEST(ScriptedHostTest, ScriptPlaysTheUserAndTheDialogsLogicDecides) {
    ScriptedHost host;
    NameDialog dialog(host, "D_NAME");
    host.queueDialog([](ScriptedDialog& user) {
        user.click(1); // refused: the box is empty
        EXPECT_TRUE(user.isOpen());
        user.type(101, "Allegro");
        user.click(1);
        user.click(2); // after closing: ignored
    });

    EXPECT_EQ(host.runModal(dialog, Window::Main), 1);
    EXPECT_EQ(dialog.initialized, 1);
    EXPECT_EQ(dialog.accepted, "Alleg");
    EXPECT_EQ(dialog.commands, (std::vector<int>{1, 1}));
}

TEST(ScriptedHostTest, DialogsOpenedFromADialogTakeTheNextQueuedEntries) {
    ScriptedHost host;
    NameDialog outer(host, "D_OUTER");
    host.queueDialog([](ScriptedDialog& user) {
        user.click(100);
        user.click(2);
    });
    host.queueDialogResult(5);

    EXPECT_EQ(host.runModal(outer, Window::Main), 0);
    EXPECT_EQ(outer.innerResult, std::optional<int>(5));
    EXPECT_EQ(host.log(), (std::vector<std::string>{"runModal D_OUTER", "runModal D_INNER"}));
}

TEST(ScriptedHostTest, UnscriptedOrUnfinishedDialogsAreClosedByTheUser) {
    ScriptedHost host;
    NameDialog dialog(host, "D_NAME");
    host.queueDialog([](ScriptedDialog& user) { user.type(101, "x"); });

    EXPECT_EQ(host.runModal(dialog, Window::Main), 7);
    EXPECT_EQ(host.runModal(dialog, Window::Main), 7);
    EXPECT_EQ(dialog.initialized, 2);
    EXPECT_EQ(host.log().back(), "runModal D_NAME (unscripted)");
}

TEST(ScriptedHostTest, QueuedResultsSkipTheDialogAndNoneMeansItCannotShow) {
    ScriptedHost host;
    NameDialog dialog(host, "D_NAME");
    host.queueDialogResult(880);
    host.queueDialogResult(std::nullopt);

    EXPECT_EQ(host.runModal(dialog, Window::Main), 880);
    EXPECT_EQ(host.runModal(dialog, Window::Main), std::nullopt);
    EXPECT_EQ(dialog.initialized, 0);
}

TEST(ScriptedHostTest, DisabledControlsTakeNoInput) {
    ScriptedHost host;
    NameDialog dialog(host, "D_NAME");
    host.queueDialog([](ScriptedDialog& user) {
        user.controls().setEnabled(1, Enabled::No);
        user.type(101, "abc");
        user.click(1);
        EXPECT_TRUE(user.isOpen());
        user.controls().setEnabled(101, Enabled::No);
        user.type(101, "xyz");
        EXPECT_EQ(user.controls().text(101), "abc");
    });

    EXPECT_EQ(host.runModal(dialog, Window::Main), 7);
    EXPECT_TRUE(dialog.commands.empty());
}

TEST(ScriptedHostTest, FileChoosersAnswerInOrderThenCancel) {
    ScriptedHost host;
    host.queueFile("/home/user/tune.SRN");
    host.queueFile(std::nullopt);

    EXPECT_EQ(host.chooseFileToOpen({.title = "Open", .filter = "*.SRN"}), "/home/user/tune.SRN");
    EXPECT_EQ(host.chooseFileToSave({.title = "Save As", .filter = "*.SRN"}), std::nullopt);
    EXPECT_EQ(host.chooseFileToSave({.title = "Create MIDI", .filter = "*.mid", .name = "tune"}),
              std::nullopt);
    EXPECT_EQ(host.log(), (std::vector<std::string>{
                              "chooseFileToOpen \"Open\" \"*.SRN\" \"\"",
                              "chooseFileToSave \"Save As\" \"*.SRN\" \"\"",
                              "chooseFileToSave \"Create MIDI\" \"*.mid\" \"tune\" (unscripted)",
                          }));
}

TEST(ScriptedHostTest, ClipboardKeepsOnlyTheLastBlock) {
    ScriptedHost host;
    const std::array<std::uint8_t, 3> first{1, 2, 3};
    const std::array<std::uint8_t, 1> second{9};

    host.setData(blockClipboardFormat, first);
    EXPECT_EQ(host.data(blockClipboardFormat), (std::vector<std::uint8_t>{1, 2, 3}));
    host.setData(0x0201, second);
    EXPECT_EQ(host.data(blockClipboardFormat), std::nullopt);
    EXPECT_EQ(host.data(0x0201), (std::vector<std::uint8_t>{9}));
    EXPECT_EQ(host.log().front(), "setData 0x0200 3");
}

TEST(ScriptedHostTest, ModelessDialogLivesUntilClosedOrDestroyed) {
    ScriptedHost host;
    NameDialog palette(host, "D_NOTES");
    auto window = host.showModeless(palette, Window::Main);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(palette.initialized, 1);

    ScriptedDialog* shown = host.modeless("D_NOTES");
    ASSERT_NE(shown, nullptr);
    shown->click(104);
    EXPECT_EQ(palette.commands, (std::vector<int>{104}));
    window->activate();
    shown->closeByUser();
    EXPECT_FALSE(window->isOpen());
    EXPECT_EQ(host.modeless("D_NOTES"), nullptr);

    window.reset();
    EXPECT_EQ(host.log(), (std::vector<std::string>{"showModeless D_NOTES", "activate D_NOTES",
                                                    "destroy D_NOTES"}));
}

TEST(ScriptedHostTest, ModelessDialogThatCannotShowIsLoggedAndAbsent) {
    ScriptedHost host;
    NameDialog palette(host, "D_NOTES");
    host.failNextModeless();

    EXPECT_EQ(host.showModeless(palette, Window::Main), nullptr);
    EXPECT_EQ(palette.initialized, 0);
    const auto window = host.showModeless(palette, Window::Main);
    EXPECT_NE(window, nullptr);
    EXPECT_EQ(host.log(),
              (std::vector<std::string>{"showModeless D_NOTES (fails)", "showModeless D_NOTES"}));
}

TEST(ScriptedHostTest, DialogsStartWithTheirResourcesTexts) {
    // Reads static 103 when it initialises, as a dialog that fills in a format does.
    class FormatDialog final : public Dialog {
      public:
        explicit FormatDialog(std::string_view name) : m_name(name) {}
        std::string_view resourceName() const override { return m_name; }
        void initialize(DialogControls& controls) override { seen = controls.text(103); }
        std::optional<int> command(DialogControls&, int, Notification) override { return 1; }
        int closedByUser() override { return 2; }
        std::string seen = "?";

      private:
        std::string_view m_name;
    };
    ScriptedHost host;
    host.setFormTexts("D_FORM", {{103, "connected to %s"}});

    FormatDialog modal("D_FORM");
    static_cast<void>(host.runModal(modal, Window::Main));
    FormatDialog modeless("D_FORM");
    const auto window = host.showModeless(modeless, Window::Main);
    FormatDialog other("D_OTHER");
    static_cast<void>(host.runModal(other, Window::Main));

    EXPECT_EQ(modal.seen, "connected to %s");
    EXPECT_EQ(modeless.seen, "connected to %s");
    EXPECT_EQ(other.seen, "");
}

TEST(ScriptedHostTest, SetCursorAnswersTheCursorItReplaces) {
    ScriptedHost host;
    const Cursor& hourglass = host.systemCursor(SystemCursor::Hourglass);

    EXPECT_EQ(host.setCursor(&hourglass), nullptr);
    EXPECT_EQ(host.setCursor(nullptr), &hourglass);
    EXPECT_EQ(host.log(), (std::vector<std::string>{"setCursor Hourglass", "setCursor none"}));
}

TEST(ScriptedHostTest, CursorsFromMasksNeedMasksOfTheirSize) {
    ScriptedHost host;
    CursorMasks masks{.width = 16,
                      .height = 2,
                      .hotX = 2,
                      .hotY = 2,
                      .andMask = std::vector<std::uint8_t>(4, 0xFF),
                      .xorMask = std::vector<std::uint8_t>(4, 0x00)};
    const auto cursor = host.createCursor(masks);
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(static_cast<const ScriptedCursor&>(*cursor).masks, masks);

    masks.xorMask.pop_back();
    EXPECT_EQ(host.createCursor(masks), nullptr);
}

TEST(ScriptedHostTest, NamedCursorsAreThoseOfTheArtwork) {
    ScriptedHost host;
    const Cursor* pencil = host.namedCursor("C_PENCIL");
    ASSERT_NE(pencil, nullptr);
    EXPECT_EQ(host.namedCursor("C_PENCIL"), pencil);
    EXPECT_EQ(ScriptedHost::cursorName(pencil), "C_PENCIL");
    EXPECT_EQ(host.namedCursor("C_NO_SUCH_CURSOR"), nullptr);
}

TEST(ScriptedHostTest, ScrollPositionFollowsAShrinkingRange) {
    ScriptedHost host;
    host.setScrollRange(Window::Edit, {11, 32});
    host.setScrollPosition(Window::Edit, {10, 30});
    host.setScrollRange(Window::Edit, {11, 20});

    EXPECT_EQ(host.scrollPosition(Window::Edit), (ScrollUnits{10, 20}));
}
