#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// The bytes of a WAV file of 16-bit stereo PCM at `sampleRate` holding the two channels'
/// samples (full scale at ±1, beyond it clipped); left and right have the same size.
[[nodiscard]] std::vector<std::uint8_t> encodeWav(std::span<const float> left,
                                                  std::span<const float> right, int sampleRate);
