#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string_view>

/// The exit statuses of the command line.
struct ExitStatus {
    static constexpr int Success = 0;
    /// The input is not a valid score file (or cannot be read), or the output cannot be written.
    static constexpr int InvalidFile = 1;
    static constexpr int Usage = 2;
};

/// Runs the command-line forms of `sorven` (`--dump`, `-o`, `--help`, `--version`), given the
/// arguments after the program name. Answers the exit status, or nothing when the arguments
/// ask for the editor window: none at all, or a single score file to open.
[[nodiscard]] std::optional<int> runCommandLine(std::span<const std::string_view> arguments,
                                                std::ostream& out, std::ostream& err);

void printUsage(std::ostream& out);
