/*
 * Checks that questions use up queued answers in order, and that each box shown is kept, both as a
 * log line and as the full message.
 */
#include "platform/testing/ScriptedMessageHost.h"

#include "platform/testing/CallLog.h"

#include <gtest/gtest.h>

namespace {

Message question(std::string text) {
    return {.owner = Window::Main, .text = std::move(text), .buttons = Buttons::YesNoCancel};
}

} // namespace

TEST(ScriptedMessageHostTest, QuestionsTakeQueuedAnswersInOrderAndOkBoxesTakeNone) {
    CallLog log;
    ScriptedMessageHost messages(log);
    messages.queueAnswer(Answer::No);
    messages.queueAnswer(Answer::Yes);

    // With only an OK button there is nothing to decide, so the queued No stays for the first
    // question.
    EXPECT_EQ(messages.messageBox({.text = "Saved."}), Answer::Ok);
    EXPECT_EQ(messages.messageBox(question("first")), Answer::No);
    EXPECT_EQ(messages.messageBox(question("second")), Answer::Yes);
    // Both answers are used up, so the question is cancelled and its line marked.
    EXPECT_EQ(messages.messageBox(question("third")), Answer::Cancel);

    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "messageBox \"Saved.\"",
                               "messageBox \"first\"",
                               "messageBox \"second\"",
                               "messageBox \"third\" (unscripted)",
                           }));
    ASSERT_EQ(messages.shownMessages().size(), 4u);
    EXPECT_EQ(messages.shownMessages()[1], question("first"));
}
