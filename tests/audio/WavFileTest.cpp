/*
 * Checks the bytes of 16-bit stereo WAV data by decoding them again with two small readers,
 * independently of the encoder. Header fields are compared at their fixed offsets, and samples
 * from byte 44 on. The last test ties the two ways of writing together: a header followed by
 * appended blocks must equal the file encoded in one call.
 */
#include "audio/WavFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Reads four bytes, lowest first. The top byte is cast before its shift because a promoted int
// would overflow into the sign bit from 0x80 up, which the sizes of the longest file reach.
std::uint32_t word(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// The index counts single samples, not frames: 0 and 1 are left and right of the first frame, 2
// and 3 those of the second.
std::int16_t sample(const std::vector<std::uint8_t>& bytes, std::size_t index) {
    const std::size_t at = 44 + 2 * index;
    return static_cast<std::int16_t>(bytes[at] | bytes[at + 1] << 8);
}

} // namespace

TEST(WavFileTest, HeaderDescribesSixteenBitStereoAtTheRate) {
    const std::vector<float> left(3);
    const std::vector<float> right(3);
    const std::vector<std::uint8_t> bytes = encodeWav(left, right, 44'100);
    ASSERT_EQ(bytes.size(), 44u + 3 * 4);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(word(bytes, 4), bytes.size() - 8);
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(word(bytes, 16), 16u);
    // Two 16-bit fields are read as one word, the first in the low half: format 1, then 2
    // channels.
    EXPECT_EQ(word(bytes, 20), 1u | 2u << 16) << "PCM, two channels";
    EXPECT_EQ(word(bytes, 24), 44'100u);
    EXPECT_EQ(word(bytes, 28), 44'100u * 4) << "bytes a second";
    EXPECT_EQ(word(bytes, 32), 4u | 16u << 16) << "four bytes a frame, 16 bits a sample";
    EXPECT_EQ(std::string(bytes.begin() + 36, bytes.begin() + 40), "data");
    EXPECT_EQ(word(bytes, 40), 12u);
}

TEST(WavFileTest, SamplesAreInterleavedScaledAndClipped) {
    struct Case {
        const char* name;
        float value;
        std::int16_t expected;
    };
    // Scaling is by 32767 both ways, so -1.0 gives -32767 and not -32768. Results are rounded: 0.5
    // * 32767 = 16383.5 becomes 16384.
    const Case cases[] = {
        {"silence", 0.0F, 0},
        {"full scale", 1.0F, 32767},
        {"above it", 1.5F, 32767},
        {"negative full", -1.0F, -32767},
        {"below it", -3.0F, -32767},
        {"half", 0.5F, 16384},
        {"the smallest step", 1.0F / 32767, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The value stands left in the first frame and right in the second, so both channels are
        // tested and a swap shows. The constant 0.25 gives 8191.75, rounded to 8192.
        const std::vector<float> left{row.value, 0.0F};
        const std::vector<float> right{0.25F, row.value};
        const std::vector<std::uint8_t> bytes = encodeWav(left, right, 8000);
        EXPECT_EQ(sample(bytes, 0), row.expected);
        EXPECT_EQ(sample(bytes, 1), 8192);
        EXPECT_EQ(sample(bytes, 2), 0);
        EXPECT_EQ(sample(bytes, 3), row.expected);
    }
}

TEST(WavFileTest, TheLongestFileStillHasItsSizesInThirtyTwoBits) {
    struct Case {
        const char* name;
        std::uint64_t frames;
    };
    // The header needs only the frame count, so the longest file is tested without allocating its
    // samples.
    const Case cases[] = {{"none", 0}, {"one", 1}, {"the most", MaxWavFrames}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const std::vector<std::uint8_t> header = wavHeader(row.frames, 44'100);
        ASSERT_EQ(header.size(), WavHeaderSize);
        EXPECT_EQ(word(header, 40), row.frames * 4) << "the data's size";
        EXPECT_EQ(word(header, 4), row.frames * 4 + 36) << "the RIFF chunk's size";
    }
    // One frame more and the RIFF chunk's size would pass 32 bits.
    EXPECT_GT((MaxWavFrames + 1) * 4 + 36, 0xFFFF'FFFFULL);
    // Together with the line above this fixes the limit at 1073741814 frames, whose RIFF size is
    // 4294967292.
    EXPECT_LE(MaxWavFrames * 4 + 36, 0xFFFF'FFFFULL);
}

TEST(WavFileTest, SamplesAppendedBlockByBlockAreTheFileMadeAtOnce) {
    std::vector<float> left(10);
    std::vector<float> right(10);
    for (std::size_t i = 0; i < left.size(); ++i) {
        left[i] = static_cast<float>(i) / 10;
        right[i] = -static_cast<float>(i) / 20;
    }
    std::vector<std::uint8_t> blocks = wavHeader(left.size(), 22'050);
    // Blocks of 3, 4 and 3 frames; the header before them already carries the total of 10.
    const std::size_t bounds[] = {0, 3, 7, 10};
    for (std::size_t i = 0; i + 1 < std::size(bounds); ++i) {
        const std::size_t length = bounds[i + 1] - bounds[i];
        appendWavSamples(std::span(left).subspan(bounds[i], length),
                         std::span(right).subspan(bounds[i], length), blocks);
    }
    EXPECT_EQ(blocks, encodeWav(left, right, 22'050));
}
