#pragma once

#include "platform/ExportOutcome.h"

#include <filesystem>
#include <optional>
#include <string>

class Melody;
class Progress;

/// Renders the melody offline, without a sound device, through the sound font into a WAV file
/// of 44.1 kHz 16-bit stereo that lasts until the release of its last note has ended. The
/// sound is rendered block by block straight into the file that replaces `wavPath` in one
/// step, so that the memory it takes does not grow with its length; `progress` hears of every
/// block and may cancel. A sound longer than a WAV file holds (MaxWavFrames) is refused before
/// any of it is rendered, with the length it would have. A failure's message names the file
/// or the sound font and the reason; after a failure or a cancel the file at `wavPath` is as
/// it was.
[[nodiscard]] ExportOutcome exportWav(const Melody& melody, const std::filesystem::path& soundFont,
                                      const std::filesystem::path& wavPath, Progress& progress);

/// The export as above without anyone to cancel it, as on the command line: the failure's
/// message, or none when the file is written.
[[nodiscard]] std::optional<std::string> exportWav(const Melody& melody,
                                                   const std::filesystem::path& soundFont,
                                                   const std::filesystem::path& wavPath);
