/*
 * Pins down how a MidiError becomes a message and a process exit status. The kind picks the
 * wording around the reason and the status, and the table covers each variation as one row.
 */
#include "midi/MidiError.h"

#include <gtest/gtest.h>

TEST(MidiErrorTest, TextAndExitStatusFollowTheKind) {
    struct Row {
        const char* name;
        MidiError error;
        const char* text;
        int exitStatus;
    };
    // Failing to open gives 255, the other kinds here 1. An empty reason also drops the colon
    // before it, and a third field goes between the prefix and the reason.
    const Row rows[] = {
        {"cannot open",
         {MidiErrorKind::CannotOpenFile, "Permission denied"},
         "TMidi::CreateFile : unable to open file\nPermission denied",
         255},
        {"write error",
         {MidiErrorKind::Writing, "No space left on device"},
         "error writing: No space left on device",
         1},
        {"write error without reason", {MidiErrorKind::Writing, ""}, "error writing", 1},
        {"write error of a file",
         {MidiErrorKind::Writing, "No space left on device", "out.mid"},
         "error writing: out.mid: No space left on device",
         1},
        {"unknown kind",
         {MidiErrorKind::UnknownSymbolKind, "a symbol reported MIDI kind 8"},
         "\nMidiplay error\na symbol reported MIDI kind 8",
         1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.error.text(), row.text);
        EXPECT_EQ(row.error.exitStatus(), row.exitStatus);
    }
}
