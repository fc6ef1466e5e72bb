#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// The size of the header before the samples of the WAV files written here.
inline constexpr std::size_t WavHeaderSize = 44;
/// The bytes of one frame: a left and a right sample of 16 bits.
inline constexpr std::size_t WavFrameSize = 4;
/// The most frames a WAV file holds: the RIFF chunk's 32-bit size counts the samples and 36
/// bytes of the header, so that the file stays below 4 GiB (6 h 45 min at 44.1 kHz).
inline constexpr std::uint64_t MaxWavFrames = (0xFFFF'FFFFULL - (WavHeaderSize - 8)) / WavFrameSize;

/// The header of a WAV file of 16-bit stereo PCM at `sampleRate` whose samples of `frames`
/// frames follow it; frames is at most MaxWavFrames.
[[nodiscard]] std::vector<std::uint8_t> wavHeader(std::uint64_t frames, int sampleRate);

/// Appends the two channels' samples to `bytes`, interleaved as a WAV file holds them (full
/// scale at ±1, beyond it clipped); left and right have the same size.
void appendWavSamples(std::span<const float> left, std::span<const float> right,
                      std::vector<std::uint8_t>& bytes);

/// The bytes of a WAV file of 16-bit stereo PCM at `sampleRate` holding the two channels'
/// samples: the header, then the samples.
[[nodiscard]] std::vector<std::uint8_t> encodeWav(std::span<const float> left,
                                                  std::span<const float> right, int sampleRate);
