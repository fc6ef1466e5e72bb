#pragma once

#include "model/ObjectList.h"
#include "model/Part.h"
#include "model/ReadResult.h"

#include <cstddef>
#include <cstdint>

class ByteCursor;
class SymbolReader;

/// The page style: only the current part, shown and edited, or all parts, shown only.
enum class ScoreDisplay : std::int16_t {
    SinglePart = 0,
    Score = 1,
};

/// The one document of the editor. Only `staffWidth`, `tempo` and the parts are stored in the
/// score file; the page settings live for the run of the program and survive New and Open.
class Melody {
  public:
    static constexpr int MaxParts = 16;
    static constexpr std::int16_t MinPixelsPerStaff = 40;
    /// Far beyond any melody a person writes (100,000 symbols take under 1 MiB). A larger input
    /// is refused before it is read, so that a wrong file cannot exhaust the memory.
    static constexpr std::size_t MaxFileSize = std::size_t(256) << 20;

    Melody() = default;
    Melody(const Melody&) = delete;
    Melody& operator=(const Melody&) = delete;

    /// The length given to every new staff.
    [[nodiscard]] std::int16_t staffWidth() const { return m_staffWidth; }
    void setStaffWidth(std::int16_t staffWidth) { m_staffWidth = staffWidth; }
    /// Beats per minute, for the MIDI export.
    [[nodiscard]] std::int16_t tempo() const { return m_tempo; }
    void setTempo(std::int16_t tempo) { m_tempo = tempo; }
    [[nodiscard]] bool modified() const { return m_modified; }
    /// Every edit says so here; the count of those calls tells a change apart from none.
    void setModified(bool modified) {
        m_modified = modified;
        if (modified)
            ++m_changes;
    }
    /// How many times an edit has marked the melody modified; it only grows.
    [[nodiscard]] std::uint64_t changeCount() const { return m_changes; }
    [[nodiscard]] bool melodyOpen() const { return m_melodyOpen; }
    void setMelodyOpen(bool melodyOpen) { m_melodyOpen = melodyOpen; }
    [[nodiscard]] ScoreDisplay scoreDisplay() const { return m_scoreDisplay; }
    void setScoreDisplay(ScoreDisplay scoreDisplay) { m_scoreDisplay = scoreDisplay; }
    /// Index into `parts` of the part shown and edited; valid while a melody is open.
    [[nodiscard]] std::int16_t currentPart() const { return m_currentPart; }
    void setCurrentPart(std::int16_t currentPart) { m_currentPart = currentPart; }
    /// Distance between the tops of consecutive staves of a part.
    [[nodiscard]] std::int16_t pixelsPerStaff() const { return m_pixelsPerStaff; }
    void setPixelsPerStaff(std::int16_t pixelsPerStaff) { m_pixelsPerStaff = pixelsPerStaff; }
    /// Width of one column of the grid that point symbols are placed on; always above 0.
    [[nodiscard]] std::int16_t objectWidth() const { return m_objectWidth; }
    void setObjectWidth(std::int16_t objectWidth) { m_objectWidth = objectWidth; }

    [[nodiscard]] ObjectList<Part>& parts() { return m_parts; }
    [[nodiscard]] const ObjectList<Part>& parts() const { return m_parts; }

    /// Destroys the parts from the last to the first, with everything in them.
    void clearParts() { m_parts.clear(); }
    /// Starts a new melody: one empty part "UNNAMED" of multiplicity 1, shown alone, unmodified.
    void makeNew(std::int16_t staffWidth);

    /// Appends the melody record and the records of every part, staff and symbol.
    void write(ByteBuffer& out) const;
    /// Reads a score file into the (empty) parts list, the symbols through `symbols`. An
    /// invalid file answers Failure; what was built so far stays in `parts` for the caller to
    /// discard. A file without parts, with more than `MaxParts`, with a multiplicity outside
    /// 1 to 4 or a staff count that is not a multiple of it is invalid too.
    [[nodiscard]] ReadResult read(ByteCursor& in, const SymbolReader& symbols);

  private:
    std::int16_t m_staffWidth = 0;
    std::int16_t m_tempo = 120;
    bool m_modified = false;
    std::uint64_t m_changes = 0;
    bool m_melodyOpen = false;
    ScoreDisplay m_scoreDisplay = ScoreDisplay::SinglePart;
    std::int16_t m_currentPart = 0;
    std::int16_t m_pixelsPerStaff = 65;
    std::int16_t m_objectWidth = 20;
    ObjectList<Part> m_parts;
};
