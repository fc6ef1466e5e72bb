#pragma once

#include "symbols/PointObject.h"

#include <cstdint>
#include <string>
#include <string_view>

/// A short text written above (yOffset -21) or below (yOffset 30) the staff, starting at x.
class Text final : public PointObject {
  public:
    /// The record holds up to 15 characters and a NUL.
    static constexpr std::size_t MaxLength = 15;

    /// Keeps `text` up to its first NUL and at most `MaxLength` characters of it.
    Text(std::int16_t x, std::int16_t yOffset, std::string_view text);

    [[nodiscard]] std::int16_t yOffset() const { return m_yOffset; }
    [[nodiscard]] const std::string& text() const { return m_text; }

    [[nodiscard]] std::string_view kindName() const override { return "Text"; }
    void printOn(ByteBuffer& out) const override;
    void listFields(FieldSink& sink) const override;
    /// The text in the surface's font with its top-left corner at (staffLeft + x,
    /// staffTop + yOffset), over what is there; an empty text draws nothing.
    void emitMarks(MarkSink& sink, const StaffPlace& place) const override;

  private:
    std::int16_t m_yOffset;
    std::string m_text;
};
