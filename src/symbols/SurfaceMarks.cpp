/*
 * Passes each mark straight on to the surface and stores none, so marks are drawn in the order of
 * the calls.
 */
#include "symbols/SurfaceMarks.h"

#include "platform/Surface.h"

void SurfaceMarks::picture(std::string_view name, std::int16_t x, std::int16_t y,
                           std::int16_t width, std::int16_t height) {
    const std::optional<Picture> picture = m_surface.picture(name);
    if (!picture)
        return;
    m_surface.copyAnd(*picture, x, y, width, height);
}

void SurfaceMarks::lines(std::span<const Vertex> points) {
    // Both front() and subspan(1) need at least one point; a single point gets a moveTo and no
    // line.
    if (points.empty())
        return;
    m_surface.moveTo(points.front().x, points.front().y);
    for (const Vertex point : points.subspan(1))
        m_surface.lineTo(point.x, point.y);
}

void SurfaceMarks::rectangle(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
    m_surface.rectangle(x1, y1, x2, y2);
}

Colour SurfaceMarks::fill(Colour fill) {
    // Rest::emitMarks selects the returned brush again after its bar, so this must be the replaced
    // one.
    return m_surface.selectBrush(fill);
}

void SurfaceMarks::polygon(std::span<const Vertex> vertices) {
    m_surface.fillPolygon(vertices);
}

void SurfaceMarks::text(std::int16_t x, std::int16_t y, std::string_view text) {
    m_surface.text(x, y, text);
}
