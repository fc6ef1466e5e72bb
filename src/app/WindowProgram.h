#pragma once

#include <filesystem>
#include <ostream>

/// The program beside `sorven` that holds everything that needs the window system: the editor
/// window and the .pdf and .png exports. `sorven` itself needs no Qt, so that its other
/// commands start as fast as the system starts a program.
inline constexpr const char* WindowProgramName = "sorven-gui";
/// The program beside `sorven` that makes the .wav export: the synthesizer's library and the
/// many it loads stay out of every other command's start.
inline constexpr const char* AudioProgramName = "sorven-audio";

/// Where the program `name` of a `sorven` in `commandDirectory` lies: beside it, as the build
/// puts it, or else in the installed tree's libexec/sorven, which keeps it off the user's PATH.
[[nodiscard]] std::filesystem::path helperProgramPath(const std::filesystem::path& commandDirectory,
                                                      const char* name);
[[nodiscard]] inline std::filesystem::path
windowProgramPath(const std::filesystem::path& commandDirectory) {
    return helperProgramPath(commandDirectory, WindowProgramName);
}

/// Runs the program `name` in place of this process with the same arguments. Returns only
/// when it cannot be started, with the reason on `err`; the answer is then the exit status.
[[nodiscard]] int runHelperProgram(const char* name, char** argv, std::ostream& err);
[[nodiscard]] inline int runWindowProgram(char** argv, std::ostream& err) {
    return runHelperProgram(WindowProgramName, argv, err);
}
