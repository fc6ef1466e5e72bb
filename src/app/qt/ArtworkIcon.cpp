/*
 * Builds an icon from one picture scaled to five widths: a picture 32 pixels wide is drawn at 0.5
 * for 16 and at 8 for 256.
 */
#include "app/qt/ArtworkIcon.h"

#include "dialogs/qt/ArtworkImage.h"

#include <QPixmap>

#include <array>

QIcon artworkIcon(std::string_view name) {
    QIcon icon;
    const QImage actual = artworkImage(name, 1);
    if (actual.isNull())
        return icon;
    constexpr std::array sizes{16, 32, 64, 128, 256};
    for (const int size : sizes)
        icon.addPixmap(QPixmap::fromImage(artworkImage(name, double(size) / actual.width())));
    return icon;
}
