#include "app/CommandLine.h"

#include "app/MelodyJson.h"
#include "app/ScoreFile.h"
#include "midi/TMidi.h"
#include "model/ByteBuffer.h"
#include "model/Melody.h"
#include "musicxml/ExportWarnings.h"
#include "musicxml/MusicXmlExport.h"
#include "platform/AtomicFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <string>

namespace {

constexpr std::string_view invalidFileMessage = "The file is not a valid SORVEN file.";

/// Reads a score file into `melody`; on failure the reason is on `err` and the status is the
/// answer.
std::optional<int> load(const std::filesystem::path& path, Melody& melody, std::ostream& err) {
    const std::optional<ScoreReadFailure> failure = readScoreFile(path.string(), melody);
    if (!failure)
        return std::nullopt;
    if (!failure->systemError)
        err << invalidFileMessage << "\n";
    else if (failure->systemError->errorNumber == ENOENT)
        err << "File does not exist.\n";
    else
        err << failure->systemError->text() << "\n";
    return ExitStatus::InvalidFile;
}

int saveScoreFile(Melody& melody, const std::filesystem::path& path, std::ostream& err) {
    ByteBuffer buffer;
    melody.write(buffer);
    if (const std::optional<FileError> error = writeFileAtomically(path.string(), buffer.bytes())) {
        err << error->text() << "\n";
        return ExitStatus::InvalidFile;
    }
    return ExitStatus::Success;
}

/// The MIDI export ends with the statuses of its own failures: 255 when the file cannot be
/// opened, 1 for the others.
int exportMidi(Melody& melody, const std::filesystem::path& path, std::ostream& err) {
    const std::optional<MidiError> error = TMidi::CreateFile(melody, path.string());
    if (!error)
        return ExitStatus::Success;
    err << error->text() << "\n";
    return error->exitStatus();
}

/// What the format could not hold is told in one line; the file is made all the same.
int exportMusicXml(Melody& melody, const std::filesystem::path& path, std::ostream& err) {
    ExportWarnings warnings;
    if (const std::optional<FileError> error =
            MusicXmlExport::CreateFile(melody, path.string(), warnings)) {
        err << error->text() << "\n";
        return ExitStatus::InvalidFile;
    }
    if (!warnings.empty())
        err << "sorven: warning: " << path.string() << ": " << warnings.summary() << "\n";
    return ExitStatus::Success;
}

constexpr std::array basicFormats{
    OutputFormat{".srn", &saveScoreFile},
    OutputFormat{".mid", &exportMidi},
    OutputFormat{".musicxml", &exportMusicXml},
    OutputFormat{".xml", &exportMusicXml},
};

const OutputFormat* outputFormatFor(const std::filesystem::path& path,
                                    std::span<const OutputFormat> formats) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto found = std::find_if(formats.begin(), formats.end(), [&](const OutputFormat& f) {
        return f.extension == extension;
    });
    return found == formats.end() ? nullptr : &*found;
}

/// A listing that did not reach standard output is a failure, not a success: on a full disk
/// behind a redirection the stream only finds out when it is flushed.
int reportedOutput(int status, std::ostream& out, std::ostream& err) {
    if (status != ExitStatus::Success || out.flush())
        return status;
    const FileError error{"standard output", errno != 0 ? errno : EIO};
    err << error.text() << "\n";
    return ExitStatus::InvalidFile;
}

int usageError(std::ostream& err) {
    printUsage(err);
    return ExitStatus::Usage;
}

int dump(const std::filesystem::path& input, std::ostream& out, std::ostream& err) {
    Melody melody;
    if (const std::optional<int> failure = load(input, melody, err))
        return *failure;
    writeMelodyJson(melody, out);
    return ExitStatus::Success;
}

std::optional<int> convert(const std::filesystem::path& output, const std::filesystem::path& input,
                           std::span<const OutputFormat> formats, std::ostream& err) {
    const OutputFormat* format = outputFormatFor(output, formats);
    if (!format) {
        err << "sorven: cannot make \"" << output.string() << "\": unknown output format\n";
        return usageError(err);
    }
    if (format->convert == nullptr)
        return std::nullopt;
    Melody melody;
    if (const std::optional<int> failure = load(input, melody, err))
        return *failure;
    return format->convert(melody, output, err);
}

} // namespace

void printUsage(std::ostream& out) {
    out << "Usage: sorven [FILE.SRN]          edit a melody\n"
           "       sorven --dump IN.SRN       print the melody as JSON\n"
           "       sorven -o OUT IN.SRN       convert IN to .srn, .mid, .musicxml, .xml, .png, "
           ".pdf\n"
           "       sorven --help | --version\n";
}

std::span<const OutputFormat> basicOutputFormats() {
    return basicFormats;
}

std::optional<int> runCommandLine(std::span<const std::string_view> arguments,
                                  std::span<const OutputFormat> formats, std::ostream& out,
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
    if (command == "--dump" && arguments.size() == 2)
        return reportedOutput(dump(arguments[1], out, err), out, err);
    if (command == "-o" && arguments.size() == 3)
        return convert(arguments[1], arguments[2], formats, err);
    if (!command.starts_with('-') && arguments.size() == 1)
        return std::nullopt;
    return usageError(err);
}
