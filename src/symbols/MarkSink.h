#pragma once

#include "platform/Colour.h"
#include "platform/Vertex.h"

#include <cstdint>
#include <span>
#include <string_view>

/// Which list of its staff a symbol is held in.
enum class SymbolList : std::uint8_t { None, Point, Continuous };

/// The symbol a mark belongs to: its part, its staff within the part, its list and its index
/// there. Staff lines and the lines closing a system belong to no symbol (list None, index -1).
struct SymbolRef {
    std::int16_t part = -1;
    std::int16_t staff = -1;
    SymbolList list = SymbolList::None;
    int index = -1;

    friend bool operator==(const SymbolRef&, const SymbolRef&) = default;
};

/// Where the layout has placed a staff for its symbols: its left end and top line, the
/// distance to the next staff of the part and the staff's place in its system (0 alone, else
/// 1, 2 or 3 for the first, a middle or the last staff).
struct StaffPlace {
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t spacing = 0;
    std::int16_t groupPosition = 0;
};

/// What the layout turns staves and their symbols into: placed marks, in drawing order, in
/// logical units. A sink draws them at once (`SurfaceMarks`) or keeps them (`MarkList`).
class MarkSink {
  public:
    virtual ~MarkSink() = default;

    /// The marks from now on belong to `owner`, until the next call.
    virtual void setOwner(const SymbolRef& owner) = 0;
    /// The top-left width x height area of the named picture of the artwork, combined with
    /// what is there by AND at (x, y); a name the artwork lacks leaves no mark on a surface.
    virtual void picture(std::string_view name, std::int16_t x, std::int16_t y, std::int16_t width,
                         std::int16_t height) = 0;
    /// One-pixel lines from each point to the next, the last point left out.
    virtual void lines(std::span<const Vertex> points) = 0;
    /// Outlined, and filled with the fill selected by `fill`, without its right and bottom
    /// edges.
    virtual void rectangle(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) = 0;
    /// Makes `fill` the fill of later rectangles; returns the one it replaces, which the
    /// caller selects again when done.
    virtual Colour fill(Colour fill) = 0;
    /// A black polygon through the vertices, without an outline.
    virtual void polygon(std::span<const Vertex> vertices) = 0;
    /// The text with its top-left corner at (x, y).
    virtual void text(std::int16_t x, std::int16_t y, std::string_view text) = 0;

    /// A line from (x1, y1) to (x2, y2), without its end point.
    void line(int x1, int y1, int x2, int y2) {
        const Vertex points[] = {{static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1)},
                                 {static_cast<std::int16_t>(x2), static_cast<std::int16_t>(y2)}};
        lines(points);
    }
};
