#pragma once

#include "platform/Size.h"
#include "platform/WindowHost.h"
#include "view/SymbolAt.h"
#include "view/Zoom.h"

#include <cstdint>
#include <optional>

class BlockSelection;
class Melody;
class Staff;
class Surface;

/// The 1-based numbers of the first and last system that a paint showed; 0 and 0 when it
/// showed none.
struct VisibleSystems {
    std::int16_t first = 0;
    std::int16_t last = 0;

    friend bool operator==(const VisibleSystems&, const VisibleSystems&) = default;
};

/// Where the playback marker stands: on staff `staff` of the displayed part, at the x of the
/// chord sounding there (the symbol's own x, from the staff's left end).
struct PlaybackMarker {
    int staff = 0;
    std::int16_t x = 0;

    friend bool operator==(const PlaybackMarker&, const PlaybackMarker&) = default;
};

/// The score pixels the marker's line covers: the column `x` from `top` down to `bottom`,
/// both included.
struct MarkerLine {
    std::int16_t x = 0;
    std::int16_t top = 0;
    std::int16_t bottom = 0;

    friend bool operator==(const MarkerLine&, const MarkerLine&) = default;
};

/// Draws the melody as the edit window shows it: the displayed part's staves as they are
/// stored, with their symbols, the lines closing each system and the inverted block
/// selection; or, in score display, the systems of all parts one under the other.
class EditPainter {
  public:
    EditPainter(const Melody& melody, const BlockSelection& selection)
        : m_melody(melody), m_selection(selection) {}

    /// Paints for a window of `client` device pixels scrolled to `scroll` and magnified by
    /// `zoom`, first shifting the surface's origin by minus the scroll offset in device
    /// pixels and, when the zoom is not 100 %, zooming the surface. Answers the systems on screen
    /// after the single-part paint, and nothing when no melody is open or the score is shown.
    ///
    /// The single-part paint draws only the staves whose band reaches into the window, and
    /// their symbols. The score paint lays the parts' systems out from the top of the score,
    /// each staff `pixelsPerStaff` below the one before and a part that has run out of
    /// systems leaving its place empty; it draws down to and including the first system
    /// whose last staff lies at or below the bottom of the scrolled window. Its symbols get
    /// `pixelsPerStaff` as their spacing, which is what the single-part rule gives in that
    /// layout, and their group position within their part's system.
    [[nodiscard]] std::optional<VisibleSystems> Paint(Surface& surface, ScrollUnits scroll,
                                                      Size client, Zoom zoom) const;

    /// The first system that the single-part paint would show in that window, 1-based; 0 when
    /// it would show none, no melody is open or the score is shown.
    [[nodiscard]] std::int16_t firstVisibleSystem(ScrollUnits scroll, Size client, Zoom zoom) const;

    /// The single-part paint draws the marker last, a line over everything; none draws
    /// nothing.
    void setMarker(std::optional<PlaybackMarker> marker) { m_marker = marker; }
    [[nodiscard]] std::optional<PlaybackMarker> marker() const { return m_marker; }
    /// Where the marker's line lies: through the whole system of its staff and a little above
    /// and below it. None when there is no marker, no melody is open or its staff is gone.
    [[nodiscard]] std::optional<MarkerLine> markerLine() const;

    /// The note input caret, a line the single-part paint draws over everything; none draws
    /// nothing.
    void setCaret(std::optional<MarkerLine> caret) { m_caret = caret; }
    /// The selected note or rest, which the single-part paint shows inverted: a note's head,
    /// a rest's column of the staff. None, or a symbol that is not the part's, shows nothing.
    void setHighlight(std::optional<SymbolAt> highlight) { m_highlight = highlight; }

  private:
    [[nodiscard]] VisibleSystems paintPart(Surface& surface, std::int16_t scrollY,
                                           Size client) const;
    void paintScore(Surface& surface, std::int16_t scrollY, Size client) const;
    void drawSelection(Surface& surface, int lastStaffOfSystem) const;
    void drawHighlight(Surface& surface) const;

    const Melody& m_melody;
    const BlockSelection& m_selection;
    std::optional<PlaybackMarker> m_marker;
    std::optional<MarkerLine> m_caret;
    std::optional<SymbolAt> m_highlight;
};
