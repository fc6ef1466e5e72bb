#pragma once

#include "platform/FileError.h"

#include <optional>
#include <string>

class ExportWarnings;
class Melody;

/// The MusicXML export: an uncompressed partwise MusicXML 3.1 file in UTF-8 that notation
/// programs import note for note, with the pitches and times the MIDI export plays.
class MusicXmlExport {
  public:
    /// Writes the whole melody into the file at path, which it replaces in one step: on failure
    /// the file is as it was. What the format cannot hold as the melody has it is counted in
    /// warnings, which the caller shows also when the write succeeds.
    [[nodiscard]] static std::optional<FileError>
    CreateFile(const Melody& melody, const std::string& path, ExportWarnings& warnings);
    /// The file's text.
    [[nodiscard]] static std::string write(const Melody& melody, ExportWarnings& warnings);
};
