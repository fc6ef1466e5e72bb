#pragma once

#include "symbols/MarkSink.h"

class Surface;

/// Draws each mark on the surface as it comes: a picture by the surface's own artwork, lines
/// as a move and lines on, the fill as the surface's brush.
class SurfaceMarks final : public MarkSink {
  public:
    explicit SurfaceMarks(Surface& surface) : m_surface(surface) {}

    void setOwner(const SymbolRef&) override {}
    void picture(std::string_view name, std::int16_t x, std::int16_t y, std::int16_t width,
                 std::int16_t height) override;
    void lines(std::span<const Vertex> points) override;
    void rectangle(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) override;
    Colour fill(Colour fill) override;
    void polygon(std::span<const Vertex> vertices) override;
    void text(std::int16_t x, std::int16_t y, std::string_view text) override;

  private:
    Surface& m_surface;
};
