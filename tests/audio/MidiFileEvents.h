#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// A channel message of a Standard MIDI File, with its absolute time in ticks.
struct FileEvent {
    std::uint32_t ticks;
    std::uint8_t status;
    std::uint8_t data1;
    std::uint8_t data2;
};

/// What a test reads back from a Standard MIDI File: the first tempo and each track's channel
/// messages (note-on, note-off, program change, control change) in file order.
struct MidiFileEvents {
    std::uint32_t microsecondsPerQuarter = 500'000;
    std::uint16_t division = 0;
    std::vector<std::vector<FileEvent>> tracks;
};

/// Reads the file as any reader of the format would, independently of the writer; empty
/// tracks when the bytes are not a MIDI file.
[[nodiscard]] MidiFileEvents readMidiFileEvents(std::span<const std::uint8_t> file);
