#pragma once

#include "platform/Surface.h"

#include <string>
#include <vector>

/// A surface that draws nothing and logs every drawing call, one line per call, with its
/// arguments in the order of the call: "copyAnd B_QUARTERNOTE 26 73 32 20", "moveTo 27 40",
/// "lineTo 38 40", "rectangle 1 2 3 4", "selectBrush Black", "invertRect 1 2 3 4",
/// "fillPolygon 0 0 4 0 4 3" (each vertex's x and y), "fillSolid 1 2 3 4 Window", "text 10 20
/// \"Allegro\"", "textFromCurrentPosition \"Current part: \"", "drawIcon PENCIL 31 0", "setOrigin
/// -160 -60", "setScale 496 200 4960 720" (window, then viewport extents), "setZoom 200". Looking a
/// picture up is not a drawing and is not logged; it answers what the artwork has.
class RecordingSurface final : public Surface {
  public:
    explicit RecordingSurface(Size deviceSize = {640, 480});

    [[nodiscard]] const std::vector<std::string>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }
    void setDeviceSize(Size size) { m_deviceSize = size; }
    /// The brush that is selected now, to check that a drawing restored it.
    [[nodiscard]] Colour brush() const { return m_brush; }

    [[nodiscard]] std::optional<Picture> picture(std::string_view name) const override;
    void copyAnd(const Picture& picture, std::int16_t x, std::int16_t y, std::int16_t width,
                 std::int16_t height) override;
    void moveTo(std::int16_t x, std::int16_t y) override;
    void lineTo(std::int16_t x, std::int16_t y) override;
    void rectangle(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) override;
    Colour selectBrush(Colour brush) override;
    void invertRect(std::int16_t x, std::int16_t y, std::int16_t width,
                    std::int16_t height) override;
    void fillPolygon(std::span<const Vertex> vertices) override;
    void fillSolid(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                   Colour colour) override;
    void text(std::int16_t x, std::int16_t y, std::string_view text) override;
    void textFromCurrentPosition(std::string_view text) override;
    void drawIcon(std::string_view name, std::int16_t x, std::int16_t y) override;
    void setOrigin(std::int16_t dx, std::int16_t dy) override;
    void setScale(Size window, Size viewport) override;
    void setZoom(int percent) override;
    [[nodiscard]] Size deviceSize() const override { return m_deviceSize; }

  private:
    std::vector<std::string> m_calls;
    Size m_deviceSize;
    Colour m_brush = Colour::White;
};
