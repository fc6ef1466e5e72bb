/*
 * Builds WAV bytes in memory: a header of fixed size, then interleaved samples. The header needs
 * only the frame count, so sound rendered in pieces can follow it block by block through
 * appendWavSamples; encodeWav does both steps for sound held whole.
 */
#include "audio/WavFile.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string_view>

namespace {

constexpr int Channels = 2;
constexpr int BytesPerSample = 2;

/// Writes little-endian fields from the start of a buffer already of the right size.
class LittleEndian {
  public:
    explicit LittleEndian(std::uint8_t* at) : m_at(at) {}

    void tag(std::string_view fourCharacters) {
        for (const char c : fourCharacters)
            *m_at++ = static_cast<std::uint8_t>(c);
    }
    void word(std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            *m_at++ = static_cast<std::uint8_t>(value >> shift);
    }
    void half(std::uint16_t value) {
        *m_at++ = static_cast<std::uint8_t>(value);
        *m_at++ = static_cast<std::uint8_t>(value >> 8);
    }

  private:
    std::uint8_t* m_at;
};

// Scales by 32767 on both sides, so 1 gives 32767 and -1 gives -32767, whose two's complement bits
// 0x8001 the unsigned result keeps.
std::uint16_t pcm(float sample) {
    const float clipped = std::clamp(sample, -1.0F, 1.0F);
    return static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lrint(clipped * 32767.0F)));
}

} // namespace

std::vector<std::uint8_t> wavHeader(std::uint64_t frames, int sampleRate) {
    assert(frames <= MaxWavFrames && "the sizes of a WAV file have 32 bits");
    const auto dataSize = static_cast<std::uint32_t>(frames * WavFrameSize);
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    std::vector<std::uint8_t> bytes(WavHeaderSize);
    LittleEndian out(bytes.data());
    out.tag("RIFF");
    // Counts what follows this field: 100 frames are 400 bytes of samples, which gives 436.
    out.word(static_cast<std::uint32_t>(WavHeaderSize - 8) + dataSize);
    out.tag("WAVE");
    out.tag("fmt ");
    // The bytes of the six format fields that follow: 2 + 2 + 4 + 4 + 2 + 2.
    out.word(16);
    out.half(1); // PCM
    out.half(Channels);
    out.word(rate);
    // Bytes per second: 176400 at 44100 Hz.
    out.word(rate * Channels * BytesPerSample);
    out.half(Channels * BytesPerSample);
    out.half(8 * BytesPerSample);
    out.tag("data");
    out.word(dataSize);
    return bytes;
}

void appendWavSamples(std::span<const float> left, std::span<const float> right,
                      std::vector<std::uint8_t>& bytes) {
    assert(left.size() == right.size() && "one frame is a left and a right sample");
    const std::size_t start = bytes.size();
    // Grows the buffer before the writer takes its pointer: resizing may move the bytes, and the
    // writer checks no bounds.
    bytes.resize(start + left.size() * WavFrameSize);
    LittleEndian out(bytes.data() + start);
    for (std::size_t i = 0; i < left.size(); ++i) {
        out.half(pcm(left[i]));
        out.half(pcm(right[i]));
    }
}

std::vector<std::uint8_t> encodeWav(std::span<const float> left, std::span<const float> right,
                                    int sampleRate) {
    std::vector<std::uint8_t> bytes = wavHeader(left.size(), sampleRate);
    appendWavSamples(left, right, bytes);
    return bytes;
}
