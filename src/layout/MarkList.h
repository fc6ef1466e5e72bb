#pragma once

#include "symbols/MarkSink.h"

#include <string>
#include <vector>

class Surface;

/// What a mark is: one call of the sink.
enum class MarkKind : std::uint8_t { Picture, Lines, Rectangle, Fill, Polygon, Text };

/// One placed mark and the symbol it belongs to. `points` holds a picture's or a text's corner
/// (a picture's width and height as a second point), a rectangle's two corners, or the points
/// of lines and a polygon; `name` a picture's name or a text.
struct Mark {
    MarkKind kind = MarkKind::Lines;
    SymbolRef owner;
    std::vector<Vertex> points;
    std::string name;
    /// The fill a Fill mark selects.
    Colour fill = Colour::White;

    friend bool operator==(const Mark&, const Mark&) = default;
};

/// Makes the call of the sink that the mark records; the owner is left as it is.
void emitMark(MarkSink& sink, const Mark& mark);

/// A sink that keeps the marks, in order, each with its owner: for what looks the marks up by
/// their symbol, and to draw them later exactly as they would have been drawn at once.
class MarkList final : public MarkSink {
  public:
    [[nodiscard]] const std::vector<Mark>& marks() const { return m_marks; }
    /// The marks that belong to `owner`, in order.
    [[nodiscard]] std::vector<Mark> marksOf(const SymbolRef& owner) const;
    /// Draws every mark on the surface as `SurfaceMarks` would have drawn it.
    void drawOn(Surface& surface) const;

    void setOwner(const SymbolRef& owner) override { m_owner = owner; }
    void picture(std::string_view name, std::int16_t x, std::int16_t y, std::int16_t width,
                 std::int16_t height) override;
    void lines(std::span<const Vertex> points) override;
    void rectangle(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) override;
    Colour fill(Colour fill) override;
    void polygon(std::span<const Vertex> vertices) override;
    void text(std::int16_t x, std::int16_t y, std::string_view text) override;

  private:
    /// A new mark of the kind at the end, belonging to the present owner.
    Mark& add(MarkKind kind);

    std::vector<Mark> m_marks;
    SymbolRef m_owner;
    /// What the fill is after the marks so far, for the answer of `fill`: a surface starts
    /// with the white brush.
    Colour m_fill = Colour::White;
};
