#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

class Melody;

/// The exit statuses of the command line.
struct ExitStatus {
    static constexpr int Success = 0;
    /// The input is not a valid score file (or cannot be read), or the output cannot be written.
    static constexpr int InvalidFile = 1;
    static constexpr int Usage = 2;
};

/// The options of `-o`: `--scale N` (1 to 4) for the picture exports, `--soundfont FILE` for
/// the ones that sound.
struct OutputOptions {
    int scale = 1;
    std::optional<std::filesystem::path> soundFont;
};

/// What `-o` can make, chosen by the output file's extension (compared without case). The
/// conversion writes the melody, read and open, to the path and answers the exit status, with
/// the reason for a failure on `err`; a format without one is made by another program.
struct OutputFormat {
    std::string_view extension;
    int (*convert)(Melody& melody, const std::filesystem::path& path, const OutputOptions& options,
                   std::ostream& err);
};

/// The formats that need no window system: ".srn", a re-save, and ".mid", the MIDI export.
[[nodiscard]] std::span<const OutputFormat> basicOutputFormats();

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
/// without a conversion here.
[[nodiscard]] std::optional<int> runCommandLine(std::span<const std::string_view> arguments,
                                                std::span<const OutputFormat> formats,
                                                std::ostream& out, std::ostream& err);

/// The extension, in lower case, of the output that an `-o` command with valid options asks
/// for ("" for any other command): which program makes it, when this one does not.
[[nodiscard]] std::string requestedOutputExtension(std::span<const std::string_view> arguments);

void printUsage(std::ostream& out);
