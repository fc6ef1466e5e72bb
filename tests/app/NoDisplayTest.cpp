#include "ShellCommand.h"
#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

const std::string fixture = SORVEN_SCORE_TEST_DATA "/every-kind.SRN";

/// An X display number that no server on this machine has: the test runs beside the end-to-end
/// runs and their servers.
std::string displayWithoutAServer() {
    for (int number = 4711;; ++number) {
        const std::string name = std::to_string(number);
        if (!std::filesystem::exists(std::filesystem::path("/tmp/.X11-unix") / ("X" + name)))
            return ":" + name;
    }
}

/// Runs sorven with `arguments` on the window system that DISPLAY names, `display` (unset when
/// empty), as a desktop session would start it: no platform is asked for.
CommandOutput runWithDisplay(const std::string& display, const std::string& arguments) {
    const std::string environment =
        "env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE " +
        (display.empty() ? std::string("-u DISPLAY") : "DISPLAY=" + quoted(display));
    return runCommand(environment + " " + quoted(SORVEN_EXECUTABLE) + " " + arguments +
                      " 2>&1 >/dev/null");
}

} // namespace

TEST(NoDisplayTest, TheEditorEndsWithOneLineThatNamesTheDisplay) {
    const std::string display = displayWithoutAServer();
    struct Case {
        const char* name;
        std::string display;
        std::string arguments;
        std::string text;
    };
    const std::string advice = "; use -o to convert without a window\n";
    const Case cases[] = {
        {"a display without a server", display, "",
         "sorven: cannot open the display \"" + display + "\"" + advice},
        {"with a file to open", display, quoted(fixture),
         "sorven: cannot open the display \"" + display + "\"" + advice},
        {"no display at all", "", "", "sorven: cannot open a display: DISPLAY is not set" + advice},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const CommandOutput output = runWithDisplay(row.display, row.arguments);
        EXPECT_EQ(output.status, 1);
        EXPECT_EQ(output.text, row.text);
    }
}

// The exports that paint run on the toolkit's offscreen platform: they need no display.
TEST(NoDisplayTest, ThePaintingExportsNeedNoDisplay) {
    const TemporaryDirectory directory;
    struct Case {
        const char* name;
        std::string display;
        std::string file;
        std::string magic;
    };
    const Case cases[] = {
        {"PDF, no display", "", "x.pdf", "%PDF"},
        {"PNG, no display", "", "x.png", "\x89PNG"},
        {"PDF, a display without a server", displayWithoutAServer(), "y.pdf", "%PDF"},
        {"PNG, a display without a server", displayWithoutAServer(), "y.png", "\x89PNG"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const std::string path = directory / row.file;
        const CommandOutput output =
            runWithDisplay(row.display, "-o " + quoted(path) + " " + quoted(fixture));
        EXPECT_EQ(output.status, 0);
        EXPECT_EQ(output.text, "");
        std::ifstream written(path, std::ios::binary);
        std::string start(row.magic.size(), '\0');
        written.read(start.data(), std::streamsize(start.size()));
        EXPECT_EQ(start, row.magic);
    }
}
