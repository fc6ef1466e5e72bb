#pragma once

#include "platform/Size.h"
#include "platform/WindowHost.h"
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

  private:
    [[nodiscard]] VisibleSystems paintPart(Surface& surface, std::int16_t scrollY,
                                           Size client) const;
    void paintScore(Surface& surface, std::int16_t scrollY, Size client) const;
    void drawSelection(Surface& surface, int lastStaffOfSystem) const;

    const Melody& m_melody;
    const BlockSelection& m_selection;
};
