/*
 * Builds a complete WAV file in memory: a fixed header, then the samples with left and right
 * interleaved. The sizes in the header are computed from the frame count before a sample is
 * written, so nothing is patched afterwards. The small writer class appends numbers low byte
 * first, whatever the byte order of the machine.
 */
#include "audio/WavFile.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string_view>

namespace {

constexpr int channels = 2;
constexpr int bytesPerSample = 2;
constexpr std::uint32_t headerSize = 44;

class LittleEndian {
  public:
    explicit LittleEndian(std::vector<std::uint8_t>& bytes) : m_bytes(&bytes) {}

    // Nothing checks or pads the length, so callers pass exactly four characters, as in "fmt "
    // with its trailing space.
    void tag(std::string_view fourCharacters) {
        m_bytes->insert(m_bytes->end(), fourCharacters.begin(), fourCharacters.end());
    }
    void word(std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            m_bytes->push_back(static_cast<std::uint8_t>(value >> shift));
    }
    void half(std::uint16_t value) {
        m_bytes->push_back(static_cast<std::uint8_t>(value));
        m_bytes->push_back(static_cast<std::uint8_t>(value >> 8));
    }

  private:
    // Borrowed, not owned: the vector must outlive the writer.
    std::vector<std::uint8_t>* m_bytes;
};

std::uint16_t pcm(float sample) {
    // Clipping comes before scaling, as a louder sample would not fit 16 bits.
    const float clipped = std::clamp(sample, -1.0F, 1.0F);
    // Full scale maps to 32767 and -32767, so -32768 does not occur; 0.5 gives 16383.5, which
    // lrint rounds to 16384 in the default rounding mode.
    return static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lrint(clipped * 32767.0F)));
}

} // namespace

std::vector<std::uint8_t> encodeWav(std::span<const float> left, std::span<const float> right,
                                    int sampleRate) {
    assert(left.size() == right.size() && "one frame is a left and a right sample");
    const auto dataSize = static_cast<std::uint32_t>(left.size() * channels * bytesPerSample);
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(headerSize + dataSize);
    LittleEndian out(bytes);
    out.tag("RIFF");
    // The RIFF size leaves out the tag and the size field itself, 8 bytes: one frame has 4 data
    // bytes, giving 40 here in a file of 48.
    out.word(headerSize - 8 + dataSize);
    out.tag("WAVE");
    out.tag("fmt ");
    // The length of the format fields that follow, up to the "data" tag.
    out.word(16);
    out.half(1); // PCM
    out.half(channels);
    out.word(rate);
    // Bytes per second: a rate of 44100 gives 176400.
    out.word(rate * channels * bytesPerSample);
    out.half(channels * bytesPerSample);
    out.half(8 * bytesPerSample);
    out.tag("data");
    out.word(dataSize);
    for (std::size_t i = 0; i < left.size(); ++i) {
        out.half(pcm(left[i]));
        out.half(pcm(right[i]));
    }
    return bytes;
}
