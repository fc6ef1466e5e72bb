/*
 * Holds the table of file formats, one row per extension, and the adapters that give the score,
 * MIDI and MusicXML code one common writer and reader signature. A program copies the table with
 * fileFormatsWith to fill in the writers and readers it can run, then finds a row by a path's
 * extension and calls through its function pointers. Whatever way an export or import reports
 * failure, be it a system error, a MIDI error, a status with stream text or a platform outcome, it
 * is turned here into a WriteOutcome or ReadOutcome. The shared table is constant, so additions go
 * only into the copy.
 */
#include "app/FileFormat.h"

#include "import/ImportFile.h"
#include "import/ImportWarnings.h"
#include "midi/TMidi.h"
#include "model/ByteBuffer.h"
#include "model/Melody.h"
#include "musicxml/ExportWarnings.h"
#include "musicxml/MusicXmlExport.h"
#include "platform/AtomicFile.h"
#include "platform/FileError.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cctype>
#include <cerrno>

namespace {

/// The MIDI export's fixed message without the line breaks around some of them.
std::string midiHeadline(const MidiError& error) {
    std::string message = error.message();
    // The empty test comes first because back() and front() are undefined on an empty string; a
    // message of nothing but line breaks ends up empty.
    while (!message.empty() && message.back() == '\n')
        message.pop_back();
    while (!message.empty() && message.front() == '\n')
        message.erase(message.begin());
    return message;
}

// The melody is serialized completely into memory before the file is touched, so the disk sees a
// single write of finished bytes. The options and the progress are ignored: they are there only to
// fit the FormatWriter signature.
WriteOutcome writeScore(Melody& melody, const std::filesystem::path& path, const OutputOptions&,
                        Progress&) {
    ByteBuffer buffer;
    melody.write(buffer);
    if (const std::optional<FileError> error = writeFileAtomically(path.string(), buffer.bytes()))
        return WriteOutcome::failed(fileFailure(path.string(), *error));
    return WriteOutcome::written();
}

/// The MIDI export keeps the words and the statuses of its own failures: 255 when the file
/// cannot be opened, 1 for the others.
WriteOutcome writeMidi(Melody& melody, const std::filesystem::path& path, const OutputOptions&,
                       Progress&) {
    const std::optional<MidiError> error = TMidi::CreateFile(melody, path.string());
    if (!error)
        return WriteOutcome::written();
    // Carries the MIDI error's own line and headline beside the plain reason, so whoever reports
    // it can use the MIDI wording instead of composing a message from file and reason.
    return WriteOutcome::failed({.file = path.string(),
                                 .reason = error->reason,
                                 .exitStatus = error->exitStatus(),
                                 .ownLine = error->text(),
                                 .ownHeadline = midiHeadline(*error)});
}

WriteOutcome writeMusicXml(Melody& melody, const std::filesystem::path& path, const OutputOptions&,
                           Progress&) {
    ExportWarnings warnings;
    if (const std::optional<FileError> error =
            MusicXmlExport::CreateFile(melody, path.string(), warnings))
        return WriteOutcome::failed(fileFailure(path.string(), *error));
    // An export can succeed and still have something to tell: the summary travels with a written
    // outcome, and an empty string stands for no warnings.
    return WriteOutcome::written(warnings.empty() ? std::string() : warnings.summary());
}

ReadOutcome readMusicXml(const std::filesystem::path& path, Melody& melody) {
    ImportWarnings warnings;
    const auto failure = importFile(path.string(), ImportFormat::MusicXml, melody, warnings);
    return importOutcome(path, failure, warnings);
}

ReadOutcome readMidi(const std::filesystem::path& path, Melody& melody) {
    ImportWarnings warnings;
    const auto failure = importFile(path.string(), ImportFormat::Midi, melody, warnings);
    return importOutcome(path, failure, warnings);
}

// Saving suggests no name, unlike the exports below, which start from the melody's name.
constexpr FormatChooser scoreChooser{.title = "Save As",
                                     .filter = "*.SRN",
                                     .addedExtension = ".SRN",
                                     .suggestedName = SuggestedName::None,
                                     .activity = "Writing",
                                     .cancellable = Cancellable::No};
// The MIDI export cannot stop halfway; the window repaints all the same while it runs.
constexpr FormatChooser midiChooser{.title = "Create MIDI",
                                    .filter = "*.mid",
                                    .addedExtension = ".MID",
                                    .suggestedName = SuggestedName::Bare,
                                    .activity = "Writing",
                                    .cancellable = Cancellable::No};
// The filter lists two extensions but a bare name gets the uncompressed one: "song" becomes
// "song.musicxml".
constexpr FormatChooser musicXmlChooser{.title = "Export MusicXML",
                                        .filter = "*.musicxml *.mxl",
                                        .addedExtension = ".musicxml",
                                        .suggestedName = SuggestedName::Bare,
                                        .activity = "Writing",
                                        .cancellable = Cancellable::No};
// The only chooser here that allows cancelling, and the only one whose suggested name already
// carries the extension.
constexpr FormatChooser wavChooser{.title = "Create WAV",
                                   .filter = "*.wav",
                                   .addedExtension = ".wav",
                                   .suggestedName = SuggestedName::WithExtension,
                                   .activity = "Rendering",
                                   .cancellable = Cancellable::Yes};

// Rows are aggregates, so trailing fields left out take their defaults: a null writer, a null
// reader and Import::No. The .mxl row is marked Import::Yes with a null reader, so that flag alone
// does not mean `read` can be called. Two rows may share functions, as .musicxml and .xml do.
const std::array formats{
    FileFormat{".srn", Maker::Command, scoreChooser, &writeScore},
    FileFormat{".mid", Maker::Command, midiChooser, &writeMidi, &readMidi, Import::Yes},
    FileFormat{".musicxml", Maker::Command, musicXmlChooser, &writeMusicXml, &readMusicXml,
               Import::Yes},
    FileFormat{".xml", Maker::Command, std::nullopt, &writeMusicXml, &readMusicXml, Import::Yes},
    // Compressed MusicXML's zip library would slow every start of `sorven`.
    FileFormat{".mxl", Maker::WindowProgram, std::nullopt, nullptr, nullptr, Import::Yes},
    FileFormat{".png", Maker::WindowProgram, std::nullopt},
    FileFormat{".pdf", Maker::WindowProgram, std::nullopt},
    FileFormat{".wav", Maker::AudioProgram, wavChooser},
};

} // namespace

std::span<const FileFormat> fileFormats() {
    return formats;
}

std::vector<FileFormat> fileFormatsWith(std::span<const FormatWriterFor> writers,
                                        std::span<const FormatReaderFor> readers) {
    std::vector<FileFormat> table(formats.begin(), formats.end());
    // The iterator it returns stays valid because the table is never resized after the copy. The
    // match is exact, so callers must pass the lower-case extension with its dot: ".png" finds a
    // row, ".PNG" does not.
    auto rowOf = [&](std::string_view extension) {
        const auto row = std::find_if(table.begin(), table.end(), [&](const FileFormat& format) {
            return format.extension == extension;
        });
        assert(row != table.end() && "a format the table does not hold");
        return row;
    };
    // An entry replaces whatever the row held, including a built-in writer, and with two entries
    // for one extension the last wins.
    for (const FormatWriterFor& writer : writers)
        rowOf(writer.extension)->write = writer.write;
    for (const FormatReaderFor& reader : readers)
        rowOf(reader.extension)->read = reader.read;
    return table;
}

ReadOutcome importOutcome(const std::filesystem::path& path,
                          const std::optional<ImportFailure>& failure,
                          const ImportWarnings& warnings) {
    // Must precede the general failure case, which would otherwise answer a missing file with the
    // reader's own message. Failures without a system error, which have no error number to look
    // at, fall through to that case.
    if (failure && failure->systemError && failure->systemError->errorNumber == ENOENT)
        return {.error = FormatError{.file = path.string(), .reason = "File does not exist."}};
    if (failure)
        return {.error = FormatError{.file = path.string(), .reason = failure->message}};
    return {.warning = warnings.summary()};
}

// Looks only in the shared table, so the row lacks any writer or reader a program added to its
// copy. The reference stays valid for the life of the program.
const FileFormat& fileFormat(std::string_view extension) {
    const auto row = std::find_if(formats.begin(), formats.end(), [&](const FileFormat& format) {
        return format.extension == extension;
    });
    assert(row != formats.end() && "a format the table does not hold");
    return *row;
}

// Only the last extension counts: "Song.v2.MID" gives ".mid". A file named just ".mid" gives "",
// since a leading dot starts a name, not an extension.
std::string lowerExtension(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char above 127 can be.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

// The pointer leads into the caller's table and must not outlive it, which matters for a vector
// made by fileFormatsWith.
const FileFormat* fileFormatFor(const std::filesystem::path& path,
                                std::span<const FileFormat> table) {
    const std::string extension = lowerExtension(path);
    const auto found = std::find_if(table.begin(), table.end(),
                                    [&](const FileFormat& f) { return f.extension == extension; });
    return found == table.end() ? nullptr : &*found;
}

WriteOutcome streamOutcome(const std::filesystem::path& path, int status, std::string errorText) {
    if (status == ExitStatus::Success)
        return WriteOutcome::written();
    // Strips the line ends an error stream leaves, so "disk full\n" is kept as "disk full". The
    // text is a by-value copy, and the same trimmed form serves as both reason and own line.
    while (!errorText.empty() && errorText.back() == '\n')
        errorText.pop_back();
    return WriteOutcome::failed(
        {.file = path.string(), .reason = errorText, .exitStatus = status, .ownLine = errorText});
}

WriteOutcome fromExportOutcome(const std::filesystem::path& path, const ExportOutcome& outcome) {
    switch (outcome.kind) {
    case ExportOutcome::Kind::Written:
        return WriteOutcome::written();
    case ExportOutcome::Kind::Cancelled:
        return WriteOutcome::cancelled();
    case ExportOutcome::Kind::Failed:
        return WriteOutcome::failed({.file = path.string(),
                                     .reason = outcome.message,
                                     .ownLine = "sorven: " + outcome.message});
    }
    // Reached only if `kind` holds none of the enumerators; it still answers with a failure, so an
    // unknown outcome never passes for a written file.
    return WriteOutcome::failed({.file = path.string(), .reason = outcome.message});
}
