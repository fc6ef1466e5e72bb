#pragma once

#include <filesystem>
#include <optional>
#include <string>

class Melody;

/// Renders the melody offline, without a sound device, through the sound font into a WAV file
/// of 44.1 kHz 16-bit stereo that lasts until the release of its last note has ended. The
/// file is made in memory and replaces `wavPath` in one step. Fails with a message that names
/// the file or the sound font and the reason; the file at `wavPath` is then as it was.
[[nodiscard]] std::optional<std::string> exportWav(const Melody& melody,
                                                   const std::filesystem::path& soundFont,
                                                   const std::filesystem::path& wavPath);
