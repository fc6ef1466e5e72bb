/*
 * Turns tracks into Standard MIDI File bytes in memory. mfmf_write puts the header, then each
 * track body goes between beginChunk and endChunk, with the callback filling it through the event
 * writers. Bytes go out at one shared position and are counted on the way, which lets endChunk
 * return and fill in the length. As a single counter serves the open chunk, chunks must not nest.
 */
#include "midi/MidiFileWriter.h"

#include <array>
#include <string_view>

namespace {

// The copyright notice of the tempo track. Its last character is not written: files have always
// carried the notice that way.
constexpr std::string_view notice = "Made with SORVEN, a music notation editor\n";

constexpr std::uint8_t metaCopyright = 0x02;
constexpr std::uint8_t metaEndOfTrack = 0x2F;
constexpr std::uint8_t metaTempo = 0x51;
constexpr std::uint8_t metaTimeSignature = 0x58;

} // namespace

std::optional<MidiError> MidiFileWriter::mfmf_write(std::int16_t format, std::int16_t trackCount,
                                                    std::int16_t division,
                                                    std::uint32_t microsecondsPerQuarter,
                                                    const TrackWriter& Mf_mf_writetrack) {
    // In format 1 the tempo track comes on top of the parts, so three parts give a count of 4.
    writeHeaderChunk(format, static_cast<std::int16_t>(trackCount + 1), division);
    if (format == 1)
        writeTempoTrack(microsecondsPerQuarter);
    for (int trackIndex = 0; trackIndex < trackCount; ++trackIndex) {
        if (auto error = writeTrackChunk(trackIndex, Mf_mf_writetrack))
            return error;
    }
    return std::nullopt;
}

void MidiFileWriter::writeHeaderChunk(std::int16_t format, std::int16_t trackCount,
                                      std::int16_t division) {
    for (char c : std::string_view("MThd"))
        putByte(c);
    // The length of the three 16-bit fields that follow.
    putWord(6);
    putShort(format);
    putShort(trackCount);
    putShort(division);
}

std::optional<MidiError> MidiFileWriter::writeTrackChunk(int trackIndex,
                                                         const TrackWriter& Mf_mf_writetrack) {
    const std::size_t start = beginChunk();
    // On failure the chunk stays open, with length zero and no end of track, so the buffer is not
    // a complete file.
    if (auto error = Mf_mf_writetrack(trackIndex))
        return error;
    endChunk(start);
    return std::nullopt;
}

void MidiFileWriter::writeTempoTrack(std::uint32_t microsecondsPerQuarter) {
    const std::size_t start = beginChunk();
    const auto* text = reinterpret_cast<const std::uint8_t*>(notice.data());
    writeMetaEvent(0, metaCopyright, {text, notice.size() - 1});
    // The denominator is a power of two: 2 stands for quarters. At 24 MIDI clocks per quarter, 96
    // clocks make one click per 4/4 bar.
    writeTimeSignature(4, 2, 96, 8);
    writeTempo(microsecondsPerQuarter);
    endChunk(start);
}

std::size_t MidiFileWriter::beginChunk() {
    const std::size_t start = m_position;
    for (char c : std::string_view("MTrk"))
        putByte(c);
    putWord(0);
    // putByte has also counted the eight header bytes, which the length must leave out.
    m_chunkByteCount = 0;
    return start;
}

// The length counts every byte after the length field up to and including the end of track; it
// is known only now, so the header is put again over its placeholder.
void MidiFileWriter::endChunk(std::size_t start) {
    writeEndOfTrack();
    const std::size_t end = m_position;
    // Taken before the header is put again, because those bytes advance the counter too.
    const std::uint32_t length = m_chunkByteCount;
    m_position = start;
    for (char c : std::string_view("MTrk"))
        putByte(c);
    putWord(length);
    // Without this the next chunk would overwrite the body just written.
    m_position = end;
}

// Takes the events that the inline path leaves: deltas from 4000 hexadecimal up, or data that is
// not two bytes long.
void MidiFileWriter::writeLongMidiEvent(std::uint32_t delta, std::uint8_t status,
                                        std::uint8_t channel, std::span<const std::uint8_t> data) {
    writeVariableLength(delta);
    putByte(status | channel);
    for (std::uint8_t byte : data)
        putByte(byte);
}

void MidiFileWriter::writeMetaEvent(std::uint32_t delta, std::uint8_t type,
                                    std::span<const std::uint8_t> data) {
    writeVariableLength(delta);
    putByte(0xFF);
    putByte(type);
    // Empty data still gets a length byte of 0, so the end of track becomes 00 FF 2F 00.
    writeVariableLength(static_cast<std::uint32_t>(data.size()));
    for (std::uint8_t byte : data)
        putByte(byte);
}

void MidiFileWriter::writeTempo(std::uint32_t microsecondsPerQuarter) {
    // High byte first: 500000, which is 120 quarters a minute, gives 07 A1 20.
    const std::array<std::uint8_t, 3> data{
        static_cast<std::uint8_t>(microsecondsPerQuarter >> 16),
        static_cast<std::uint8_t>(microsecondsPerQuarter >> 8),
        static_cast<std::uint8_t>(microsecondsPerQuarter),
    };
    writeMetaEvent(0, metaTempo, data);
}

void MidiFileWriter::writeTimeSignature(std::uint8_t numerator, std::uint8_t denominatorPower,
                                        std::uint8_t clocksPerClick,
                                        std::uint8_t thirtySecondsPerQuarter) {
    const std::array<std::uint8_t, 4> data{numerator, denominatorPower, clocksPerClick,
                                           thirtySecondsPerQuarter};
    writeMetaEvent(0, metaTimeSignature, data);
}

void MidiFileWriter::writeControlChange(std::uint8_t channel, std::uint8_t controller,
                                        std::uint8_t value) {
    // A delta of zero, so the change takes effect together with the event before it.
    putByte(0);
    putByte(static_cast<std::uint8_t>(0xB0 + channel));
    putByte(controller);
    putByte(value);
}

void MidiFileWriter::writeProgramChange(std::uint8_t channel, std::uint8_t program) {
    putByte(0);
    putByte(static_cast<std::uint8_t>(0xC0 + channel));
    putByte(program);
}

void MidiFileWriter::writeEndOfTrack() {
    writeMetaEvent(0, metaEndOfTrack, {});
}

void MidiFileWriter::writeVariableLength(std::uint32_t value) {
    // Up to five 7-bit groups, the one written first in the lowest byte of the buffer.
    std::uint64_t buffer = value & 0x7F;
    // For 200 the low group is 48 hexadecimal, then 81 is put below it, and the bytes go out as 81
    // 48. Zero skips this loop and gives a single 00. Five groups need 40 bits, hence the 64-bit
    // buffer.
    while ((value >>= 7) != 0) {
        buffer <<= 8;
        buffer |= 0x80 | (value & 0x7F);
    }
    for (;;) {
        putByte(static_cast<int>(buffer & 0xFF));
        if ((buffer & 0x80) == 0)
            return;
        buffer >>= 8;
    }
}

void MidiFileWriter::putWord(std::uint32_t value) {
    // No masks are needed, as putByte stores only the low 8 bits.
    putByte(static_cast<int>(value >> 24));
    putByte(static_cast<int>(value >> 16));
    putByte(static_cast<int>(value >> 8));
    putByte(static_cast<int>(value));
}

void MidiFileWriter::putShort(std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    putByte(bits >> 8);
    putByte(bits & 0xFF);
}
