#pragma once

#include "audio/Player.h"

#include <filesystem>
#include <memory>

/// The player of the editor: FluidSynth's synthesizer on the audio driver of the desktop's
/// sound server (PulseAudio, which PipeWire also serves), else ALSA. The sound font is loaded
/// on the first start, so that an editor that never plays never reads it. Never null; a sound
/// font that cannot be loaded or a missing audio device is start()'s failure.
[[nodiscard]] std::unique_ptr<Player> makeFluidPlayer(const std::filesystem::path& soundFont);
