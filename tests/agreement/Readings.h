#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

class Melody;

/// A note of the melody's walk: where it stands on the page and how it sounds, in ticks of 96
/// to the quarter note.
struct WalkedNote {
    int part = 0;
    int staff = 0;
    /// Its index in the staff's list, and its x.
    int index = 0;
    int x = 0;
    std::int64_t onset = 0;
    /// The MIDI number, clamped into 0 to 127 as every export clamps it.
    int pitch = 0;
    std::int64_t length = 0;
    std::int64_t soundingLength = 0;
};

/// Every note of the walk that sounds (a sounding length above 0, as no export writes the
/// others), part by part, each part's staves in order and each staff in list order.
[[nodiscard]] std::vector<WalkedNote> walkedNotes(const Melody& melody);

/// A channel message of a MIDI file or of playback, at its time in ticks of the file.
struct TimedMessage {
    enum class Kind : std::uint8_t { ProgramChange, NoteOff, NoteOn };

    std::int64_t tick = 0;
    Kind kind = Kind::NoteOn;
    /// The note, or the program of a program change.
    int key = 0;
    int velocity = 0;

    friend auto operator<=>(const TimedMessage&, const TimedMessage&) = default;
};

/// The program changes, note-ons and note-offs of each channel, in the order they come.
using ChannelMessages = std::map<int, std::vector<TimedMessage>>;

/// The messages of a Standard MIDI File's tracks, read as any reader of the format reads them;
/// a note-on of velocity 0 counts as a note-off.
[[nodiscard]] ChannelMessages fileMessages(std::span<const std::uint8_t> file);
/// What the melody's playback asks the recording synthesizer to play, each message at the tick
/// of the frame it was played at; nothing when the melody cannot be played.
[[nodiscard]] std::optional<ChannelMessages> playedMessages(const Melody& melody);

/// A note of another program's MIDI file, in ticks of 96 to the quarter note (fractions when
/// its division does not divide evenly).
struct ImportedNote {
    /// The channel's rank among the channels that sound: 0 for the lowest.
    int channelRank = 0;
    double onset = 0;
    int pitch = 0;
    double length = 0;
};

/// The notes of a MIDI file, each note-on paired with the earliest open note-on of its channel
/// and key, sorted by channel rank, onset, pitch and length.
[[nodiscard]] std::vector<ImportedNote> importedNotes(std::span<const std::uint8_t> file);
