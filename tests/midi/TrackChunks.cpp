/*
 * Takes a MIDI file apart for tests: trackBodies cuts out the track chunks, and noteEvents decodes
 * one such body into events with absolute times.
 */
#include "TrackChunks.h"

#include <cstddef>

namespace {

// Reads a big-endian 32-bit number; the caller makes sure that four bytes remain.
std::uint32_t word(const Bytes& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 |
           bytes[at + 3];
}

} // namespace

std::vector<Bytes> trackBodies(const Bytes& file) {
    std::vector<Bytes> bodies;
    if (file.size() < 14)
        return bodies;
    // The header chunk takes 14 bytes: an 8-byte chunk header and 6 bytes of data.
    std::size_t at = 14;
    while (at + 8 <= file.size()) {
        const std::size_t length = word(file, at + 4);
        const std::size_t start = at + 8;
        // A chunk that claims more bytes than the file holds ends the walk and is left out.
        if (start + length > file.size())
            break;
        bodies.emplace_back(file.begin() + static_cast<std::ptrdiff_t>(start),
                            file.begin() + static_cast<std::ptrdiff_t>(start + length));
        at = start + length;
    }
    return bodies;
}

std::vector<MidiEvent> noteEvents(const Bytes& body) {
    // Bank select (4 bytes), program change (3), time signature (8), tempo (7).
    constexpr std::size_t openingEvents = 22;
    std::vector<MidiEvent> events;
    std::uint32_t time = 0;
    std::size_t at = openingEvents;
    while (at < body.size()) {
        std::uint32_t delta = 0;
        // Delta times hold seven bits a byte, with the top bit set on all but the last: 0x81 0x48
        // gives 1 * 128 + 72 = 200.
        while (at < body.size() && (body[at] & 0x80) != 0)
            delta = delta << 7 | (body[at++] & 0x7F);
        if (at >= body.size())
            break;
        delta = delta << 7 | body[at++];
        // Stops at the first meta event, such as the end of track; anything else is read as a
        // status byte with two data bytes.
        if (at + 3 > body.size() || body[at] == 0xFF)
            break;
        time += delta;
        events.push_back({time, body[at], body[at + 1], body[at + 2]});
        at += 3;
    }
    return events;
}
