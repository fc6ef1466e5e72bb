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

/// Turns one staff into its measures, cut at its bar lines, in the order the MIDI export hears
/// it: notes at one x are a chord that ends with the longest of them, a system's staves start
/// together, and the pitches come from the part's one pitch walk.
class StaffMeasures {
  public:
    static constexpr int Divisions = 64;

    /// staffNumber counts from 1 within the part's system; wedges are numbered from
    /// wedgeNumber on, which the walk advances.
    StaffMeasures(PitchWalk& pitches, ExportWarnings& warnings, int staffNumber, int& wedgeNumber);

    [[nodiscard]] std::vector<StaffMeasure> walk(const Staff& staff);

  private:
    enum class InChord { No, Yes };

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
    void writeNote(const PointObject& symbol, const SoundingSymbol& sounding, InChord inChord);
    void writeRest(const PointObject& symbol, const SoundingSymbol& sounding);
    void writeClef(const SoundingSymbol& sounding);
    void writeBar(std::int16_t barKind);
    void writeDirection(const PointObject& symbol);
    void writeBeat(std::int16_t beatKind);
    /// Brings the time to the end of the longest note of the chord before it.
    void settleChord();
    void cutMeasure(std::string rightBarline);
    [[nodiscard]] XmlWriter writer() const;
    void finish(const XmlWriter& fragment);

    PitchWalk& m_pitches;
    ExportWarnings& m_warnings;
    const int m_staffNumber;
    int& m_wedgeNumber;
    std::vector<StaffMeasure> m_measures;
    std::vector<WedgeMark> m_wedges;
    std::size_t m_nextWedge = 0;
    std::int64_t m_time = 0;
    std::int64_t m_chordStart = 0;
    std::int64_t m_chordEnd = 0;
    int m_previousPosition = -1;
    int m_width = 0;
    bool m_measureHasNotes = false;
};
