#pragma once

#include "view/Zoom.h"

#include <cstdint>
#include <string>
#include <utility>

class Melody;
class Surface;

/// The line at the top right of the main window naming the part being edited and the systems
/// on screen, or why nothing can be edited, and under it note input's length while it is on
/// and the edit window's zoom unless that is 100 %.
class StatusBar {
  public:
    explicit StatusBar(const Melody& melody) : m_melody(melody) {}

    /// 1-based numbers of the first and last system the edit window showed, 0 and 0 when it
    /// showed none. The caller invalidates the status bar afterwards.
    void SetVisibleSystems(std::int16_t first, std::int16_t last);
    [[nodiscard]] std::int16_t firstVisibleSystem() const { return m_firstVisibleSystem; }
    [[nodiscard]] std::int16_t lastVisibleSystem() const { return m_lastVisibleSystem; }

    void SetZoom(Zoom zoom) { m_zoom = zoom; }
    /// What note input says of itself ("Note Input: quarter"), written under the part's line
    /// before the zoom; empty while it is off.
    void SetNoteInput(std::string text) { m_noteInput = std::move(text); }

    /// Writes the line from (2, 2) on the window-coloured background. The numbers keep their
    /// last single-part values while the score is shown.
    void Paint(Surface& surface) const;

  private:
    const Melody& m_melody;
    std::int16_t m_firstVisibleSystem = 0;
    std::int16_t m_lastVisibleSystem = 0;
    Zoom m_zoom;
    std::string m_noteInput;
};
