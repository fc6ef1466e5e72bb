/*
 * Runs a table of environments through xdgDirectory and compares the path it returns. An absolute
 * value is used with "/sorven" appended, while an unset, empty or relative one falls back to the
 * folder under HOME.
 */
#include "platform/XdgDirectory.h"

#include "EnvironmentGuard.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(XdgDirectoryTest, TheVariableWhenAbsoluteElseTheFolderUnderHome) {
    struct Row {
        const char* name;
        XdgDirectory directory;
        std::optional<std::string> variable;
        std::string expected;
    };
    const Row rows[] = {
        {"state set", XdgDirectory::State, "/s", "/s/sorven"},
        {"state unset", XdgDirectory::State, std::nullopt, "/h/.local/state/sorven"},
        {"state empty", XdgDirectory::State, "", "/h/.local/state/sorven"},
        {"state relative", XdgDirectory::State, "rel", "/h/.local/state/sorven"},
        {"config set", XdgDirectory::Config, "/c", "/c/sorven"},
        {"config unset", XdgDirectory::Config, std::nullopt, "/h/.config/sorven"},
    };
    const EnvironmentGuard home("HOME", "/h");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The variable the row is not about holds "/x", so reading the wrong one would give
        // "/x/sorven" and fail instead of passing by chance.
        const EnvironmentGuard state("XDG_STATE_HOME",
                                     row.directory == XdgDirectory::State ? row.variable : "/x");
        const EnvironmentGuard config("XDG_CONFIG_HOME",
                                      row.directory == XdgDirectory::Config ? row.variable : "/x");
        EXPECT_EQ(xdgDirectory(row.directory).string(), row.expected);
    }
}
