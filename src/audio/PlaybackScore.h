#pragma once

#include "midi/MidiError.h"

#include <cstdint>
#include <optional>
#include <vector>

class Melody;

/// One message for the synthesizer, at its time from the start of the melody.
struct PlaybackEvent {
    enum class Kind : std::uint8_t { ProgramChange, NoteOn, NoteOff };

    double seconds;
    Kind kind;
    std::uint8_t channel;
    /// The note for NoteOn and NoteOff, the program for ProgramChange.
    std::uint8_t key;
    std::uint8_t velocity;

    friend bool operator==(const PlaybackEvent&, const PlaybackEvent&) = default;
};

/// Where a chord (or a lone note or rest) of a part starts sounding: what the playback marker
/// follows. `staff` indexes the part's staves, `x` is the symbol's x on that staff.
struct ChordStart {
    double seconds;
    int part;
    int staff;
    std::int16_t x;

    friend bool operator==(const ChordStart&, const ChordStart&) = default;
};

/// The melody as the synthesizer plays it: the very events, channels, programs and tempo of
/// the MIDI export, with their times in seconds, in time order.
struct PlaybackScore {
    /// How long the last notes ring on after their note-offs, as the synthesizer releases
    /// them: the end of playing and of the WAV export.
    static constexpr double ReleaseSeconds = 1.0;

    std::vector<PlaybackEvent> events;
    std::vector<ChordStart> chords;
    /// The time of the last event (the end of the last note).
    double endSeconds = 0;

    /// The end of the last note's release.
    [[nodiscard]] double soundingSeconds() const { return endSeconds + ReleaseSeconds; }
};

/// Converts the melody through the MIDI export's own conversion. Fails as the export fails.
[[nodiscard]] std::optional<MidiError> buildPlaybackScore(const Melody& melody,
                                                          PlaybackScore& score);
