#pragma once

#include "symbols/MusicObject.h"

#include <cstdint>

/// A symbol spanning a horizontal range of its staff, both ends relative to its left end.
class ContinuousObject : public MusicObject {
  public:
    [[nodiscard]] ClassCode isA() const final { return ClassCode::ContinuousObject; }
    [[nodiscard]] std::string_view nameOf() const final { return "ContinuousObject"; }

    [[nodiscard]] std::int16_t xStart() const { return m_xStart; }
    [[nodiscard]] std::int16_t xEnd() const { return m_xEnd; }
    void setStart(std::int16_t x) { m_xStart = x; }
    void setEnd(std::int16_t x) { m_xEnd = x; }
    /// Shifts both ends, as a pasted block moves its symbols.
    void moveBy(std::int16_t dx) {
        m_xStart = static_cast<std::int16_t>(m_xStart + dx);
        m_xEnd = static_cast<std::int16_t>(m_xEnd + dx);
    }

  protected:
    ContinuousObject(std::int16_t placementFlags, std::int16_t xStart, std::int16_t xEnd)
        : MusicObject(placementFlags), m_xStart(xStart), m_xEnd(xEnd) {}

  private:
    std::int16_t m_xStart;
    std::int16_t m_xEnd;
};
