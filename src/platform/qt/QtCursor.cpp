#include "platform/qt/QtCursor.h"

#include <QBitmap>
#include <QImage>

#include <cassert>
#include <cmath>

QtCursor::QtCursor(std::span<const CursorMasks> scales) : m_scales(scales.begin(), scales.end()) {
    assert(!m_scales.empty() && "a cursor from masks needs masks");
}

const QCursor& QtCursor::at(double scale) const {
    if (m_scales.empty())
        return m_cursor;
    const long key = std::lround(scale * 100);
    auto found = m_made.find(key);
    if (found == m_made.end())
        found = m_made.emplace(key, fromMasks(masksAtScale(m_scales, double(key) / 100))).first;
    return found->second;
}

QCursor QtCursor::fromMasks(const CursorMasks& masks) {
    // Qt's pair: bitmap and mask both set is black, mask alone white, neither transparent,
    // bitmap alone the inverted screen. The bitmaps keep a pixel ratio of 1: Qt's X11 cursors
    // are in the screen's own pixels, hot spot included, whatever ratio a bitmap carries.
    QImage bitmap(masks.width, masks.height, QImage::Format_Mono);
    QImage mask(masks.width, masks.height, QImage::Format_Mono);
    const QList<QRgb> colours{qRgb(255, 255, 255), qRgb(0, 0, 0)};
    bitmap.setColorTable(colours);
    mask.setColorTable(colours);
    for (int y = 0; y < masks.height; ++y) {
        for (int x = 0; x < masks.width; ++x) {
            const bool andSet = masks.andBit(x, y);
            const bool xorSet = masks.xorBit(x, y);
            bitmap.setPixel(x, y, andSet == xorSet ? 1 : 0);
            mask.setPixel(x, y, andSet ? 0 : 1);
        }
    }
    return QCursor(QBitmap::fromImage(bitmap), QBitmap::fromImage(mask), masks.hotX, masks.hotY);
}
