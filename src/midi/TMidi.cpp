#include "midi/TMidi.h"

#include "midi/MidiConverter.h"
#include "midi/MidiFileWriter.h"
#include "model/Melody.h"
#include "platform/AtomicFile.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <utility>

// General MIDI plays channel 10 (9 counting from 0) as a drum kit whatever its program, so the
// parts skip it; sixteen parts need every channel, and the sixteenth gets the one left.
std::uint8_t TMidi::channelOf(int trackNumber) {
    constexpr int percussion = 9;
    constexpr int lastPart = Melody::MaxParts - 1;
    if (trackNumber < percussion)
        return static_cast<std::uint8_t>(trackNumber);
    if (trackNumber < lastPart)
        return static_cast<std::uint8_t>(trackNumber + 1);
    return percussion;
}

std::optional<MidiError> TMidi::CreateFile(const Melody& melody, const std::string& path) {
    // The whole file is made in memory and then replaces the old one in one step, so that a
    // failed or killed export never leaves a file cut short.
    MidiFileWriter writer;
    if (auto error = write(melody, writer)) {
        if (error->kind == MidiErrorKind::TooLong)
            error->path = path;
        return error;
    }
    const std::optional<FileError> error = writeFileAtomically(path, writer.bytes());
    if (!error)
        return std::nullopt;
    const MidiErrorKind kind =
        error->step == FileStep::Opening ? MidiErrorKind::CannotOpenFile : MidiErrorKind::Writing;
    return MidiError{kind, error->reason(), path};
}

std::optional<MidiError> TMidi::write(const Melody& melody, MidiFileWriter& writer) {
    const auto partCount = static_cast<std::int16_t>(melody.parts().count());
    return writer.mfmf_write(
        1, partCount, Division, microsecondsPerQuarter(melody.tempo()),
        [&](int trackNumber) { return writePartTrack(melody, trackNumber, writer); });
}

std::optional<MidiError> TMidi::partTrack(const Melody& melody, int trackNumber, PartTrack& track) {
    assert(trackNumber >= 0 && trackNumber < Melody::MaxParts && "one channel per part");
    const Part& part = melody.parts().at(trackNumber);
    MidiConverter converter;
    if (auto error = converter.walk(part))
        return error;
    track.channel = channelOf(trackNumber);
    track.program = static_cast<std::uint8_t>(std::clamp<int>(part.instrument(), 0, 127));
    track.events = std::move(converter.eventTable());
    track.events.sortByTime();
    track.chords = std::move(converter.chordStarts());
    return std::nullopt;
}

std::optional<MidiError> TMidi::writePartTrack(const Melody& melody, int trackNumber,
                                               MidiFileWriter& writer) {
    PartTrack track;
    if (auto error = partTrack(melody, trackNumber, track))
        return error;

    const std::uint8_t channel = track.channel;
    writer.writeControlChange(channel, 0, 0);
    writer.writeProgramChange(channel, track.program);
    // Always 4/4, whatever time signatures the part shows.
    writer.writeTimeSignature(4, 2, 96, 8);
    writer.writeTempo(microsecondsPerQuarter(melody.tempo()));

    // A variable-length quantity holds four 7-bit groups.
    constexpr std::uint32_t longestDelta = 0x0FFF'FFFF;
    std::uint32_t previous = 0;
    for (const MidiEvent& event : track.events.events()) {
        if (event.time - previous > longestDelta)
            return MidiError{MidiErrorKind::TooLong, {}};
        const std::array<std::uint8_t, 2> data{event.note, event.velocity};
        writer.writeMidiEvent(event.time - previous, event.status, channel, data);
        previous = event.time;
    }
    return std::nullopt;
}

std::uint32_t TMidi::microsecondsPerQuarter(std::int16_t tempo) {
    constexpr std::uint32_t microsecondsPerMinute = 60'000'000;
    constexpr std::uint32_t largestTempoValue = 0xFFFFFF;
    if (tempo <= 0)
        tempo = 120;
    return std::min(microsecondsPerMinute / static_cast<std::uint32_t>(tempo), largestTempoValue);
}
