/*
 * Checks that the recent files survive in an INI file below the XDG configuration directory. The
 * variable is redirected to a temporary directory before the first settings object is made, and
 * later objects read back what earlier ones stored.
 */
#include "platform/qt/QtSettings.h"

#include "app/RecentFiles.h"
#include "platform/XdgDirectory.h"

#include "EnvironmentGuard.h"
#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

TEST(QtSettingsTest, TheRecentFilesAreKeptInAPlainFileAcrossARestart) {
    TemporaryDirectory config;
    const EnvironmentGuard scratch("XDG_CONFIG_HOME", config.path().string());
    const std::vector<std::string> files{"/music/b\xc3\xa9.SRN", "/music/a, b.SRN"};
    {
        QtSettings settings(xdgDirectory(XdgDirectory::Config));
        RecentFiles recent(settings);
        // The last one added comes first, so adding in reverse order makes files[1] File2.
        recent.add(files[1]);
        recent.add(files[0]);
    }
    const std::filesystem::path ini = config.path() / "sorven" / "sorven.ini";
    const std::string text = fileText(ini);
    EXPECT_NE(text.find("[RecentFiles]"), std::string::npos) << text;
    EXPECT_NE(text.find("File2=\"/music/a, b.SRN\""), std::string::npos) << text;

    QtSettings settings(xdgDirectory(XdgDirectory::Config));
    EXPECT_EQ(RecentFiles(settings).files(), files);
    settings.remove("RecentFiles/File1");
    EXPECT_EQ(settings.value("RecentFiles/File1"), std::nullopt);
    // Removing File1 at this level moves nothing up: File2 keeps its key, as a fresh settings
    // object sees.
    EXPECT_EQ(QtSettings(xdgDirectory(XdgDirectory::Config)).value("RecentFiles/File2"), files[1]);
}
