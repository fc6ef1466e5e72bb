#include "app/CommandLine.h"

#include "app/MelodyJson.h"
#include "app/RecoveryStore.h"
#include "app/ScoreFile.h"
#include "model/Melody.h"
#include "platform/FileError.h"
#include "platform/Progress.h"
#include "platform/SystemProcesses.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::string_view invalidFileMessage = "The file is not a valid SORVEN file.";

/// Whether the input is of a format that another program reads, which then runs the command.
bool readElsewhere(const std::filesystem::path& input, std::span<const FileFormat> formats) {
    const FileFormat* format = fileFormatFor(input, formats);
    return format != nullptr && format->import == Import::Yes && format->read == nullptr;
}

/// Reads the input into `melody`: a file of a format that `formats` has a reader for, any
/// other as a score file. On failure the reason, after the file's name, is on `err` and the
/// status is the answer; what an imported file held that the melody cannot is a warning there.
std::optional<int> load(const std::filesystem::path& path, std::span<const FileFormat> formats,
                        Melody& melody, std::ostream& err) {
    if (const FileFormat* format = fileFormatFor(path, formats);
        format != nullptr && format->import == Import::Yes && format->read != nullptr) {
        const ReadOutcome outcome = format->read(path, melody);
        if (outcome.error) {
            err << "sorven: " << path.native() << ": " << outcome.error->reason << "\n";
            return ExitStatus::InvalidFile;
        }
        if (!outcome.warning.empty())
            err << "sorven: warning: " << path.native() << ": " << outcome.warning << "\n";
        return std::nullopt;
    }
    const std::optional<ScoreReadFailure> failure = readScoreFile(path.string(), melody);
    if (!failure)
        return std::nullopt;
    err << "sorven: " << path.native() << ": ";
    if (!failure->systemError)
        err << invalidFileMessage << "\n";
    else if (failure->systemError->errorNumber == ENOENT)
        err << "File does not exist.\n";
    else
        err << failure->systemError->reason() << "\n";
    return ExitStatus::InvalidFile;
}

/// Runs one step of a command that reads or writes `file`, ending it with a message that
/// names the file when memory runs out. This is the one place where the command line catches
/// an exception of the standard library: its containers report an allocation that fails only
/// by throwing std::bad_alloc, and a melody or an export that a small damaged file blows up
/// can ask for more than the system gives. Whatever the step had written to a file is given
/// up as the exception unwinds it (the atomic write's temporary goes), so the previous file
/// stays whole. The message is written without allocating.
template <typename Step>
int guardingMemory(const std::filesystem::path& file, std::ostream& err, Step step) {
    try {
        return step();
    } catch (const std::bad_alloc&) {
        err << "sorven: " << file.native() << ": " << std::strerror(ENOMEM) << "\n";
        return ExitStatus::InvalidFile;
    }
}

/// Writes the melody in the format and tells how it went: the failure's line, or what the
/// file could not hold; the file is made all the same then.
int writeOutput(const FileFormat& format, Melody& melody, const std::filesystem::path& path,
                const OutputOptions& options, std::ostream& err) {
    NoProgress unwatched;
    const WriteOutcome outcome = format.write(melody, path, options, unwatched);
    switch (outcome.kind) {
    case WriteOutcome::Kind::Written:
        if (!outcome.warning.empty())
            err << "sorven: warning: " << path.string() << ": " << outcome.warning << "\n";
        return ExitStatus::Success;
    case WriteOutcome::Kind::Cancelled:
        return ExitStatus::InvalidFile;
    case WriteOutcome::Kind::Failed:
        err << outcome.error.commandLineText() << "\n";
        return outcome.error.exitStatus;
    }
    return ExitStatus::InvalidFile;
}

/// A listing that did not reach standard output is a failure, not a success: on a full disk
/// behind a redirection the stream only finds out when it is flushed.
int reportedOutput(int status, std::ostream& out, std::ostream& err) {
    // A failed status is passed on unflushed, as its reason is already on `err`. The flush also
    // reports an earlier failed write, since the stream keeps its error state.
    if (status != ExitStatus::Success || out.flush())
        return status;
    // A stream can fail without setting errno, so EIO stands in to give the message a reason.
    const FileError error{"standard output", errno != 0 ? errno : EIO};
    err << error.text() << "\n";
    return ExitStatus::InvalidFile;
}

int usageError(std::ostream& err) {
    printUsage(err);
    return ExitStatus::Usage;
}

/// Lists the recovery files, asking nothing and changing nothing: what the editor would offer
/// at its next start, and what belongs to editors still running.
int listRecovery(std::ostream& out) {
    const RecoveryStore store(RecoveryStore::defaultDirectory());
    const SystemProcesses processes;
    const std::vector<RecoveryListing> listings = store.list();
    if (listings.empty()) {
        out << "No melody is kept for recovery in " << store.directory().string() << ".\n";
        return ExitStatus::Success;
    }
    for (const RecoveryListing& listing : listings) {
        const RecoveryRecord& record = listing.record;
        out << store.melodyPath(record.id).string() << "\n    ";
        switch (listing.files) {
        case RecoveryFiles::Whole:
            out << (record.originalPath.empty() ? std::string("an untitled melody")
                                                : record.originalPath)
                << ", kept at " << recoveryTimeText(record.time) << " by process "
                << record.processId
                << (processes.isRunning(record.processId) ? ", still running" : ", ended") << "\n";
            break;
        case RecoveryFiles::RecordDamaged:
            out << "damaged: its record cannot be read\n";
            break;
        case RecoveryFiles::NoMelody:
            out << "no melody written yet, by process " << record.processId << "\n";
            break;
        }
    }
    return ExitStatus::Success;
}

/// None when another program reads the input.
std::optional<int> dump(const std::filesystem::path& input, std::span<const FileFormat> formats,
                        std::ostream& out, std::ostream& err) {
    if (readElsewhere(input, formats))
        return std::nullopt;
    return guardingMemory(input, err, [&] {
        Melody melody;
        if (const std::optional<int> failure = load(input, formats, melody, err))
            return *failure;
        writeMelodyJson(melody, out);
        return ExitStatus::Success;
    });
}

std::optional<int> convert(const std::filesystem::path& output, const std::filesystem::path& input,
                           const OutputOptions& options, std::span<const FileFormat> formats,
                           std::ostream& err) {
    const FileFormat* format = fileFormatFor(output, formats);
    if (!format) {
        err << "sorven: cannot make \"" << output.string() << "\": unknown output format\n";
        return usageError(err);
    }
    if (options.printed == PrintedParts::Score && format->extension != ".pdf") {
        err << "sorven: --score prints a .pdf only\n";
        return usageError(err);
    }
    if (format->write == nullptr || readElsewhere(input, formats))
        return std::nullopt;
    Melody melody;
    const int loaded = guardingMemory(input, err, [&] {
        return load(input, formats, melody, err).value_or(ExitStatus::Success);
    });
    if (loaded != ExitStatus::Success)
        return loaded;
    return guardingMemory(output, err,
                          [&] { return writeOutput(*format, melody, output, options, err); });
}

/// The options of `-o` wherever they stand after it, leaving the output and the input in
/// `files`; none when an option is unknown or its value is missing or out of range.
std::optional<OutputOptions> outputOptions(std::span<const std::string_view> arguments,
                                           std::vector<std::string_view>& files,
                                           std::ostream& err) {
    OutputOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--scale") {
            const std::string_view value = hasValue ? arguments[++i] : std::string_view();
            if (value.size() != 1 || value[0] < '1' || value[0] > '4') {
                err << "sorven: --scale takes 1, 2, 3 or 4\n";
                return std::nullopt;
            }
            options.scale = value[0] - '0';
        } else if (argument == "--score") {
            options.printed = PrintedParts::Score;
        } else if (argument == "--soundfont") {
            if (!hasValue) {
                err << "sorven: --soundfont takes a file\n";
                return std::nullopt;
            }
            options.soundFont = std::filesystem::path(arguments[++i]);
        } else {
            files.push_back(argument);
        }
    }
    return options;
}

/// The extensions of the formats that `listed` keeps, in the table's order, between commas.
template <typename Listed> void listExtensions(std::ostream& out, Listed listed) {
    std::string_view separator;
    for (const FileFormat& format : fileFormats()) {
        if (!listed(format))
            continue;
        out << separator << format.extension;
        separator = ", ";
    }
}

} // namespace

// Accepts at most one sound font and one file, in either order; no arguments at all give a result
// with neither set. A second --soundfont, or one without a value, falls through to the test for a
// leading dash and is refused, as is a second file.
std::optional<EditorArguments> editorArguments(std::span<const std::string_view> arguments) {
    EditorArguments editor;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--soundfont" && i + 1 < arguments.size() && !editor.soundFont)
            editor.soundFont = std::filesystem::path(arguments[++i]);
        else if (!arguments[i].starts_with('-') && !editor.file)
            editor.file = std::string(arguments[i]);
        else
            return std::nullopt;
    }
    return editor;
}

const FileFormat* requestedOutputFormat(std::span<const std::string_view> arguments,
                                        std::span<const FileFormat> formats) {
    if (arguments.empty() || arguments[0] != "-o")
        return nullptr;
    std::vector<std::string_view> files;
    std::ostringstream ignored;
    if (!outputOptions(arguments.subspan(1), files, ignored) || files.size() != 2)
        return nullptr;
    return fileFormatFor(files[0], formats);
}

void printUsage(std::ostream& out) {
    out << "Usage: sorven [--soundfont FILE] [IN]\n"
           "                                  edit a melody, playing through the sound font\n"
           "       sorven --dump IN           print the melody as JSON\n"
           "       sorven -o OUT [--scale N] [--score] [--soundfont FILE] IN\n"
           "                                  convert IN to ";
    listExtensions(out, [](const FileFormat&) { return true; });
    out << "\n"
           "         IN                       a score file (.SRN), or a file to import:\n"
           "                                  ";
    listExtensions(out, [](const FileFormat& format) { return format.import == Import::Yes; });
    out << "\n"
           "         --scale N                a .png of N (1 to 4) pixels to each pixel of the "
           "view;\n"
           "                                  the other formats ignore it\n"
           "         --score                  a .pdf of the full score, all parts together in\n"
           "                                  systems, instead of each part on its own pages\n"
           "         --soundfont FILE         the sound font of .wav (else $SORVEN_SOUNDFONT,\n"
           "                                  else /usr/share/sounds/sf2/FluidR3_GM.sf2)\n"
           "       sorven --recover           list the melodies kept for recovery, which the\n"
           "                                  editor offers when it starts\n"
           "       sorven --help | --version\n";
}

std::optional<int> runCommandLine(std::span<const std::string_view> arguments,
                                  std::span<const FileFormat> formats, std::ostream& out,
                                  std::ostream& err) {
    if (arguments.empty())
        return std::nullopt;
    const std::string_view command = arguments[0];
    if (command == "--help" && arguments.size() == 1) {
        printUsage(out);
        return reportedOutput(ExitStatus::Success, out, err);
    }
    if (command == "--version" && arguments.size() == 1) {
        out << "sorven " << SORVEN_VERSION << "\n";
        return reportedOutput(ExitStatus::Success, out, err);
    }
    if (command == "--recover" && arguments.size() == 1)
        return reportedOutput(listRecovery(out), out, err);
    if (command == "--dump" && arguments.size() == 2) {
        const std::optional<int> status = dump(arguments[1], formats, out, err);
        if (!status)
            return std::nullopt;
        return reportedOutput(*status, out, err);
    }
    if (command == "-o") {
        std::vector<std::string_view> files;
        const std::optional<OutputOptions> options =
            outputOptions(arguments.subspan(1), files, err);
        if (!options)
            return usageError(err);
        if (files.size() == 2)
            return convert(files[0], files[1], *options, formats, err);
    }
    if (editorArguments(arguments))
        return std::nullopt;
    return usageError(err);
}
