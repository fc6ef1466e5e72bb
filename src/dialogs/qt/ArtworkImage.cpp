/*
 * Turns a stored coverage map into a grey image, then resizes it if the requested scale differs
 * from that of the drawn set.
 */
#include "dialogs/qt/ArtworkImage.h"

#include "platform/ArtworkScale.h"
#include "resources/Resources.h"

#include <cmath>

QImage artworkImage(std::string_view name, double scale) {
    const int set = artworkScale(scale, resources::LargestScale);
    const resources::Greymap* drawn = resources::greymap(name, set);
    if (drawn == nullptr)
        return {};
    QImage image(drawn->width, drawn->height, QImage::Format_RGB32);
    for (int y = 0; y < drawn->height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < drawn->width; ++x) {
            // Coverage is ink: 0 gives white (255), 255 gives black (0).
            const int grey =
                255 - drawn->coverage[std::size_t(y) * std::size_t(drawn->width) + std::size_t(x)];
            line[x] = qRgb(grey, grey, grey);
        }
    }
    // If scale 1.5 picks set 2, a picture drawn 64 wide becomes 64 * 1.5 / 2 = 48.
    const QSize size(int(std::lround(drawn->width * scale / set)),
                     int(std::lround(drawn->height * scale / set)));
    // A scale so small that a side rounds to 0 returns the picture unscaled.
    if (size == image.size() || size.isEmpty())
        return image;
    // Shrinking blends pixels to keep thin lines visible; enlarging repeats them to keep edges
    // hard.
    return image.scaled(size, Qt::IgnoreAspectRatio,
                        size.width() < image.width() ? Qt::SmoothTransformation
                                                     : Qt::FastTransformation);
}
