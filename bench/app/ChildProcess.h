#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// How a program run by `runChild` went: its standard output and the wall time from just
/// before it was started until it had ended.
struct ChildRun {
    bool exitedCleanly = false;
    double seconds = 0;
    std::string output;
};

/// Runs the program with the arguments and the environment of this process, its standard
/// error dropped, and waits for it to end.
[[nodiscard]] ChildRun runChild(const std::filesystem::path& program,
                                const std::vector<std::string>& arguments);

/// The directory of the running benchmark, where the build puts `sorven` too.
[[nodiscard]] std::filesystem::path programDirectory();
