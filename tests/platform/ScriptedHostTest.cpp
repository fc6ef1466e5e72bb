/*
 * Checks the host that bundles the scripted parts for messages, dialogs, files, cursors, windows
 * and the clipboard. The parts write to one log, so a test can verify the order of calls across
 * them, such as a beep before a file chooser.
 */
#include "platform/testing/ScriptedHost.h"

#include <gtest/gtest.h>

#include <array>

TEST(ScriptedHostTest, EveryGroupLogsIntoOneSequenceInTheOrderOfTheCalls) {
    ScriptedHost host;
    const std::array<std::uint8_t, 2> block{1, 2};

    host.windows().setTitle(Window::Main, "SORVEN");
    host.messages().beep();
    static_cast<void>(host.files().chooseFileToOpen({.title = "Open", .filter = "*.SRN"}));
    host.clipboard().setData(blockClipboardFormat, block);
    static_cast<void>(host.cursors().setCursor(nullptr));
    // Adds a line of the test's own to the same sequence.
    host.note("processMessages");

    EXPECT_EQ(host.log(), (std::vector<std::string>{
                              "setTitle Main \"SORVEN\"",
                              "beep",
                              "chooseFileToOpen \"Open\" \"*.SRN\" \"\" (unscripted)",
                              "setData 0x0200 2",
                              "setCursor none",
                              "processMessages",
                          }));
    host.clearLog();
    EXPECT_TRUE(host.log().empty());
}

TEST(ScriptedHostTest, StandsInForEachGroupWithItsPart) {
    ScriptedHost host;
    // Comparing addresses shows that code given only the interface reaches the very part a test
    // scripts and inspects, not a second object with its own state.
    EXPECT_EQ(&static_cast<MessageHost&>(host), &host.messages());
    EXPECT_EQ(&static_cast<DialogHost&>(host), &host.dialogs());
    EXPECT_EQ(&static_cast<FileHost&>(host), &host.files());
    EXPECT_EQ(&static_cast<CursorHost&>(host), &host.cursors());
    EXPECT_EQ(&static_cast<WindowHost&>(host), &host.windows());
    EXPECT_EQ(&static_cast<ClipboardHost&>(host), &host.clipboard());
}
