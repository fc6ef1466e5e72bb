#pragma once

#include "Readings.h"

#include <optional>
#include <string>
#include <vector>

/// A note-on or note-off that a part's notes make, at its tick.
struct NoteEdge {
    int part = 0;
    std::int64_t tick = 0;
    TimedMessage::Kind kind = TimedMessage::Kind::NoteOn;
    int key = 0;

    friend auto operator<=>(const NoteEdge&, const NoteEdge&) = default;
};

/// Where two readings first part ways: the part (to list it) and what each reading has there.
struct Difference {
    int part = 0;
    std::string text;
};

/// The note-ons and note-offs that the notes make, each note on at its onset and off after its
/// sounding length, sorted.
[[nodiscard]] std::vector<NoteEdge> edgesOf(const std::vector<WalkedNote>& notes);
/// The note-ons and note-offs of the messages, each channel counted as the part whose track
/// plays on it (part -1 for a channel no part has), sorted.
[[nodiscard]] std::vector<NoteEdge> edgesOf(const ChannelMessages& messages, int partCount);

/// The first edge that the two sorted lists do not share, with the walked notes of its part
/// that start or end at that tick; nothing when the lists are the same.
[[nodiscard]] std::optional<Difference> edgeDifference(const std::vector<NoteEdge>& expected,
                                                       const std::vector<NoteEdge>& actual,
                                                       const std::vector<WalkedNote>& notes);
/// The first message in which two readings of the same channels differ, in order; the part is
/// the one that plays on the channel.
[[nodiscard]] std::optional<Difference>
messageDifference(const ChannelMessages& expected, const ChannelMessages& actual, int partCount);
/// A message out of time order, or a note-off after a note-on of the same tick on one channel
/// (which would cut short a note that starts where another of its pitch ends).
[[nodiscard]] std::optional<Difference> misordered(const ChannelMessages& messages, int partCount);

/// The first note in which another program's reading differs from the walk, parts matched in
/// order among those that sound, notes in order of onset, pitch and length: onsets and pitches
/// exactly, lengths as written lengths within a tenth and a fiftieth of a quarter note. A note
/// during which another note of its part and pitch sounds has its length left unchecked, since
/// which of the two a note-off ends is then a guess.
[[nodiscard]] std::optional<Difference> importDifference(const std::vector<WalkedNote>& walked,
                                                         const std::vector<ImportedNote>& imported);
