/*
 * Writes drawing calls down as text instead of drawing them, so that a test can compare the
 * sequence with expected lines. The drawing methods format their arguments through callLine and
 * append the result to m_calls. Coordinates are logged as they were passed: origin, scale and zoom
 * become lines of their own and change no later ones. The selected brush is the only drawing state
 * kept.
 */
#include "platform/testing/RecordingSurface.h"

#include "platform/testing/CallLog.h"
#include "resources/Artwork.h"

namespace {

std::string_view colourName(Colour colour) {
    switch (colour) {
    case Colour::Black:
        return "Black";
    case Colour::White:
        return "White";
    case Colour::Window:
        return "Window";
    }
    // Reached only by a value outside the three enumerators; the line is then still logged.
    return "?";
}

} // namespace

RecordingSurface::RecordingSurface(Size deviceSize) : m_deviceSize(deviceSize) {}

std::optional<Picture> RecordingSurface::picture(std::string_view name) const {
    return artworkPicture(name);
}

void RecordingSurface::copyAnd(const Picture& picture, std::int16_t x, std::int16_t y,
                               std::int16_t width, std::int16_t height) {
    // Only the picture's name goes into the line, not its pixels.
    m_calls.push_back(callLine("copyAnd", picture.name(), x, y, width, height));
}

void RecordingSurface::moveTo(std::int16_t x, std::int16_t y) {
    m_calls.push_back(callLine("moveTo", x, y));
}

void RecordingSurface::lineTo(std::int16_t x, std::int16_t y) {
    m_calls.push_back(callLine("lineTo", x, y));
}

void RecordingSurface::rectangle(std::int16_t x1, std::int16_t y1, std::int16_t x2,
                                 std::int16_t y2) {
    m_calls.push_back(callLine("rectangle", x1, y1, x2, y2));
}

Colour RecordingSurface::selectBrush(Colour brush) {
    m_calls.push_back(callLine("selectBrush", colourName(brush)));
    // The old brush is handed back so that a caller can restore it. From the initial White,
    // selecting Black returns White, and the restoring call logs a second line.
    const Colour previous = m_brush;
    m_brush = brush;
    return previous;
}

void RecordingSurface::invertRect(std::int16_t x, std::int16_t y, std::int16_t width,
                                  std::int16_t height) {
    m_calls.push_back(callLine("invertRect", x, y, width, height));
}

void RecordingSurface::fillPolygon(std::span<const Vertex> vertices) {
    std::string line = "fillPolygon";
    for (const Vertex vertex : vertices)
        line += callLine("", vertex.x, vertex.y);
    m_calls.push_back(std::move(line));
}

void RecordingSurface::fillSolid(std::int16_t x, std::int16_t y, std::int16_t width,
                                 std::int16_t height, Colour colour) {
    m_calls.push_back(callLine("fillSolid", x, y, width, height, colourName(colour)));
}

void RecordingSurface::text(std::int16_t x, std::int16_t y, std::string_view text) {
    // The quotes mark where the text begins and ends; quotes inside it are not escaped.
    m_calls.push_back(callLine("text", x, y, quoted(text)));
}

void RecordingSurface::textFromCurrentPosition(std::string_view text) {
    m_calls.push_back(callLine("textFromCurrentPosition", quoted(text)));
}

void RecordingSurface::drawIcon(std::string_view name, std::int16_t x, std::int16_t y) {
    m_calls.push_back(callLine("drawIcon", name, x, y));
}

void RecordingSurface::setOrigin(std::int16_t dx, std::int16_t dy) {
    m_calls.push_back(callLine("setOrigin", dx, dy));
}

void RecordingSurface::setScale(Size window, Size viewport) {
    m_calls.push_back(
        callLine("setScale", window.width, window.height, viewport.width, viewport.height));
}

void RecordingSurface::setZoom(int percent) {
    m_calls.push_back(callLine("setZoom", percent));
}
