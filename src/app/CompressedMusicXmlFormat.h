#pragma once

#include "app/OutputOptions.h"
#include "app/ReadOutcome.h"
#include "app/WriteOutcome.h"

#include <filesystem>

class Melody;
class Progress;

/// The writer of ".mxl", compressed MusicXML, for the window program's command line and the
/// editor's Export MusicXML when the chosen name ends in ".mxl". It lives apart from the table
/// of `sorven`'s own writers because its zip library is linked only where it is used.
[[nodiscard]] WriteOutcome writeCompressedMusicXml(Melody& melody,
                                                   const std::filesystem::path& path,
                                                   const OutputOptions& options,
                                                   Progress& progress);

/// The reader of ".mxl", for the programs that link the zip library.
[[nodiscard]] ReadOutcome readCompressedMusicXml(const std::filesystem::path& path, Melody& melody);
