/*
 * Turns a named one-byte-per-pixel bitmap into an RGB image, then scales that image into an icon
 * with five square sizes.
 */
#include "app/ArtworkIcon.h"

#include "resources/Resources.h"

#include <QPixmap>

#include <array>

QImage artworkImage(std::string_view name) {
    const resources::Bitmap* bitmap = resources::bitmap(name);
    if (bitmap == nullptr)
        return {};
    QImage image(bitmap->width, bitmap->height, QImage::Format_RGB32);
    for (int y = 0; y < bitmap->height; ++y) {
        // Rows are fetched one by one because scanLine accounts for the image's own stride; RGB32
        // makes each pixel one QRgb.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < bitmap->width; ++x) {
            const bool black =
                bitmap->pixels[std::size_t(y) * std::size_t(bitmap->width) + std::size_t(x)] != 0;
            line[x] = black ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        }
    }
    return image;
}

QIcon artworkIcon(std::string_view name) {
    const QImage image = artworkImage(name);
    QIcon icon;
    if (image.isNull())
        return icon;
    constexpr std::array sizes{16, 32, 64, 128, 256};
    for (const int size : sizes) {
        // A 32-pixel-wide picture is smoothed for 16 only; at 64 each pixel becomes a 2 by 2
        // block.
        const Qt::TransformationMode mode =
            size < image.width() ? Qt::SmoothTransformation : Qt::FastTransformation;
        icon.addPixmap(QPixmap::fromImage(image.scaled(size, size, Qt::IgnoreAspectRatio, mode)));
    }
    return icon;
}
