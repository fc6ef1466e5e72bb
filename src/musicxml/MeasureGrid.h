#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class Melody;

/// The measures of the whole score. A partwise file gives measure k one length in every part,
/// so one part measures the score: the part with the most bar lines, its bar lines and system
/// starts cutting the time into measures; where it ends before the others, the one with the
/// most bar lines after that time goes on. The other parts' notes are split at these times,
/// so the file grows with the melody, never with the product of the parts' bar lines.
class MeasureGrid {
  public:
    /// Walks every part once; memory holds each part's bar times, not its symbols.
    [[nodiscard]] static MeasureGrid of(const Melody& melody);

    /// At least 1: a melody without time has one measure of no length.
    [[nodiscard]] std::size_t count() const { return m_cuts.size() - 1; }
    /// Times in ticks, 96 to the quarter note.
    [[nodiscard]] std::int64_t start(std::size_t measure) const { return m_cuts[measure]; }
    [[nodiscard]] std::int64_t end(std::size_t measure) const { return m_cuts[measure + 1]; }
    /// Whether the measuring part starts a new system with the measure.
    [[nodiscard]] bool newSystem(std::size_t measure) const { return m_newSystem[measure]; }
    /// Whether some measure starts or ends at time.
    [[nodiscard]] bool isCut(std::int64_t time) const;
    /// Whether some measure starts or ends after `from` and at or before `upTo`.
    [[nodiscard]] bool cutsAfter(std::int64_t from, std::int64_t upTo) const;
    /// The first measure is an upbeat: shorter than the time signature it starts with.
    [[nodiscard]] bool upbeat() const { return m_upbeat; }

  private:
    std::vector<std::int64_t> m_cuts{0, 0};
    std::vector<bool> m_newSystem{false};
    bool m_upbeat = false;
};
