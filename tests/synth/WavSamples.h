#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

/// A 16-bit PCM WAV file as its reader would see it, samples scaled to ±1.
struct WavSamples {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    std::vector<float> left;
    std::vector<float> right;

    /// The mean square of both channels over frames [begin, end).
    [[nodiscard]] double energy(std::size_t begin, std::size_t end) const;
    [[nodiscard]] std::size_t frameAt(double seconds) const;
};

/// Reads the file's fmt and data chunks; channels 0 when it is not a 16-bit PCM WAV file.
[[nodiscard]] WavSamples readWav(const std::filesystem::path& path);
