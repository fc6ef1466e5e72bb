/*
 * Checks that windowProgramPath answers the file beside the command when one exists there, and
 * otherwise a path under the sibling libexec directory, which need not exist.
 */
#include "app/WindowProgram.h"

#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

TEST(WindowProgramTest, TheOneBesideTheCommandComesFirst) {
    TemporaryDirectory bin;
    bin.write(WindowProgramName, "");
    EXPECT_EQ(windowProgramPath(bin.path()), bin.path() / WindowProgramName);
}

TEST(WindowProgramTest, WithoutOneBesideItIsTheInstalledTreesLibexecOne) {
    TemporaryDirectory prefix;
    EXPECT_EQ(windowProgramPath(prefix.path() / "bin"),
              prefix.path() / "libexec" / "sorven" / WindowProgramName);
}
