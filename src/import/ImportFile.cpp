/*
 * Turns the bytes of a MusicXML or MIDI file into a melody in two stages: a reader fills an
 * ImportedScore, and layOut sets that score into the melody. importFile reads the bytes under the
 * format's size limit and hands them to the importer for that format. Both importers share layOut,
 * which opens the melody on success and empties and closes it on failure. Failures travel up as
 * optionals, where an empty one means success, and the reasons gain their full sentence here.
 */
#include "import/ImportFile.h"

#include "import/ImportBounds.h"
#include "import/ImportLayout.h"
#include "import/ImportWarnings.h"
#include "import/ImportedScore.h"
#include "import/MidiFileReader.h"
#include "import/MusicXmlReader.h"
#include "model/Melody.h"
#include "platform/FileAccess.h"

#include <vector>

namespace {

ImportFailure notMidi(const std::string& reason) {
    return {"The file is not a valid MIDI file: " + reason + "."};
}

/// Lays the score out into the melody, or leaves the melody closed and without parts.
std::optional<std::string> layOut(const ImportedScore& score, Melody& melody,
                                  ImportWarnings& warnings) {
    // A melody that already holds something when the layout gives up is emptied here, so callers
    // need no cleanup of their own.
    if (auto failure = layOutImport(score, melody, warnings)) {
        melody.clearParts();
        melody.setMelodyOpen(false);
        return failure;
    }
    melody.setMelodyOpen(true);
    return std::nullopt;
}

} // namespace

ImportFailure notMusicXml(const std::string& reason) {
    return {"The file is not a valid MusicXML file: " + reason + "."};
}

std::optional<ImportFailure> readImportedBytes(const std::string& path, std::size_t limit,
                                               std::vector<std::uint8_t>& bytes) {
    // Overflow::Refuse makes an oversized file a failure rather than a shortened read, so a reader
    // is not handed half a file.
    const std::optional<ReadFailure> failure = readFile(path, limit, Overflow::Refuse, bytes);
    if (!failure)
        return std::nullopt;
    switch (failure->kind) {
    case ReadFailure::Kind::System:
        return ImportFailure{.message = failure->error.reason(), .systemError = failure->error};
    case ReadFailure::Kind::NotARegularFile:
        return ImportFailure{"It is not a regular file."};
    case ReadFailure::Kind::TooLarge:
        break;
    }
    // The shift turns bytes into MiB, so 16 << 20 prints as 16; a limit that is not a whole number
    // of MiB would be rounded down in the message.
    return ImportFailure{"The file is larger than the " + std::to_string(limit >> 20) +
                         " MiB that are read."};
}

std::optional<ImportFailure> importMusicXmlText(std::string_view text, Melody& melody,
                                                ImportWarnings& warnings) {
    ImportedScore score;
    if (auto failure = readMusicXml(text, score, warnings))
        return notMusicXml(*failure);
    // A score that parses but cannot be laid out is reported with the same opening words as one
    // that does not parse.
    if (auto failure = layOut(score, melody, warnings))
        return notMusicXml(*failure);
    return std::nullopt;
}

std::optional<ImportFailure> importMidiBytes(std::span<const std::uint8_t> bytes, Melody& melody,
                                             ImportWarnings& warnings) {
    ImportedScore score;
    if (auto failure = readMidiFile(bytes, score, warnings))
        return notMidi(*failure);
    if (auto failure = layOut(score, melody, warnings))
        return notMidi(*failure);
    return std::nullopt;
}

std::optional<ImportFailure> importFile(const std::string& path, ImportFormat format,
                                        Melody& melody, ImportWarnings& warnings) {
    const std::size_t limit =
        format == ImportFormat::Midi ? ImportBounds::MaxMidiSize : ImportBounds::MaxMusicXmlSize;
    std::vector<std::uint8_t> bytes;
    if (auto failure = readImportedBytes(path, limit, bytes))
        return failure;
    switch (format) {
    case ImportFormat::MusicXml:
        // The view borrows `bytes`, which lives until importFile returns.
        return importMusicXmlText(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), melody,
            warnings);
    case ImportFormat::Midi:
        return importMidiBytes(bytes, melody, warnings);
    }
    return std::nullopt;
}
