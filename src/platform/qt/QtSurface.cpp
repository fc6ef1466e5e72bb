#include "platform/qt/QtSurface.h"

#include "platform/qt/Latin1.h"
#include "resources/Artwork.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <unordered_map>
#include <utility>

namespace {

QColor qtColour(Colour colour) {
    switch (colour) {
    case Colour::Black:
        return Qt::black;
    case Colour::White:
        return Qt::white;
    case Colour::Window:
        return QGuiApplication::palette().color(QPalette::Base);
    }
    return Qt::white;
}

/// A black-and-white picture as black over transparency. Drawn over anything it gives the
/// very pixels that combining the black-and-white picture by logical AND gives (black lands
/// black, white leaves what was there), and it does so on every device, PDF and printers
/// included, at a fraction of the cost of the raster operation.
///
/// The raster engine draws premultiplied images fastest; the PDF and printer engines are given
/// plain ones, the form they write to the page.
QImage pictureImage(const Picture& picture, int width, int height, QImage::Format format) {
    QImage image(width, height, format);
    for (int row = 0; row < height; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int column = 0; column < width; ++column)
            line[column] = picture.isBlack(column, row) ? qRgba(0, 0, 0, 255) : qRgba(0, 0, 0, 0);
    }
    return image;
}

/// The artwork's pictures are drawn thousands of times a repaint; each is turned into an image
/// once for each area of it that is drawn.
const QImage& cachedPictureImage(const Picture& picture, int width, int height,
                                 QImage::Format format) {
    struct Key {
        const std::uint8_t* pixels;
        int width;
        int height;
        QImage::Format format;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return std::hash<const void*>()(key.pixels) ^
                   std::hash<int>()((key.width << 16) ^ (key.height << 6) ^ int(key.format));
        }
    };
    static std::unordered_map<Key, QImage, KeyHash> images;
    const Key key{picture.pixelData(), width, height, format};
    auto found = images.find(key);
    if (found == images.end())
        found = images.emplace(key, pictureImage(picture, width, height, format)).first;
    return found->second;
}

/// Bresenham from the start, stopping before the end point.
template <typename Plot> void forEachLinePixel(QPoint from, QPoint to, const Plot& plot) {
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int stepX = to.x() > from.x() ? 1 : -1;
    const int stepY = to.y() > from.y() ? 1 : -1;
    int error = dx + dy;
    for (QPoint pixel = from; pixel != to;) {
        plot(pixel);
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            pixel.rx() += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            pixel.ry() += stepY;
        }
    }
}

std::int16_t clamp16(int value) {
    return std::int16_t(std::clamp<int>(value, 0, std::numeric_limits<std::int16_t>::max()));
}

} // namespace

QtSurface::QtSurface(QPainter& painter)
    : m_painter(painter),
      // Qt's PDF and printer engines claim raster operations but do not carry them out,
      // so only the raster engine (images, pixmaps, widgets) is trusted with them.
      m_hasRasterOps(painter.paintEngine() != nullptr &&
                     painter.paintEngine()->type() == QPaintEngine::Raster) {
    // A zero-width pen is the one-device-pixel pen, for rectangle outlines.
    QPen pen(Qt::black);
    pen.setWidth(0);
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    applyTransform();
}

std::optional<Picture> QtSurface::picture(std::string_view name) const {
    return artworkPicture(name);
}

void QtSurface::copyAnd(const Picture& picture, std::int16_t x, std::int16_t y, std::int16_t width,
                        std::int16_t height) {
    if (width <= 0 || height <= 0)
        return;
    const QImage::Format format =
        m_hasRasterOps ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32;
    if (picture.fromArtwork())
        drawImage(cachedPictureImage(picture, width, height, format), x, y);
    else
        drawImage(pictureImage(picture, width, height, format), x, y);
}

void QtSurface::moveTo(std::int16_t x, std::int16_t y) {
    m_position = QPointF(x, y);
}

void QtSurface::lineTo(std::int16_t x, std::int16_t y) {
    const QPointF end(x, y);
    if (m_zoom != 1) {
        // Every logical pixel of the 1x line, each filled as a zoomed square, so the line is
        // as thick as a picture's one-pixel stroke beside it.
        pixelLine(m_position.toPoint(), end.toPoint());
        m_position = end;
        return;
    }
    const QPoint from = m_painter.transform().map(m_position).toPoint();
    const QPoint to = m_painter.transform().map(end).toPoint();
    m_position = end;
    m_painter.save();
    m_painter.resetTransform();
    if (!m_hasRasterOps && from.x() != to.x() && from.y() != to.y())
        // On PDF and printer pages a line stays one line, however far the scale stretches it.
        m_painter.drawLine(from, to);
    else
        pixelLine(from, to);
    m_painter.restore();
}

void QtSurface::pixelLine(QPoint from, QPoint to) {
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int stepX = to.x() > from.x() ? 1 : -1;
    const int stepY = to.y() > from.y() ? 1 : -1;
    if (dy == 0) {
        const int left = stepX > 0 ? from.x() : to.x() + 1;
        m_painter.fillRect(QRectF(left, from.y(), dx, 1), Qt::black);
        return;
    }
    if (dx == 0) {
        const int top = stepY > 0 ? from.y() : to.y() + 1;
        m_painter.fillRect(QRectF(from.x(), top, 1, -dy), Qt::black);
        return;
    }
    forEachLinePixel(from, to, [&](QPoint pixel) {
        m_painter.fillRect(QRectF(pixel, QSizeF(1, 1)), Qt::black);
    });
}

void QtSurface::rectangle(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
    const QRect area =
        deviceRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
    if (area.isEmpty())
        return;
    m_painter.save();
    m_painter.resetTransform();
    m_painter.fillRect(area, qtColour(m_brush));
    // A pen outline of QRect(x, y, w, h) covers w + 1 columns.
    m_painter.drawRect(area.adjusted(0, 0, -1, -1));
    m_painter.restore();
}

Colour QtSurface::selectBrush(Colour brush) {
    return std::exchange(m_brush, brush);
}

void QtSurface::invertRect(std::int16_t x, std::int16_t y, std::int16_t width,
                           std::int16_t height) {
    if (!m_hasRasterOps)
        return;
    m_painter.save();
    m_painter.resetTransform();
    m_painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    m_painter.fillRect(deviceRect(x, y, width, height), Qt::black);
    m_painter.restore();
}

void QtSurface::fillSolid(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                          Colour colour) {
    m_painter.fillRect(QRectF(x, y, width, height), qtColour(colour));
}

void QtSurface::text(std::int16_t x, std::int16_t y, std::string_view text) {
    drawText(x, y, text);
}

void QtSurface::textFromCurrentPosition(std::string_view text) {
    m_position.rx() += drawText(m_position.x(), m_position.y(), text);
}

void QtSurface::drawIcon(std::string_view name, std::int16_t x, std::int16_t y) {
    const auto icon = artworkPicture(name);
    if (!icon)
        return;
    QImage image(icon->width(), icon->height(), QImage::Format_RGB32);
    for (int row = 0; row < icon->height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int column = 0; column < icon->width(); ++column)
            line[column] = icon->isBlack(column, row) ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    }
    drawImage(image, x, y);
}

void QtSurface::setOrigin(std::int16_t dx, std::int16_t dy) {
    m_originX = dx;
    m_originY = dy;
    applyTransform();
}

void QtSurface::setScale(Size window, Size viewport) {
    if (window.width == 0 || window.height == 0 || viewport.width == 0 || viewport.height == 0)
        return;
    m_scaleX = double(viewport.width) / double(window.width);
    m_scaleY = double(viewport.height) / double(window.height);
    applyTransform();
}

void QtSurface::setZoom(int percent) {
    if (percent <= 0)
        return;
    m_zoom = percent / 100.0;
    applyTransform();
}

Size QtSurface::deviceSize() const {
    const QPaintDevice* device = m_painter.device();
    if (device == nullptr)
        return {};
    return Size{clamp16(device->width()), clamp16(device->height())};
}

QRect QtSurface::deviceRect(int x, int y, int width, int height) const {
    const QPointF first = m_painter.transform().map(QPointF(x, y));
    const QPointF second = m_painter.transform().map(QPointF(x + width, y + height));
    const int left = qRound(first.x());
    const int top = qRound(first.y());
    const int right = qRound(second.x());
    const int bottom = qRound(second.y());
    return QRect(std::min(left, right), std::min(top, bottom), std::abs(right - left),
                 std::abs(bottom - top));
}

double QtSurface::drawText(double x, double y, std::string_view text) {
    const QString string = latin1(text);
    const QPointF topLeft = m_painter.transform().map(QPointF(x, y));
    m_painter.save();
    m_painter.resetTransform();
    if (m_zoom != 1) {
        QFont font = m_painter.font();
        font.setPointSizeF(font.pointSizeF() * m_zoom);
        m_painter.setFont(font);
    }
    const QFontMetricsF metrics(m_painter.font(), m_painter.device());
    m_painter.setPen(Qt::black);
    m_painter.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), string);
    const double advance = metrics.horizontalAdvance(string);
    m_painter.restore();
    return advance / (m_scaleX * m_zoom);
}

void QtSurface::drawImage(const QImage& image, int x, int y) {
    m_painter.drawImage(QRectF(x, y, image.width(), image.height()), image);
}

void QtSurface::applyTransform() {
    // Under a zoom, the logical pixel x covers the device pixels from floor(x * z) on, as
    // the edit window maps the mouse back. Qt fills the pixels whose centres an edge passes
    // and rounds the corners it is given; a quarter pixel to the left and up makes both give
    // the floor for every zoom whose products end in .0 or .5.
    const double shift = m_zoom != 1 ? -0.25 : 0;
    m_painter.setTransform(QTransform(m_scaleX * m_zoom, 0, 0, m_scaleY * m_zoom, m_originX + shift,
                                      m_originY + shift));
}
