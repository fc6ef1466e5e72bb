#include "app/qt/App.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

/// The value of `key` in the desktop entry's main group; empty when it has none.
std::string entryValue(const std::string& key) {
    std::ifstream entry(SORVEN_DESKTOP_ENTRY);
    for (std::string line; std::getline(entry, line);) {
        if (line.starts_with(key + "="))
            return line.substr(key.size() + 1);
    }
    return {};
}

} // namespace

// The desktop finds the launcher of a window by the entry's file name (Wayland's application
// id) or by the window's class, which Qt takes from the application name (X).
TEST(AppNamesTest, TheApplicationGivesTheNamesOfItsDesktopEntry) {
    App::nameApplication();
    EXPECT_EQ(QGuiApplication::desktopFileName().toStdString(),
              std::filesystem::path(SORVEN_DESKTOP_ENTRY).stem().string());
    EXPECT_EQ(QGuiApplication::applicationName().toStdString(), entryValue("StartupWMClass"));
    EXPECT_FALSE(entryValue("StartupWMClass").empty());
}

TEST(AppNamesTest, TheLineWithoutADisplayNamesIt) {
    struct Case {
        const char* name;
        const char* display;
        std::string text;
    };
    const std::string advice = "; use -o to convert without a window\n";
    const Case cases[] = {
        {"a display", ":0", "sorven: cannot open the display \":0\"" + advice},
        {"a remote one", "host:10.0", "sorven: cannot open the display \"host:10.0\"" + advice},
        {"empty", "", "sorven: cannot open a display: DISPLAY is not set" + advice},
        {"unset", nullptr, "sorven: cannot open a display: DISPLAY is not set" + advice},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(App::noDisplayMessage(row.display), row.text);
    }
}
