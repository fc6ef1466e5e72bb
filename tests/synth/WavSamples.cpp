/*
 * Turns the bytes of a RIFF WAVE file into two float channels and measures them by frame. The
 * reader walks the chunks in file order, so a data chunk counts only after a fmt chunk that
 * describes 16-bit stereo PCM. On anything else it returns early or skips the chunk, and channels
 * stays 0.
 */
#include "WavSamples.h"

#include "TemporaryDirectory.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Starts at the highest byte and shifts down: the bytes 44 AC give 0xAC44, which is 44100. Callers
// must have checked that the range lies inside the vector.
std::uint32_t little(const std::vector<std::uint8_t>& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

} // namespace

double WavSamples::energy(std::size_t begin, std::size_t end) const {
    end = std::min(end, left.size());
    // An empty range, or one that starts past the last frame, counts as silence; this also keeps
    // the division below from being by zero.
    if (begin >= end)
        return 0;
    double sum = 0;
    for (std::size_t i = begin; i < end; ++i)
        sum += left[i] * left[i] + right[i] * right[i];
    return sum / static_cast<double>(2 * (end - begin));
}

std::size_t WavSamples::frameAt(double seconds) const {
    return static_cast<std::size_t>(std::llround(std::max(seconds, 0.0) * sampleRate));
}

WavSamples readWav(const std::filesystem::path& path) {
    WavSamples wav;
    const std::vector<std::uint8_t> bytes = fileBytes(path);
    if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
        std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE")
        return wav;
    std::size_t at = 12;
    int channels = 0;
    while (at + 8 <= bytes.size()) {
        const std::string id(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                             bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
        const std::uint32_t size = little(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // A chunk that claims more bytes than the file has ends the reading before any of its body
        // is touched.
        if (body + size > bytes.size())
            return wav;
        if (id == "fmt " && size >= 16 && little(bytes, body, 2) == 1) {
            channels = static_cast<int>(little(bytes, body + 2, 2));
            wav.sampleRate = static_cast<int>(little(bytes, body + 4, 4));
            wav.bitsPerSample = static_cast<int>(little(bytes, body + 14, 2));
        } else if (id == "data" && channels == 2 && wav.bitsPerSample == 16) {
            for (std::size_t i = body; i + 4 <= body + size; i += 4) {
                // The cast to 16 signed bits restores the sign: 0xFFFF becomes -1, not 65535.
                const auto l = static_cast<std::int16_t>(little(bytes, i, 2));
                const auto r = static_cast<std::int16_t>(little(bytes, i + 2, 2));
                wav.left.push_back(static_cast<float>(l) / 32768.0F);
                wav.right.push_back(static_cast<float>(r) / 32768.0F);
            }
            // Set only once samples have been taken, so a file with a fmt chunk but no data still
            // reports 0.
            wav.channels = channels;
        }
        // RIFF pads chunks to an even length: a body of 5 bytes is followed by one extra byte.
        at = body + size + (size & 1);
    }
    return wav;
}
