#pragma once

#include <string>

struct CommandOutput {
    /// The exit status, or -1 when the command did not exit normally.
    int status;
    std::string text;
};

/// Runs a command through the shell and returns its exit status and standard output.
CommandOutput runCommand(const std::string& command);
/// The text in single quotes for the shell; the paths of the tests hold no quote.
std::string quoted(const std::string& text);
/// The command line of the notation program `program` with `arguments`, run without a display
/// and with its settings under `home`, a scratch directory the caller made, so that a test
/// touches neither the user's settings nor another run's; standard error joins the output.
std::string offscreenProgram(const std::string& program, const std::string& home,
                             const std::string& arguments);
