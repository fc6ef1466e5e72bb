#pragma once

#include "model/ObjectList.h"

#include <cstdint>

class PointObject;
class ContinuousObject;

/// A five-line staff and the symbols on it. Symbol x positions are relative to `left`, note
/// positions to `top`.
class Staff final : public Object {
  public:
    /// Where every staff the editor makes begins.
    static constexpr std::int16_t DefaultLeft = 32;
    /// From the top line to the bottom line: five lines 6 pixels apart.
    static constexpr std::int16_t Height = 24;

    /// An empty staff for the file reader to fill.
    Staff() = default;
    Staff(std::int16_t top, std::int16_t width) : m_top(top), m_width(width) {}
    ~Staff() override;

    [[nodiscard]] ClassCode isA() const override { return ClassCode::Staff; }
    [[nodiscard]] std::string_view nameOf() const override { return "Staff"; }
    /// Writes the staff record, then the point symbols and then the continuous ones.
    void printOn(ByteBuffer& out) const override;

    [[nodiscard]] std::int16_t left() const { return m_left; }
    [[nodiscard]] std::int16_t top() const { return m_top; }
    [[nodiscard]] std::int16_t width() const { return m_width; }
    void setLeft(std::int16_t left) { m_left = left; }
    void setTop(std::int16_t top) { m_top = top; }
    void setWidth(std::int16_t width) { m_width = width; }

    /// Sorted by x; a symbol the editor adds goes after those with the same x.
    [[nodiscard]] ObjectList<PointObject>& pointObjects() { return m_pointObjects; }
    [[nodiscard]] const ObjectList<PointObject>& pointObjects() const { return m_pointObjects; }
    /// The hairpins, sorted by their start x in the same way.
    [[nodiscard]] ObjectList<ContinuousObject>& continuousObjects() { return m_continuousObjects; }
    [[nodiscard]] const ObjectList<ContinuousObject>& continuousObjects() const {
        return m_continuousObjects;
    }

  private:
    std::int16_t m_left = DefaultLeft;
    std::int16_t m_top = 0;
    std::int16_t m_width = 0;
    ObjectList<PointObject> m_pointObjects;
    ObjectList<ContinuousObject> m_continuousObjects;
};
