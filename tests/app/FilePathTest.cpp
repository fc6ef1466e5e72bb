/*
 * Checks from one table of paths that the base name drops folders and the last extension, and that
 * the default extension goes only onto names without one.
 */
#include "app/FilePath.h"

#include <gtest/gtest.h>

#include <string>

TEST(FilePathTest, BaseNameAndDefaultExtension) {
    struct Row {
        std::string path;
        std::string baseName;
        std::string withScoreExtension;
    };
    // A dot in a folder is no extension: /scores.d/tune still gets .SRN.
    const Row rows[] = {
        {"/home/user/tune.SRN", "tune", "/home/user/tune.SRN"},
        {"tune", "tune", "tune.SRN"},
        {"/scores.d/tune", "tune", "/scores.d/tune.SRN"},
        {"tune.srn", "tune", "tune.srn"},
        {"tune.mid", "tune", "tune.mid"},
        {"a.b.SRN", "a.b", "a.b.SRN"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(baseName(row.path), row.baseName);
        EXPECT_EQ(withDefaultExtension(row.path, ".SRN"), row.withScoreExtension);
    }
}
