#pragma once

#include "platform/FileError.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class ExportWarnings;
class Melody;

/// The MusicXML export: a partwise MusicXML 3.1 file in UTF-8 that notation programs import
/// note for note, with the times and pitches of the one walk of the melody that the MIDI export
/// plays: 96 divisions to the quarter note, as the MIDI file counts its ticks.
class MusicXmlExport {
  public:
    /// Takes the file's text piece by piece, in order; answers false to stop the export.
    using Sink = std::function<bool(std::string_view)>;

    /// Writes the whole melody into the file at path, which it replaces in one step: on failure
    /// the file is as it was. The text is streamed into the file, whatever its extension;
    /// CompressedMusicXml writes the zip archive of ".mxl".
    /// What the format cannot hold as the melody has it is counted in warnings, which the
    /// caller shows also when the write succeeds.
    [[nodiscard]] static std::optional<FileError>
    CreateFile(const Melody& melody, const std::string& path, ExportWarnings& warnings);
    /// The file's text.
    [[nodiscard]] static std::string write(const Melody& melody, ExportWarnings& warnings);
    /// The file's text into sink, measure by measure, so that memory holds a few measures of
    /// it; stops early when sink answers false.
    static void write(const Melody& melody, ExportWarnings& warnings, const Sink& sink);
};
