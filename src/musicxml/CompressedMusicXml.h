#pragma once

#include "platform/FileError.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class ExportWarnings;
class Melody;

/// Compressed MusicXML: a zip archive holding the score, a `META-INF/container.xml` that names
/// it, and the `mimetype` that tells the format, written with libzip.
class CompressedMusicXml {
  public:
    /// Takes the score's text piece by piece; answers false to stop.
    using Sink = std::function<bool(std::string_view)>;
    /// Hands the whole score's text to the sink it is given.
    using Score = std::function<void(const Sink&)>;

    /// Replaces the file at path with the archive of the score in one step, as every export
    /// does: on failure the file is as it was. The text waits in an unnamed temporary file,
    /// not in memory, until it is compressed.
    [[nodiscard]] static std::optional<FileError> CreateFile(const std::string& path,
                                                             const Score& score);
    /// The melody's MusicXML export in the archive; what the format cannot hold is counted in
    /// warnings, as the plain export counts it.
    [[nodiscard]] static std::optional<FileError>
    CreateFile(const Melody& melody, const std::string& path, ExportWarnings& warnings);
};
