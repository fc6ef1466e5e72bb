#pragma once

#include "app/FormatError.h"
#include "app/OutputOptions.h"
#include "app/ReadOutcome.h"
#include "app/WriteOutcome.h"
#include "platform/ExportOutcome.h"
#include "platform/ProgressHost.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class ImportWarnings;
class Melody;
class Progress;
struct ImportFailure;

/// Writes the melody into the file at `path`, replacing it in one step, telling `progress` how
/// far it is; it may run off the window's thread and touches no window. The picture exports
/// show the first part and so may change which part is current.
using FormatWriter = WriteOutcome (*)(Melody& melody, const std::filesystem::path& path,
                                      const OutputOptions& options, Progress& progress);
/// Reads the file at `path` into the melody, which has no parts yet, and opens it; on failure
/// the melody is left without parts.
using FormatReader = ReadOutcome (*)(const std::filesystem::path& path, Melody& melody);

/// Which of the three programs makes a format on the command line: `sorven` itself, the window
/// program (the formats that paint) or the audio program (the formats that sound).
enum class Maker { Command, WindowProgram, AudioProgram };

/// What the file chooser's name box holds when it opens: nothing, the melody's name, or the
/// melody's name with the format's extension.
enum class SuggestedName { None, Bare, WithExtension };

/// Whether a format's files are read into melodies, by the reader of a program that has it.
enum class Import { No, Yes };

/// How the File menu's command for a format asks for the file and shows its progress.
struct FormatChooser {
    /// The chooser's title, which is the command's name and the progress dialog's title.
    std::string_view title;
    std::string_view filter;
    /// Added to a chosen name without an extension.
    std::string_view addedExtension;
    SuggestedName suggestedName;
    /// The progress dialog's line, before the file's name: "Writing", "Rendering".
    std::string_view activity;
    Cancellable cancellable;
};

/// One file format: its extension (lower case; a file's is compared without case), the program
/// that makes it, the menu's chooser when a command of the File menu writes it, the writer and
/// the reader. A program has the writers it can run: the others are empty and the format is
/// made by its maker.
struct FileFormat {
    std::string_view extension;
    Maker maker;
    std::optional<FormatChooser> chooser;
    FormatWriter write = nullptr;
    FormatReader read = nullptr;
    Import import = Import::No;
};

/// A writer that a program adds to the table, for the format of the extension.
struct FormatWriterFor {
    std::string_view extension;
    FormatWriter write;
};

/// A reader that a program adds to the table, for the format of the extension.
struct FormatReaderFor {
    std::string_view extension;
    FormatReader read;
};

/// Every format, in the order the usage text lists them, with the writers that need neither
/// the window system nor the synthesizer.
[[nodiscard]] std::span<const FileFormat> fileFormats();
/// The table with a program's own writers and readers added to it.
[[nodiscard]] std::vector<FileFormat>
fileFormatsWith(std::span<const FormatWriterFor> writers,
                std::span<const FormatReaderFor> readers = {});
/// The outcome of an import: the failure's message after the file's name, or the warning.
[[nodiscard]] ReadOutcome importOutcome(const std::filesystem::path& path,
                                        const std::optional<ImportFailure>& failure,
                                        const ImportWarnings& warnings);
/// The format of the extension, which the table must hold.
[[nodiscard]] const FileFormat& fileFormat(std::string_view extension);
/// The format that `path`'s extension names; none for an extension the table does not hold.
[[nodiscard]] const FileFormat* fileFormatFor(const std::filesystem::path& path,
                                              std::span<const FileFormat> table);
/// The path's extension in lower case, "" for none.
[[nodiscard]] std::string lowerExtension(const std::filesystem::path& path);

/// An export that reports through an error stream, as the formats that paint do: status 0 is
/// written, any other is a failure whose line is what the export wrote.
[[nodiscard]] WriteOutcome streamOutcome(const std::filesystem::path& path, int status,
                                         std::string errorText);
/// An export of the platform's kind (the WAV export) as a write's outcome: its failure's message
/// already names the file, and the command line puts "sorven: " before it.
[[nodiscard]] WriteOutcome fromExportOutcome(const std::filesystem::path& path,
                                             const ExportOutcome& outcome);
