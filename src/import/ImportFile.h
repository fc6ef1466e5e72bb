#pragma once

#include "platform/FileError.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class ImportWarnings;
class Melody;

/// Why a file could not be imported: the system's refusal to read it, or the sentence that
/// follows the file's name ("The file is not a valid MIDI file: a track is cut short.").
struct ImportFailure {
    std::string message;
    std::optional<FileError> systemError{};
};

enum class ImportFormat { MusicXml, Midi };

/// Reads the file at `path` in the format into the melody, which has no parts yet, and opens
/// it; what the melody cannot hold is counted in `warnings`. On failure the melody is left
/// without parts and closed: nothing is half made.
[[nodiscard]] std::optional<ImportFailure> importFile(const std::string& path, ImportFormat format,
                                                      Melody& melody, ImportWarnings& warnings);
/// The same from the text of a MusicXML file (a compressed file's score, once unpacked).
[[nodiscard]] std::optional<ImportFailure> importMusicXmlText(std::string_view text, Melody& melody,
                                                              ImportWarnings& warnings);
[[nodiscard]] std::optional<ImportFailure>
importMidiBytes(std::span<const std::uint8_t> bytes, Melody& melody, ImportWarnings& warnings);
/// Reads the whole file at `path` into `bytes`, refusing one larger than `limit` unread.
[[nodiscard]] std::optional<ImportFailure>
readImportedBytes(const std::string& path, std::size_t limit, std::vector<std::uint8_t>& bytes);
/// The message for a MusicXML file that is not one, for the reason given.
[[nodiscard]] ImportFailure notMusicXml(const std::string& reason);
