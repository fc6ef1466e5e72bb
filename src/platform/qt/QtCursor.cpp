#include "platform/qt/QtCursor.h"

#include <QBitmap>
#include <QImage>

QtCursor QtCursor::fromMasks(int width, int height, int hotX, int hotY,
                             const std::function<bool(int x, int y)>& andBit,
                             const std::function<bool(int x, int y)>& xorBit) {
    // Qt's pair: bitmap and mask both set is black, mask alone white, neither transparent,
    // bitmap alone the inverted screen.
    QImage bitmap(width, height, QImage::Format_Mono);
    QImage mask(width, height, QImage::Format_Mono);
    const QList<QRgb> colours{qRgb(255, 255, 255), qRgb(0, 0, 0)};
    bitmap.setColorTable(colours);
    mask.setColorTable(colours);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool andSet = andBit(x, y);
            const bool xorSet = xorBit(x, y);
            bitmap.setPixel(x, y, andSet == xorSet ? 1 : 0);
            mask.setPixel(x, y, andSet ? 0 : 1);
        }
    }
    return QtCursor(QCursor(QBitmap::fromImage(bitmap), QBitmap::fromImage(mask), hotX, hotY));
}
