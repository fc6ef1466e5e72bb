#include "platform/qt/QtSurface.h"

#include "platform/ArtworkScale.h"
#include "platform/qt/Latin1.h"
#include "platform/qt/PictureCells.h"
#include "resources/Artwork.h"
#include "resources/Resources.h"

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
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// On a page a line is this part of a logical pixel thick: the staff lines are 6 pixels apart,
// and engravers draw them about an eighth of that space thick. At 300 dpi that is 3 dots for
// staff lines, ledger lines and stems alike, where one dot more would make them too heavy.
constexpr double PageLineWidth = 0.75;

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
QImage pictureImage(const Picture& picture, int width, int height, QImage::Format format) {
    QImage image(width, height, format);
    for (int row = 0; row < height; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int column = 0; column < width; ++column)
            line[column] = picture.isBlack(column, row) ? qRgba(0, 0, 0, 255) : qRgba(0, 0, 0, 0);
    }
    return image;
}

/// How a picture lands: black with its coverage as alpha over what is there, or opaque from
/// white to black (the icons).
enum class Backdrop : std::uint8_t { Transparent, Opaque };

/// The top-left width x height area of a picture set's picture, in the set's pixels. Where the
/// area passes the picture it is white.
QImage setImage(const resources::Greymap& set, int width, int height, Backdrop backdrop) {
    const int scale = set.scale;
    QImage image(width * scale, height * scale,
                 backdrop == Backdrop::Opaque ? QImage::Format_RGB32
                                              : QImage::Format_ARGB32_Premultiplied);
    for (int row = 0; row < image.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int column = 0; column < image.width(); ++column) {
            const int coverage =
                row < set.height && column < set.width
                    ? set.coverage[std::size_t(row) * std::size_t(set.width) + std::size_t(column)]
                    : 0;
            // Black under an alpha of the coverage is already premultiplied.
            line[column] = backdrop == Backdrop::Opaque
                               ? qRgb(255 - coverage, 255 - coverage, 255 - coverage)
                               : qRgba(0, 0, 0, coverage);
        }
    }
    return image;
}

/// A set's picture made for a device rectangle of `device` pixels: reduced to it smoothly, so
/// that every device pixel is the average of the set's pixels it covers. Larger than twice the
/// set in either direction it is left at the set's size for the painter to enlarge, which
/// bounds what a damaged file's tiny staff width can make a printout hold.
QImage deviceImage(const resources::Greymap& set, int width, int height, Backdrop backdrop,
                   QSize device, QImage::Format format) {
    QImage image = setImage(set, width, height, backdrop);
    if (image.size() != device && device.width() <= 2 * image.width() &&
        device.height() <= 2 * image.height())
        image = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return backdrop == Backdrop::Opaque ? image : image.convertToFormat(format);
}

/// The artwork's pictures are drawn thousands of times a repaint; each is made into an image
/// once for each area of it that is drawn at each device size.
const QImage& cachedDeviceImage(const resources::Greymap& set, int width, int height,
                                Backdrop backdrop, QSize device, QImage::Format format) {
    struct Key {
        const std::uint8_t* coverage;
        int width;
        int height;
        Backdrop backdrop;
        int deviceWidth;
        int deviceHeight;
        QImage::Format format;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            const std::size_t sizes = std::size_t(key.width) << 48 ^ std::size_t(key.height) << 32 ^
                                      std::size_t(key.deviceWidth) << 16 ^
                                      std::size_t(key.deviceHeight);
            return std::hash<const void*>()(key.coverage) ^ std::hash<std::size_t>()(sizes) ^
                   (std::size_t(key.format) << 2 | std::size_t(key.backdrop));
        }
    };
    static std::unordered_map<Key, QImage, KeyHash> images;
    const Key key{set.coverage.data(), width,           height, backdrop,
                  device.width(),      device.height(), format};
    auto found = images.find(key);
    if (found == images.end())
        found =
            images.emplace(key, deviceImage(set, width, height, backdrop, device, format)).first;
    return found->second;
}

/// The picture reduced cell by cell (see PictureCells.h), made once for each area, device
/// width, stroke weight and pattern of row heights it is drawn with.
const QImage& cachedCellImage(const resources::Greymap& set, const resources::Greymap& oneX,
                              int width, int deviceWidth, int strokeWeight,
                              const std::vector<int>& rows) {
    using Key = std::tuple<const std::uint8_t*, int, int, int, std::vector<int>>;
    static std::map<Key, QImage> images;
    Key key{set.coverage.data(), width, deviceWidth, strokeWeight, rows};
    auto found = images.find(key);
    if (found == images.end())
        found = images
                    .emplace(std::move(key),
                             cellImage(set, pictureColumns(oneX, width, deviceWidth, strokeWeight),
                                       rows))
                    .first;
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

/// The device pixels to a unit of the painter below its own transform: the pixel ratio of what
/// it really draws on. For a widget that is its window's backing store or the image the widget
/// is rendered into, whose ratio may differ from the widget's own.
double pixelRatio(const QPainter& painter) {
    const QTransform world = painter.worldTransform();
    if (!world.isInvertible())
        return 1;
    const double ratio = (world.inverted() * painter.deviceTransform()).m11();
    return ratio > 0 ? ratio : 1;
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
                     painter.paintEngine()->type() == QPaintEngine::Raster),
      m_pixelRatio(pixelRatio(painter)) {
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
    const resources::Greymap* set =
        picture.fromArtwork() ? resources::greymap(picture.name(), pictureSet()) : nullptr;
    if (set == nullptr) {
        // A picture of the caller's own has its one size, enlarged pixel by pixel.
        drawImage(pictureImage(picture, width, height, imageFormat()), x, y);
        return;
    }
    const QRect device = deviceRect(x, y, width, height);
    if (device.isEmpty())
        return;
    const resources::Greymap* oneX = resources::greymap(picture.name(), 1);
    if (hasFractionalZoom() && oneX != nullptr) {
        // Each 1x row on the device rows of its score pixel, so that the picture sits on the
        // staff lines as at every other zoom; its columns in cells of whole device pixels.
        std::vector<int> rows(static_cast<std::size_t>(height));
        for (int row = 0; row < height; ++row)
            rows[std::size_t(row)] = deviceY(y + row + 1) - deviceY(y + row);
        drawDeviceImage(cachedCellImage(*set, *oneX, width, device.width(), lineWeight(), rows),
                        device);
        return;
    }
    drawDeviceImage(
        cachedDeviceImage(*set, width, height, Backdrop::Transparent, device.size(), imageFormat()),
        device);
}

void QtSurface::drawDeviceImage(const QImage& image, QRect device) {
    // Without save and restore: the painter's whole state is copied for them, and a repaint
    // draws thousands of pictures.
    enterDevicePixels();
    if (image.size() == device.size()) {
        m_painter.drawImage(device.topLeft(), image);
    } else {
        // Only beyond the largest set, or at more than twice its size.
        m_painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        m_painter.drawImage(device, image);
        m_painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
    m_painter.setTransform(m_toDevice * devicePixels());
}

void QtSurface::moveTo(std::int16_t x, std::int16_t y) {
    m_position = QPointF(x, y);
}

void QtSurface::lineTo(std::int16_t x, std::int16_t y) {
    const QPointF end(x, y);
    if (isZoomed() || !m_hasRasterOps) {
        const QPoint from = m_position.toPoint();
        m_position = end;
        const int weight = m_hasRasterOps ? lineWeight() : pageLineWeight();
        if (from.x() == x || from.y() == y) {
            weightedLine(from, end.toPoint(), weight);
            return;
        }
        m_painter.save();
        if (m_hasRasterOps) {
            // A slanted line (a hairpin's) as smooth as the pictures drawn for the size, one
            // logical pixel thick, through the middles of its end pixels.
            m_painter.setRenderHint(QPainter::Antialiasing, true);
            m_painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap));
            m_painter.drawLine(QPointF(from) + QPointF(0.5, 0.5), end + QPointF(0.5, 0.5));
        } else {
            // On PDF and printer pages a line stays one line, however far the scale stretches
            // it, as thick in dots as the level ones.
            const QPointF start = m_toDevice.map(QPointF(from));
            const QPointF stop = m_toDevice.map(end);
            enterDevicePixels();
            m_painter.setPen(QPen(Qt::black, weight, Qt::SolidLine, Qt::FlatCap));
            m_painter.drawLine(start, stop);
        }
        m_painter.restore();
        return;
    }
    const QPoint from = m_toDevice.map(m_position).toPoint();
    const QPoint to = m_toDevice.map(end).toPoint();
    m_position = end;
    m_painter.save();
    enterDevicePixels();
    pixelLine(from, to);
    m_painter.restore();
}

void QtSurface::weightedLine(QPoint from, QPoint to, int weight) {
    if (from == to)
        return;
    // The logical pixels from `from` up to but not including `to`, as a half-open range.
    const auto range = [](int start, int end) {
        return start < end ? std::pair(start, end) : std::pair(end + 1, start + 1);
    };
    QRect device;
    if (from.y() == to.y()) {
        const auto [left, right] = range(from.x(), to.x());
        device = QRect(QPoint(deviceX(left), deviceY(from.y())),
                       QSize(deviceX(right) - deviceX(left), weight));
    } else {
        const auto [top, bottom] = range(from.y(), to.y());
        device = QRect(QPoint(deviceX(from.x()), deviceY(top)),
                       QSize(weight, deviceY(bottom) - deviceY(top)));
    }
    enterDevicePixels();
    m_painter.fillRect(device, Qt::black);
    m_painter.setTransform(m_toDevice * devicePixels());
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
    const int left = std::min(x1, x2);
    const int top = std::min(y1, y2);
    const int width = std::abs(x2 - x1);
    const int height = std::abs(y2 - y1);
    const QRect area = deviceRect(left, top, width, height);
    if (area.isEmpty())
        return;
    m_painter.save();
    enterDevicePixels();
    m_painter.fillRect(area, qtColour(m_brush));
    if (!isZoomed())
        // A pen outline of QRect(x, y, w, h) covers w + 1 columns.
        m_painter.drawRect(area.adjusted(0, 0, -1, -1));
    else
        // The outline as thick as the lines beside it, inside the rectangle's pixels.
        for (const QRect& edge :
             {QRect(area.left(), area.top(), area.width(), lineWeight()),
              QRect(area.left(), area.bottom() + 1 - lineWeight(), area.width(), lineWeight()),
              QRect(area.left(), area.top(), lineWeight(), area.height()),
              QRect(area.right() + 1 - lineWeight(), area.top(), lineWeight(), area.height())})
            m_painter.fillRect(edge.intersected(area), Qt::black);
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
    enterDevicePixels();
    m_painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    m_painter.fillRect(deviceRect(x, y, width, height), Qt::black);
    m_painter.restore();
}

void QtSurface::fillPolygon(std::span<const Vertex> vertices) {
    if (vertices.size() < 3)
        return;
    // In device pixels, without the quarter-pixel shift that makes Qt's rounding of lines and
    // pictures give the floor: a smooth edge lies where the zoom puts the vertex.
    const double unshift = isZoomed() ? 0.25 : 0;
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(vertices.size()));
    for (const Vertex vertex : vertices)
        polygon << m_toDevice.map(QPointF(vertex.x, vertex.y)) + QPointF(unshift, unshift);
    // One device pixel to a unit on a screen or an image: the pixels whose centres lie inside,
    // as the pictures are exact there. Anywhere else the edges are smooth, as the pictures
    // drawn for the size are.
    const bool exact = m_hasRasterOps && !isZoomed() && m_scaleX == 1 && m_scaleY == 1;
    m_painter.save();
    enterDevicePixels();
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(Qt::black);
    m_painter.setRenderHint(QPainter::Antialiasing, !exact);
    m_painter.drawPolygon(polygon, Qt::WindingFill);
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
    const resources::Greymap* icon = resources::greymap(name, pictureSet());
    if (icon == nullptr)
        return;
    const int width = icon->width / icon->scale;
    const int height = icon->height / icon->scale;
    const QRect device = deviceRect(x, y, width, height);
    if (!device.isEmpty())
        drawDeviceImage(
            cachedDeviceImage(*icon, width, height, Backdrop::Opaque, device.size(), imageFormat()),
            device);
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
    const int left = deviceX(x);
    const int top = deviceY(y);
    const int right = deviceX(x + width);
    const int bottom = deviceY(y + height);
    return QRect(std::min(left, right), std::min(top, bottom), std::abs(right - left),
                 std::abs(bottom - top));
}

int QtSurface::deviceX(int x) const {
    return qRound(m_toDevice.map(QPointF(x, 0)).x());
}

int QtSurface::deviceY(int y) const {
    return qRound(m_toDevice.map(QPointF(0, y)).y());
}

int QtSurface::pageLineWeight() const {
    const double scale = std::min(std::abs(m_toDevice.m11()), std::abs(m_toDevice.m22()));
    return std::max(1, int(std::lround(PageLineWidth * scale)));
}

int QtSurface::lineWeight() const {
    return std::max(1, qRound(m_zoom * m_pixelRatio));
}

bool QtSurface::hasFractionalZoom() const {
    // Only the screen's pictures: a page takes the largest set at every scale, and a scale
    // set by setScale keeps lines one device pixel wide.
    const double zoom = m_zoom * m_pixelRatio;
    return m_hasRasterOps && m_scaleX == 1 && m_scaleY == 1 && zoom > 1 &&
           std::abs(zoom - std::round(zoom)) > 1e-6;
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

bool QtSurface::isZoomed() const {
    return m_zoom * m_pixelRatio != 1;
}

int QtSurface::pictureSet() const {
    // A page is looked at closer than its dots, in a viewer or on a fine printer.
    if (!m_hasRasterOps)
        return resources::LargestScale;
    const double scale = std::max(std::abs(m_toDevice.m11()), std::abs(m_toDevice.m22()));
    return artworkScale(scale, resources::LargestScale);
}

QImage::Format QtSurface::imageFormat() const {
    // The raster engine draws premultiplied images fastest; the PDF and printer engines are
    // given plain ones, the form they write to the page.
    return m_hasRasterOps ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32;
}

QTransform QtSurface::devicePixels() const {
    return QTransform::fromScale(1 / m_pixelRatio, 1 / m_pixelRatio);
}

void QtSurface::enterDevicePixels() {
    m_painter.setTransform(devicePixels());
}

void QtSurface::applyTransform() {
    // A high-density screen (or an image of several device pixels to a pixel) zooms like the
    // edit window's zoom, and both map a logical pixel x to the device pixels from
    // floor(x * z) on, as the edit window maps the mouse back. Qt fills the pixels whose
    // centres an edge passes and rounds the corners it is given; a quarter pixel to the left
    // and up makes both give the floor for every zoom whose products end in .0 or .5.
    const double zoom = m_zoom * m_pixelRatio;
    const double shift = zoom != 1 ? -0.25 : 0;
    m_toDevice = QTransform(m_scaleX * zoom, 0, 0, m_scaleY * zoom,
                            m_originX * m_pixelRatio + shift, m_originY * m_pixelRatio + shift);
    m_painter.setTransform(m_toDevice * devicePixels());
}
