#pragma once

#include "walk/Pitch.h"

#include <cstdint>

class PointObject;

/// What a symbol is in the walk of the melody in time.
enum class WalkKind : std::uint8_t {
    Note,
    Rest,
    Clef,
    Bar,
    /// A time signature.
    Beat,
    Dynamic,
    Text,
    /// Another symbol that does not sound.
    Silent,
    /// A symbol that reports a MIDI kind the walk does not know; it takes no time.
    Unknown,
};

/// The clef, key signature and time signature in force at a symbol, on its staff; for a clef
/// or time signature, the ones it sets.
struct WalkContext {
    /// 0 treble, 1 bass, as the clef reports it; carried from the part's staff before when a
    /// staff has no clef of its own yet.
    std::int16_t clefKind = 0;
    /// Sharps above 0, flats below.
    int fifths = 0;
    /// The `Beat` kind in force on the staff, -1 before its first time signature.
    std::int16_t beatKind = -1;

    friend bool operator==(const WalkContext&, const WalkContext&) = default;
};

/// One symbol of a staff in time. Times are ticks from the start of the part, 96 to the
/// quarter note.
struct WalkEvent {
    WalkKind kind = WalkKind::Unknown;
    /// The staff's index within the part, and the symbol's index in its `pointObjects`.
    int staff = 0;
    int index = 0;
    const PointObject* symbol = nullptr;
    std::int16_t x = 0;
    /// When the symbol stands in time: a note's or rest's start; for a clef, bar line or time
    /// signature the time reached when it is met; for a dynamic or text at the x of a chord,
    /// the chord's start, else the time reached.
    std::int64_t onset = 0;
    /// The written length of a note or rest (a quarter 96); 0 for the other kinds.
    std::int64_t length = 0;
    /// How long a note sounds by the MIDI rule, two thirds of its written length (the symbol's
    /// own dotted length in 1/256 of a whole note); 0 for the other kinds.
    std::int64_t soundingLength = 0;
    /// A note's pitch; meaningless for the other kinds.
    Pitch pitch;
    /// The index of a note's or rest's chord in its staff's `chords`; -1 for the other kinds.
    int chord = -1;
    WalkContext context;
    /// The kind that `midiInfo` reported, for an `Unknown` symbol.
    std::int16_t midiKind = 0;
};

/// The notes and rests at one x of a staff, which start together; the next symbol in time
/// starts at the latest of their ends.
struct WalkChord {
    std::int16_t x = 0;
    std::int64_t onset = 0;
    std::int64_t end = 0;
    /// The index of its first and last member in the staff's events; symbols that take no
    /// time, a dynamic say, may stand between the members.
    int firstEvent = 0;
    int lastEvent = 0;
};
