#pragma once

#include <string_view>

/// `bench_app --first-paint FILE` starts the editor on FILE in this process and reports when
/// its edit window has first been painted.
inline constexpr std::string_view firstPaintOption = "--first-paint";

/// Starts the editor as `sorven FILE` does and runs it until the first paint of the edit
/// window is done. Prints three times in seconds, counted from just before the application
/// was made: when it was made (main window included), when that paint began and when it had
/// ended; then ends the process at once, as closing the editor is not part of starting it.
[[noreturn]] void runToFirstPaint(int argc, char** argv, const char* file);
