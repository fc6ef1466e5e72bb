#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ExportWarnings;
class PitchWalk;
class PointObject;
class Staff;
class XmlWriter;
struct SoundingSymbol;

/// One staff's share of a measure: its music as MusicXML elements and the time it takes.
struct StaffMeasure {
    std::string body;
    /// In divisions, 64 to the quarter note.
    std::int64_t length = 0;
    /// A `bar-style` for the measure's end; empty for a plain bar line.
    std::string rightBarline;
};

/// Turns one staff into its measures in the order the MIDI export hears it: notes at one x are a
/// chord that ends with the longest of them, a system's staves start together, and the pitches
/// come from the part's one pitch walk. Measures are cut at the times of a timeline that every
/// part shares, so that measure k starts at one time in all of them; a note that sounds across
/// such a time is split there into tied notes.
class StaffMeasures {
  public:
    static constexpr int Divisions = 64;

    /// staffNumber counts from 1 within the part's system; wedges are numbered from
    /// wedgeNumber on, which the walk advances. cuts are the shared times, in ascending order,
    /// at which measures end besides the staff's own bar lines.
    StaffMeasures(PitchWalk& pitches, ExportWarnings& warnings, int staffNumber, int& wedgeNumber,
                  const std::vector<std::int64_t>& cuts);

    /// The staff's measures when its system starts at time start.
    [[nodiscard]] std::vector<StaffMeasure> walk(const Staff& staff, std::int64_t start);

  private:
    enum class InChord { No, Yes };
    enum class Piece { Whole, Split };

    /// A note or rest of the chord being collected; a rest has no pitch.
    struct Sound {
        const PointObject* symbol = nullptr;
        std::int64_t length = 0;
        std::string pitch;
        std::string accidental;
    };

    struct WedgeMark {
        int x = 0;
        std::string type;
        int number = 0;
    };

    void collectWedges(const Staff& staff);
    /// The wedge starts at or before x and the stops before it, which belong ahead of a symbol
    /// at x.
    void writeWedges(int x);
    void writeSymbol(const PointObject& symbol);
    void addNote(const PointObject& symbol, const SoundingSymbol& sounding);
    void addRest(const PointObject& symbol, const SoundingSymbol& sounding);
    /// Writes the chord collected so far from the time it starts, cut where measures end and
    /// into lengths that one note value each can show.
    void writeChord();
    void writeSound(const Sound& sound, std::int64_t length, InChord inChord, Piece piece,
                    std::int64_t from, std::int64_t to, std::int64_t chordStart);
    void writeForward(std::int64_t length);
    /// Ends the measure when the time has reached the next shared cut.
    void cutAtSharedTime();
    [[nodiscard]] std::int64_t nextCut() const;
    void writeClef(const SoundingSymbol& sounding);
    void writeBar(std::int16_t barKind);
    void writeDirection(const PointObject& symbol);
    void writeBeat(std::int16_t beatKind);
    void cutMeasure(std::string rightBarline);
    [[nodiscard]] XmlWriter writer() const;
    void finish(const XmlWriter& fragment);

    PitchWalk& m_pitches;
    ExportWarnings& m_warnings;
    const int m_staffNumber;
    int& m_wedgeNumber;
    const std::vector<std::int64_t>& m_cuts;
    std::vector<StaffMeasure> m_measures;
    std::vector<WedgeMark> m_wedges;
    std::size_t m_nextWedge = 0;
    std::vector<Sound> m_chord;
    /// Absolute, from the start of the part.
    std::int64_t m_time = 0;
    std::int64_t m_measureStart = 0;
    int m_previousPosition = -1;
    int m_width = 0;
    bool m_measureHasNotes = false;
};
