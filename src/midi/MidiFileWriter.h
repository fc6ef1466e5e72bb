#pragma once

#include "midi/MidiError.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

/// Writes the bytes of a Standard MIDI File: the header chunk, the tempo track and one track chunk
/// per part around the body that the track writer supplies. Each track's length is patched in
/// after its body is written, so the writer keeps the whole file in its own buffer, with a
/// position that can move back; the caller takes it from bytes() when it is complete.
class MidiFileWriter {
  public:
    /// The Mf_mf_writetrack hook: writes the body of one track through the event writers.
    using TrackWriter = std::function<std::optional<MidiError>(int trackIndex)>;

    /// Writes the whole file: the header naming trackCount + 1 tracks, for format 1 the tempo
    /// track, then a chunk around Mf_mf_writetrack(i) for i = 0 .. trackCount - 1. Stops at the
    /// first track whose writer fails and returns that failure.
    [[nodiscard]] std::optional<MidiError> mfmf_write(std::int16_t format, std::int16_t trackCount,
                                                      std::int16_t division,
                                                      std::uint32_t microsecondsPerQuarter,
                                                      const TrackWriter& Mf_mf_writetrack);

    void writeHeaderChunk(std::int16_t format, std::int16_t trackCount, std::int16_t division);
    [[nodiscard]] std::optional<MidiError> writeTrackChunk(int trackIndex,
                                                           const TrackWriter& Mf_mf_writetrack);
    /// Track 0: the notice (without its last character), 4/4 and the tempo.
    void writeTempoTrack(std::uint32_t microsecondsPerQuarter);

    /// Every event carries its own status byte (status OR channel); there is no running status.
    void writeMidiEvent(std::uint32_t delta, std::uint8_t status, std::uint8_t channel,
                        std::span<const std::uint8_t> data) {
        assert(channel <= 15 && "MIDI has 16 channels");
        // Inline for the note events, which make up nearly all of a file: a delta of one or two
        // groups, the status and two data bytes go in as one piece.
        if (delta >= 0x4000 || data.size() != 2) {
            writeLongMidiEvent(delta, status, channel, data);
            return;
        }
        const std::size_t length = delta < 0x80 ? 4 : 5;
        std::uint8_t* out = reserve(length);
        if (delta >= 0x80)
            *out++ = static_cast<std::uint8_t>(0x80 | delta >> 7);
        *out++ = static_cast<std::uint8_t>(delta & 0x7F);
        *out++ = status | channel;
        *out++ = data[0];
        *out = data[1];
        m_chunkByteCount += static_cast<std::uint32_t>(length);
    }
    void writeMetaEvent(std::uint32_t delta, std::uint8_t type, std::span<const std::uint8_t> data);
    /// Writes bits 23..0 of the value; the caller keeps it within 24 bits.
    void writeTempo(std::uint32_t microsecondsPerQuarter);
    void writeTimeSignature(std::uint8_t numerator, std::uint8_t denominatorPower,
                            std::uint8_t clocksPerClick, std::uint8_t thirtySecondsPerQuarter);
    void writeControlChange(std::uint8_t channel, std::uint8_t controller, std::uint8_t value);
    void writeProgramChange(std::uint8_t channel, std::uint8_t program);
    void writeEndOfTrack();
    /// 7-bit groups, most significant first, bit 7 set on all but the last. Values of 10000000
    /// hexadecimal and above take a fifth group rather than being cut to 28 bits.
    void writeVariableLength(std::uint32_t value);
    void putByte(int byte) {
        Mf_putc(byte);
        ++m_chunkByteCount;
    }

    /// The put-byte hook: stores the low 8 bits of byte at the current position and returns them.
    int Mf_putc(int byte) {
        const auto value = static_cast<std::uint8_t>(byte);
        *reserve(1) = value;
        return value;
    }

    /// Everything written so far.
    [[nodiscard]] std::span<const std::uint8_t> bytes() const { return {m_bytes.data(), m_size}; }

  private:
    void writeLongMidiEvent(std::uint32_t delta, std::uint8_t status, std::uint8_t channel,
                            std::span<const std::uint8_t> data);
    /// Puts the chunk header with a placeholder length and returns where it starts.
    std::size_t beginChunk();
    /// Puts the end of track and patches the length into the header at start.
    void endChunk(std::size_t start);
    void putWord(std::uint32_t value);
    void putShort(std::int16_t value);
    /// Room for count bytes at the current position, which moves past them.
    std::uint8_t* reserve(std::size_t count) {
        if (m_position + count > m_bytes.size())
            m_bytes.resize(std::max(2 * m_bytes.size(), m_position + count));
        std::uint8_t* room = m_bytes.data() + m_position;
        m_position += count;
        m_size = std::max(m_size, m_position);
        return room;
    }

    // Grows ahead of what is written: m_size bytes of it are the file.
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_size = 0;
    std::size_t m_position = 0;
    std::uint32_t m_chunkByteCount = 0;
};
