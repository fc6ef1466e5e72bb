/*
 * Parses a Standard MIDI File into its division, first tempo and channel messages per track.
 * readMidiFileEvents checks the header and walks the chunks, handing each track body to readTrack,
 * which decodes it with a Reader of its own. The tempoSeen flag is shared by all tracks, so the
 * first tempo in file order wins.
 */
#include "MidiFileEvents.h"

#include <algorithm>
#include <cstddef>

namespace {

class Reader {
  public:
    Reader(std::span<const std::uint8_t> bytes, std::size_t position)
        : m_bytes(bytes), m_position(position) {}

    [[nodiscard]] bool atEnd() const { return m_position >= m_bytes.size(); }
    // Past the end it gives 0 and stays put, so a truncated file yields zeros instead of reading
    // outside the span.
    std::uint8_t byte() { return atEnd() ? 0 : m_bytes[m_position++]; }
    std::uint32_t bigEndian(int count) {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i)
            value = value << 8 | byte();
        return value;
    }
    // Each byte carries seven bits, and a set high bit says another follows: 0x81 0x48 gives 1 *
    // 128 + 72 = 200. The limit of five bytes ends a run of set high bits.
    std::uint32_t variableLength() {
        std::uint32_t value = 0;
        for (int i = 0; i < 5 && !atEnd(); ++i) {
            const std::uint8_t b = byte();
            value = value << 7 | (b & 0x7F);
            if ((b & 0x80) == 0)
                break;
        }
        return value;
    }
    void skip(std::size_t count) { m_position += count; }
    [[nodiscard]] std::size_t position() const { return m_position; }

  private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_position;
};

constexpr std::uint32_t tag(char a, char b, char c, char d) {
    return static_cast<std::uint32_t>(a) << 24 | static_cast<std::uint32_t>(b) << 16 |
           static_cast<std::uint32_t>(c) << 8 | static_cast<std::uint32_t>(d);
}

std::vector<FileEvent> readTrack(std::span<const std::uint8_t> body, MidiFileEvents& file,
                                 bool& tempoSeen) {
    std::vector<FileEvent> events;
    Reader in(body, 0);
    std::uint32_t ticks = 0;
    std::uint8_t status = 0;
    while (!in.atEnd()) {
        // The file stores the time since the previous event; the sum makes it absolute. Meta
        // events count too, so this must come before they are skipped.
        ticks += in.variableLength();
        std::uint8_t first = in.byte();
        if (first == 0xFF) {
            const std::uint8_t type = in.byte();
            const std::uint32_t length = in.variableLength();
            if (type == 0x51 && length == 3 && !tempoSeen) {
                file.microsecondsPerQuarter = in.bigEndian(3);
                tempoSeen = true;
            } else {
                in.skip(length);
            }
            continue;
        }
        // A byte below 0x80 here is already the first data byte, and the status of the previous
        // message still applies (running status).
        if ((first & 0x80) != 0) {
            status = first;
            first = in.byte();
        }
        const int kind = status & 0xF0;
        // Program change and channel pressure have one data byte. Reading a second would swallow
        // the next event's time, so data2 is set to 0.
        const bool oneByte = kind == 0xC0 || kind == 0xD0;
        const std::uint8_t second = oneByte ? 0 : in.byte();
        events.push_back({ticks, status, first, second});
    }
    return events;
}

} // namespace

MidiFileEvents readMidiFileEvents(std::span<const std::uint8_t> bytes) {
    MidiFileEvents file;
    bool tempoSeen = false;
    Reader in(bytes, 0);
    if (in.bigEndian(4) != tag('M', 'T', 'h', 'd'))
        return file;
    const std::uint32_t headerLength = in.bigEndian(4);
    // Passes over the format and the track count, two bytes each; tracks are found by their chunk
    // tags instead.
    in.skip(4);
    file.division = static_cast<std::uint16_t>(in.bigEndian(2));
    in.skip(headerLength - 6);
    while (!in.atEnd()) {
        const std::uint32_t chunk = in.bigEndian(4);
        const std::uint32_t length = in.bigEndian(4);
        // Start and size are both cut to the bytes present, so a chunk that claims more than the
        // file holds still gives a valid subspan.
        const std::size_t start = std::min(in.position(), bytes.size());
        const std::size_t size = std::min<std::size_t>(length, bytes.size() - start);
        if (chunk == tag('M', 'T', 'r', 'k'))
            file.tracks.push_back(readTrack(bytes.subspan(start, size), file, tempoSeen));
        // readTrack did not move this reader, so the whole body is skipped here, whether or not
        // the chunk was a track.
        in.skip(length);
    }
    return file;
}
