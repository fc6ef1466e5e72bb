#include "app/CommandLine.h"

#include "app/MelodyJson.h"
#include "midi/TMidi.h"
#include "model/ByteBuffer.h"
#include "model/ByteCursor.h"
#include "model/Melody.h"
#include "symbols/SymbolRecords.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::string_view invalidFileMessage = "The file is not a valid SORVEN file.";

std::string systemReason() {
    return std::strerror(errno);
}

/// Closes a C stream when it goes out of scope.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

/// The whole file, or nothing after reporting why it cannot be read.
std::optional<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& path,
                                                       std::ostream& err) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        err << "File does not exist.\n";
        return std::nullopt;
    }
    const File file(std::fopen(path.c_str(), "rb"));
    std::vector<std::uint8_t> bytes;
    std::array<std::uint8_t, 65536> chunk{};
    while (file) {
        const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), file.get());
        bytes.insert(bytes.end(), chunk.begin(),
                     chunk.begin() + static_cast<std::ptrdiff_t>(count));
        if (count < chunk.size())
            break;
    }
    if (!file || std::ferror(file.get())) {
        err << path.string() << ": " << systemReason() << "\n";
        return std::nullopt;
    }
    return bytes;
}

/// Reads a score file into `melody`; on failure the reason is on `err` and the status is the
/// answer.
std::optional<int> load(const std::filesystem::path& path, Melody& melody, std::ostream& err) {
    const std::optional<std::vector<std::uint8_t>> bytes = readWholeFile(path, err);
    if (!bytes)
        return ExitStatus::InvalidFile;
    ByteCursor in(*bytes);
    const ReadResult result = melody.read(in, RecordSymbolReader(), [&err, &melody] {
        err << invalidFileMessage << "\n";
        melody.clearParts();
    });
    if (result == ReadResult::Failure)
        return ExitStatus::InvalidFile;
    return std::nullopt;
}

int saveScoreFile(const Melody& melody, const std::filesystem::path& path, std::ostream& err) {
    ByteBuffer buffer;
    melody.write(buffer);
    File file(std::fopen(path.c_str(), "wb"));
    const bool written =
        file && std::fwrite(buffer.bytes().data(), 1, buffer.size(), file.get()) == buffer.size();
    if (!written || std::fclose(file.release()) != 0) {
        err << path.string() << ": " << systemReason() << "\n";
        return ExitStatus::InvalidFile;
    }
    return ExitStatus::Success;
}

/// The MIDI export ends with the statuses of its own failures: 255 when the file cannot be
/// opened, 1 for the others.
int exportMidi(const Melody& melody, const std::filesystem::path& path, std::ostream& err) {
    const std::optional<MidiError> error = TMidi::CreateFile(melody, path.string());
    if (!error)
        return ExitStatus::Success;
    err << error->text() << "\n";
    return error->exitStatus();
}

/// What `-o` can make, chosen by the output file's extension (compared without case).
struct OutputFormat {
    std::string_view extension;
    int (*convert)(const Melody& melody, const std::filesystem::path& path, std::ostream& err);
};

constexpr std::array outputFormats{
    OutputFormat{".srn", &saveScoreFile},
    OutputFormat{".mid", &exportMidi},
};

const OutputFormat* outputFormatFor(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto found =
        std::find_if(outputFormats.begin(), outputFormats.end(),
                     [&](const OutputFormat& f) { return f.extension == extension; });
    return found == outputFormats.end() ? nullptr : &*found;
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

int convert(const std::filesystem::path& output, const std::filesystem::path& input,
            std::ostream& err) {
    const OutputFormat* format = outputFormatFor(output);
    if (!format) {
        err << "sorven: cannot make \"" << output.string() << "\": unknown output format\n";
        return usageError(err);
    }
    Melody melody;
    if (const std::optional<int> failure = load(input, melody, err))
        return *failure;
    return format->convert(melody, output, err);
}

} // namespace

void printUsage(std::ostream& out) {
    out << "Usage: sorven [FILE.SRN]          edit a melody\n"
           "       sorven --dump IN.SRN       print the melody as JSON\n"
           "       sorven -o OUT.srn IN.SRN   read IN and write it to OUT\n"
           "       sorven --help | --version\n";
}

std::optional<int> runCommandLine(std::span<const std::string_view> arguments, std::ostream& out,
                                  std::ostream& err) {
    if (arguments.empty())
        return std::nullopt;
    const std::string_view command = arguments[0];
    if (command == "--help" && arguments.size() == 1) {
        printUsage(out);
        return ExitStatus::Success;
    }
    if (command == "--version" && arguments.size() == 1) {
        out << "sorven " << SORVEN_VERSION << "\n";
        return ExitStatus::Success;
    }
    if (command == "--dump" && arguments.size() == 2)
        return dump(arguments[1], out, err);
    if (command == "-o" && arguments.size() == 3)
        return convert(arguments[1], arguments[2], err);
    if (!command.starts_with('-') && arguments.size() == 1)
        return std::nullopt;
    return usageError(err);
}
