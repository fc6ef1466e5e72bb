#pragma once

#include "platform/Colour.h"
#include "platform/Picture.h"
#include "platform/Size.h"
#include "platform/Vertex.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

/// What symbols, painters and the printout draw on: a window being painted, a printer
/// page or an image. Coordinates are logical units, mapped to device pixels by the
/// origin and the scale; with neither set one unit is one pixel.
///
/// The surface starts with a black one-pixel pen (lines and outlines cannot be changed),
/// the white brush, black text in the device's default font, the current position at
/// (0, 0), no origin shift, no scaling and no zoom.
class Surface {
  public:
    virtual ~Surface() = default;

    /// The named picture of the artwork, or none (callers then draw nothing).
    [[nodiscard]] virtual std::optional<Picture> picture(std::string_view name) const = 0;
    /// Combines the top-left width x height area of the picture with the surface at
    /// (x, y), pixel by pixel, by logical AND: black lands black, white leaves what was
    /// there. Parts of the area outside the picture count as white.
    virtual void copyAnd(const Picture& picture, std::int16_t x, std::int16_t y, std::int16_t width,
                         std::int16_t height) = 0;

    virtual void moveTo(std::int16_t x, std::int16_t y) = 0;
    /// A one-pixel line from the current position; the end point is not drawn and becomes
    /// the current position.
    virtual void lineTo(std::int16_t x, std::int16_t y) = 0;
    /// Outline with the pen, inside with the current brush; covers x1 .. x2 - 1 and
    /// y1 .. y2 - 1 (the right and bottom edges are excluded).
    virtual void rectangle(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) = 0;
    /// Makes `brush` the brush that fills rectangles; returns the brush it replaces, which
    /// the caller selects again when done.
    virtual Colour selectBrush(Colour brush) = 0;
    /// Inverts every pixel of the rectangle (black becomes white and back).
    virtual void invertRect(std::int16_t x, std::int16_t y, std::int16_t width,
                            std::int16_t height) = 0;
    /// Fills the polygon through the vertices in black, by the non-zero winding rule, without
    /// an outline; the brush is neither used nor changed. At one device pixel to a unit on a
    /// screen or image it covers exactly the pixels whose centres lie inside; zoomed, scaled
    /// or on a page its edges are smooth. Fewer than three vertices draw nothing.
    virtual void fillPolygon(std::span<const Vertex> vertices) = 0;
    /// Fills the rectangle with the colour, outline included; the current brush is kept.
    virtual void fillSolid(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                           Colour colour) = 0;

    /// The text with its top-left corner at (x, y) over a transparent background; the
    /// current position does not move. Characters are Latin-1.
    virtual void text(std::int16_t x, std::int16_t y, std::string_view text) = 0;
    /// The text from the current position, which then advances to the text's end: the way
    /// the status bar writes its line piece by piece.
    virtual void textFromCurrentPosition(std::string_view text) = 0;

    /// A 32 x 32 icon of the artwork with its top-left corner at (x, y), drawn opaque
    /// (black and white both land); an unknown name draws nothing.
    virtual void drawIcon(std::string_view name, std::int16_t x, std::int16_t y) = 0;

    /// Shifts every later drawing by (dx, dy) device pixels; replaces any earlier shift.
    /// The edit window passes minus its scroll position.
    virtual void setOrigin(std::int16_t dx, std::int16_t dy) = 0;
    /// From now on `window` logical units map onto `viewport` device pixels, separately
    /// horizontally and vertically (the printout's page mapping). Extents of 0 are ignored.
    virtual void setScale(Size window, Size viewport) = 0;
    /// Magnifies every later drawing by percent / 100 about the origin, on top of the scale:
    /// pictures, lines, outlines and text alike, each logical pixel covering the device pixels
    /// from floor(x * z) to floor((x + 1) * z) - 1. The edit window's zoom; 100 is none.
    virtual void setZoom(int percent) = 0;
    /// The printable width and height in device pixels.
    [[nodiscard]] virtual Size deviceSize() const = 0;
};
