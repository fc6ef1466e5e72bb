#pragma once

#include "walk/PitchRules.h"
#include "walk/StaffWalk.h"

#include <cstdint>
#include <vector>

class Part;
class PointObject;

/// The staves of one system in time; they all start at the system's start.
struct SystemWalk {
    int index = 0;
    std::int64_t start = 0;
    /// When the next system starts: the latest end of any staff of this system or of the
    /// systems before it.
    std::int64_t end = 0;
    std::vector<StaffWalk> staves;
};

/// Walks a part in time, system by system: the one reading of the melody that the MIDI file,
/// playback, the WAV export and MusicXML all take, so that they hear the same notes.
///
/// The staves of a system start together; the next system starts when the longest staff of
/// all the systems so far has ended. On a staff, symbols at one x that sound (notes and rests)
/// are a chord: they start together and the next chord starts at the latest of their ends.
/// Each staff starts afresh: no chord reaches from one staff into the next. Clefs, bar lines
/// and the symbols that do not sound take no time; the clef kind in force carries from one
/// staff of the part to the next, the key signature and accidentals do not.
class PartWalker {
  public:
    explicit PartWalker(const Part& part);
    /// A walk that begins at the system holding staff `firstStaff` (which must be one of the
    /// part's), with the clef kind and the time signatures in force there that a walk from the
    /// part's start would carry; its times count from 0 at that system. For drawing a few
    /// systems, which needs their time signatures and beats but not the time before them.
    PartWalker(const Part& part, int firstStaff);

    /// Walks the next system into system; false after the last one.
    [[nodiscard]] bool next(SystemWalk& system);
    /// The time after every system walked so far.
    [[nodiscard]] std::int64_t time() const { return m_systemEnd; }

  private:
    void walkStaff(StaffWalk& staff);
    /// Takes the clef kind and time signatures that the staves before `m_nextStaff` leave.
    void carryInto();
    void walkSymbol(StaffWalk& staff, const PointObject& symbol, int index);
    /// Gives the note or rest its place in a chord and moves the time past it.
    void placeSound(StaffWalk& staff, WalkEvent& event);

    const Part& m_part;
    int m_multiplicity = 1;
    int m_nextStaff = 0;
    int m_systemIndex = 0;
    std::int64_t m_systemEnd = 0;
    // Within one staff.
    std::int64_t m_time = 0;
    int m_previousPosition = -1;
    bool m_inChord = false;
    PitchRules m_pitches;
    WalkContext m_context;
    /// The time signature in force on each staff of a system, carried to the same staff of the
    /// next system.
    std::vector<std::int16_t> m_beatKinds;
    // The symbols' answers carry from one query to the next, as midiInfo leaves them.
    std::int16_t m_a = 0;
    std::int16_t m_b = 0;
    std::int16_t m_c = 0;
};
