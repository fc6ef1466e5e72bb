#pragma once

#include "import/ImportFile.h"

#include <optional>
#include <string>

class ImportWarnings;
class Melody;

/// Reads a compressed MusicXML file (a zip archive whose `META-INF/container.xml` names the
/// score) into the melody, as importFile does a plain one. The archive and the score in it
/// are each read up to 64 MiB and no further, whatever the archive says of their sizes.
[[nodiscard]] std::optional<ImportFailure>
importCompressedMusicXml(const std::string& path, Melody& melody, ImportWarnings& warnings);
