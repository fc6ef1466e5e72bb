#pragma once

#include "platform/Surface.h"

#include <QImage>
#include <QPoint>
#include <QTransform>

class QPainter;

/// The drawing surface on a QPainter: a widget being painted, an image, a printer page or
/// a PDF file. The painter must stay active while the surface is used; the surface takes
/// it over (pen, brush, transform, composition mode) for that time.
///
/// A picture is drawn as black, as much of each pixel as it covers, over what is there, which
/// for black-and-white pictures is exactly the AND combination, on every device. Pixel
/// inversion needs the raster operations of Qt's raster engine (images, pixmaps, widgets) and
/// does nothing on the PDF and printer engines (the printout never inverts).
///
/// The artwork's pictures come from the set drawn for the device scale (scale times zoom
/// times the device's pixel ratio), the smallest at or above it, reduced smoothly to the
/// pixels they cover; PDF and printer pages take the largest set. At device scale 1 they are
/// the 1x pictures pixel for pixel.
///
/// Under setScale, lines and outlines stay one device pixel wide and text keeps its device
/// size: only positions are scaled, as with the printer's stock pen and font; but on PDF and
/// printer pages a line is three quarters of a logical pixel thick, at least one dot, from the
/// top (or left) of its logical pixel on, so that staff lines, ledger lines and stems read at
/// the page's resolution. Under setZoom
/// and on a device of several pixels to a pixel (a high-density screen, an image with a pixel
/// ratio) lines and text grow with the pictures, as if the 1x drawing were looked at enlarged;
/// only slanted lines are drawn smooth, as the pictures drawn for the size are.
class QtSurface final : public Surface {
  public:
    explicit QtSurface(QPainter& painter);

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
    [[nodiscard]] Size deviceSize() const override;

  private:
    /// The logical rectangle in device pixels.
    [[nodiscard]] QRect deviceRect(int x, int y, int width, int height) const;
    /// The device pixel at which the logical column or row begins.
    [[nodiscard]] int deviceX(int x) const;
    [[nodiscard]] int deviceY(int y) const;
    /// How many device pixels thick a one-pixel line is under the zoom and the pixel ratio:
    /// the nearest whole number, so that at a zoom such as 150 % every line has one weight
    /// wherever it lies, where its logical pixel covers one device pixel here and two there.
    [[nodiscard]] int lineWeight() const;
    /// How many dots thick a line is on a PDF or printer page: at least one.
    [[nodiscard]] int pageLineWeight() const;
    /// Whether a logical pixel covers a fraction of device pixels more than one on a screen.
    [[nodiscard]] bool hasFractionalZoom() const;
    /// Draws the text with its top-left corner at the logical point; returns its advance
    /// in logical units.
    double drawText(double x, double y, std::string_view text);
    void drawImage(const QImage& image, int x, int y);
    /// Draws the image over the rectangle of device pixels.
    void drawDeviceImage(const QImage& image, QRect device);
    /// Whether a logical pixel covers other than one device pixel, by the zoom or the
    /// device's pixel ratio (not by setScale).
    [[nodiscard]] bool isZoomed() const;
    /// The artwork set the pictures are taken from at the present transform.
    [[nodiscard]] int pictureSet() const;
    [[nodiscard]] QImage::Format imageFormat() const;
    /// The painter's transform to device pixels: the device applies its own pixel ratio after
    /// the painter's transform.
    [[nodiscard]] QTransform devicePixels() const;
    /// Makes the painter's units device pixels.
    void enterDevicePixels();
    void applyTransform();
    /// The pixels of the line from `from` up to but not including `to`, in the painter's
    /// coordinates, each filled as a square of one unit.
    void pixelLine(QPoint from, QPoint to);
    /// Under a zoom or on a page, the level or upright logical line from `from` up to but not
    /// including `to`: from the device pixel of its first logical pixel to that of its end,
    /// and `weight` device pixels thick from the device pixel of its row or column on.
    void weightedLine(QPoint from, QPoint to, int weight);

    QPainter& m_painter;
    bool m_hasRasterOps;
    double m_pixelRatio;
    /// Logical units to device pixels: the origin, the scale, the zoom and the pixel ratio.
    QTransform m_toDevice;
    Colour m_brush = Colour::White;
    QPointF m_position;
    double m_originX = 0;
    double m_originY = 0;
    double m_scaleX = 1;
    double m_scaleY = 1;
    double m_zoom = 1;
};
