#pragma once

#include "midi/MidiError.h"
#include "midi/PartTrack.h"

#include <cstdint>
#include <optional>
#include <string>

class Melody;
class MidiFileWriter;

/// The MIDI export: a Standard MIDI File of format 1 at 96 ticks per quarter note, a tempo track
/// and then one track per part, each on a channel of its own that is not the percussion channel.
class TMidi {
  public:
    static constexpr std::int16_t Division = 96;

    /// Writes the whole melody into the file at path, which it replaces in one step: on failure
    /// the file is as it was. The melody is never touched.
    [[nodiscard]] static std::optional<MidiError> CreateFile(const Melody& melody,
                                                             const std::string& path);
    /// The same file into the writer's memory.
    [[nodiscard]] static std::optional<MidiError> write(const Melody& melody,
                                                        MidiFileWriter& writer);
    /// The body of the track of part trackNumber: bank, program, 4/4, tempo, then the part's
    /// notes in time order, each event with its own status byte. Parts 0 to 8 play on the
    /// channel of their index, parts 9 to 14 one channel higher, part 15 on channel 9.
    [[nodiscard]] static std::optional<MidiError>
    writePartTrack(const Melody& melody, int trackNumber, MidiFileWriter& writer);
    /// Part trackNumber as its track plays it: the channel and program, and the notes in time
    /// order. Fails when the part holds a symbol of a MIDI kind the export does not know.
    [[nodiscard]] static std::optional<MidiError> partTrack(const Melody& melody, int trackNumber,
                                                            PartTrack& track);
    /// The channel of part trackNumber, as the track of that part plays it.
    [[nodiscard]] static std::uint8_t channelOf(int trackNumber);
    /// 60 000 000 / tempo, truncated. A tempo of 0 or below, only found in a damaged file,
    /// counts as 120; one so slow that the value does not fit 24 bits gives FFFFFF.
    [[nodiscard]] static std::uint32_t microsecondsPerQuarter(std::int16_t tempo);
};
