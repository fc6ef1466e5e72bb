/*
 * Checks that choosers for opening and saving draw their answers from one shared queue, in the
 * order they are called, and log title, filter and suggested name.
 */
#include "platform/testing/ScriptedFileHost.h"

#include "platform/testing/CallLog.h"

#include <gtest/gtest.h>

TEST(ScriptedFileHostTest, FileChoosersAnswerInOrderThenCancel) {
    CallLog log;
    ScriptedFileHost files(log);
    files.queueFile("/home/user/tune.SRN");
    // A queued nullopt is a scripted cancel. The third call also cancels, but because the queue is
    // empty, which the log marks as "(unscripted)".
    files.queueFile(std::nullopt);

    EXPECT_EQ(files.chooseFileToOpen({.title = "Open", .filter = "*.SRN"}), "/home/user/tune.SRN");
    EXPECT_EQ(files.chooseFileToSave({.title = "Save As", .filter = "*.SRN"}), std::nullopt);
    EXPECT_EQ(files.chooseFileToSave({.title = "Create MIDI", .filter = "*.mid", .name = "tune"}),
              std::nullopt);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "chooseFileToOpen \"Open\" \"*.SRN\" \"\"",
                               "chooseFileToSave \"Save As\" \"*.SRN\" \"\"",
                               "chooseFileToSave \"Create MIDI\" \"*.mid\" \"tune\" (unscripted)",
                           }));
}
