#pragma once

#include "app/FileFormat.h"

#include <filesystem>

class Melody;
class Progress;

/// `sorven -o OUT.wav`: the melody rendered through the sound font of `--soundfont`, of
/// $SORVEN_SOUNDFONT or Debian's. Needs no sound device.
[[nodiscard]] WriteOutcome writeWav(Melody& melody, const std::filesystem::path& path,
                                    const OutputOptions& options, Progress& progress);
