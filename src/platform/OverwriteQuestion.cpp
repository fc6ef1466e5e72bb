/*
 * Settles whether a file may be written to a path, asking the user only when the new-file test
 * does not pass.
 */
#include "platform/OverwriteQuestion.h"

#include "platform/FileAccess.h"
#include "platform/MessageHost.h"

WriteConsent askBeforeReplacing(MessageHost& messages, const std::string& path) {
    if (testNewFile(path) == NewFileTest::Passed)
        return WriteConsent::Given;
    const Answer answer = messages.messageBox({.owner = Window::Main,
                                               .text = "File already exists. Overwrite?",
                                               .caption = "Warning",
                                               .icon = Icon::Information,
                                               .buttons = Buttons::YesNoCancel});
    // No, Cancel and any other answer all withhold consent, so the caller cannot tell No from
    // Cancel.
    return answer == Answer::Yes ? WriteConsent::Given : WriteConsent::Withheld;
}
