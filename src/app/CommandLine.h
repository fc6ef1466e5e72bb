#pragma once

#include "app/ExitStatus.h"
#include "app/FileFormat.h"
#include "app/OutputOptions.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

class Melody;

/// What the editor window is asked for: the score file to open, and the sound font to play.
struct EditorArguments {
    std::optional<std::string> file;
    std::optional<std::filesystem::path> soundFont;
};

/// The editor's arguments, at most one score file and `--soundfont FILE`, in any order; none
/// when the arguments ask for something else.
[[nodiscard]] std::optional<EditorArguments>
editorArguments(std::span<const std::string_view> arguments);

/// Runs the command-line forms of `sorven` (`--dump`, `-o` into one of `formats`, `--help`,
/// `--version`), given the arguments after the program name. Answers the exit status, or
/// nothing when the arguments ask for the editor window (see editorArguments) or for a format
/// without a writer in `formats`, which its maker then makes.
[[nodiscard]] std::optional<int> runCommandLine(std::span<const std::string_view> arguments,
                                                std::span<const FileFormat> formats,
                                                std::ostream& out, std::ostream& err);

/// The format of the output that an `-o` command with valid options asks for; none for any
/// other command and for an extension that `formats` does not hold. Its maker tells which
/// program makes it, when this one does not.
[[nodiscard]] const FileFormat* requestedOutputFormat(std::span<const std::string_view> arguments,
                                                      std::span<const FileFormat> formats);

void printUsage(std::ostream& out);
