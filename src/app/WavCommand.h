#pragma once

#include "app/CommandLine.h"

#include <filesystem>
#include <ostream>

class Melody;

/// `sorven -o OUT.wav`: the melody rendered through the sound font of `--soundfont`, of
/// $SORVEN_SOUNDFONT or Debian's. Needs no sound device. Answers the exit status, with the
/// reason for a failure on `err`.
[[nodiscard]] int convertToWav(Melody& melody, const std::filesystem::path& path,
                               const OutputOptions& options, std::ostream& err);
