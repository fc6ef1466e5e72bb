#pragma once

#include "symbols/ContinuousObject.h"
#include "symbols/PointObject.h"

#include <cstdint>

/// A loudness mark below the staff: level 1 f, 2 ff, -1 p, -2 pp. It plays no part in the
/// MIDI export.
class Dynamic final : public PointObject {
  public:
    Dynamic(std::int16_t x, std::int16_t level)
        : PointObject(PlacementFlags::ExclusiveBelow, x), m_level(level) {}

    [[nodiscard]] std::int16_t level() const { return m_level; }

    [[nodiscard]] std::string_view kindName() const override { return "Dynamic"; }
    void printOn(ByteBuffer& out) const override;
    void listFields(FieldSink& sink) const override;
    /// The level's picture centred on x, its cell's top 8 pixels above half the staff
    /// spacing below the staff's top; nothing for another level.
    void emitMarks(MarkSink& sink, const StaffPlace& place) const override;

  private:
    std::int16_t m_level;
};

/// A crescendo (direction 1) or diminuendo (any other direction) wedge below the staff.
class Hairpin final : public ContinuousObject {
  public:
    Hairpin(std::int16_t xStart, std::int16_t xEnd, std::int16_t direction)
        : ContinuousObject(PlacementFlags::ExclusiveBelow, xStart, xEnd), m_direction(direction) {}

    [[nodiscard]] std::int16_t direction() const { return m_direction; }

    [[nodiscard]] std::string_view kindName() const override { return "Hairpin"; }
    void printOn(ByteBuffer& out) const override;
    void listFields(FieldSink& sink) const override;
    /// Two lines from the open end 8 pixels high to the point, 4 to 12 pixels below half the
    /// staff spacing: open at xEnd for a crescendo, at xStart otherwise.
    void emitMarks(MarkSink& sink, const StaffPlace& place) const override;

  private:
    std::int16_t m_direction;
};
