#include "platform/qt/QtCursorHost.h"

#include "platform/qt/QtWindowHost.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace {

bool isSet(const QBitmap& bitmap, int x, int y) {
    return qGray(bitmap.toImage().pixel(x, y)) < 128;
}

} // namespace

TEST(QtCursorHostTest, MasksMapOntoQtsBitmapAndMaskPixelByPixel) {
    QtWindowHost windows;
    QtCursorHost cursors(windows);
    // Row 0 of an 8 x 1 cursor: transparent, black, white, inverted, then transparent.
    const CursorMasks masks{.width = 8,
                            .height = 1,
                            .hotX = 2,
                            .hotY = 0,
                            .andMask = {0b1001'1111},
                            .xorMask = {0b0011'0000}};

    const auto cursor = cursors.createCursor(std::span(&masks, 1));
    ASSERT_NE(cursor, nullptr);
    const QCursor& shape = static_cast<const QtCursor&>(*cursor).at(1);

    const QBitmap bitmap = shape.bitmap();
    const QBitmap mask = shape.mask();
    struct Pixel {
        const char* name;
        int x;
        bool bitmap;
        bool mask;
    };
    const Pixel pixels[] = {{"transparent", 0, false, false},
                            {"black", 1, true, true},
                            {"white", 2, false, true},
                            {"inverted", 3, true, false}};
    for (const Pixel& pixel : pixels) {
        SCOPED_TRACE(pixel.name);
        EXPECT_EQ(isSet(bitmap, pixel.x, 0), pixel.bitmap);
        EXPECT_EQ(isSet(mask, pixel.x, 0), pixel.mask);
    }
    EXPECT_EQ(shape.hotSpot(), QPoint(2, 0));
}

TEST(QtCursorHostTest, MasksOfTheWrongSizeMakeNoCursor) {
    QtWindowHost windows;
    QtCursorHost cursors(windows);
    const CursorMasks masks{.width = 16,
                            .height = 2,
                            .hotX = 0,
                            .hotY = 0,
                            .andMask = std::vector<std::uint8_t>(4),
                            .xorMask = std::vector<std::uint8_t>(3)};
    EXPECT_EQ(cursors.createCursor(std::span(&masks, 1)), nullptr);
}

TEST(QtCursorHostTest, CursorShownEverywhereAnswersTheOneItReplaces) {
    QtWindowHost windows;
    QtCursorHost cursors(windows);
    const Cursor& hourglass = cursors.systemCursor(SystemCursor::Hourglass);
    const Cursor& arrow = cursors.systemCursor(SystemCursor::Arrow);

    EXPECT_EQ(cursors.setCursor(&hourglass), nullptr);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_EQ(cursors.setCursor(&arrow), &hourglass);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    EXPECT_EQ(cursors.setCursor(nullptr), &arrow);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(QtCursorHostTest, NamedCursorsComeFromTheArtwork) {
    QtWindowHost windows;
    QtCursorHost cursors(windows);

    const Cursor* pencil = cursors.namedCursor("C_PENCIL");
    ASSERT_NE(pencil, nullptr);
    EXPECT_EQ(cursors.namedCursor("C_PENCIL"), pencil);
    EXPECT_EQ(cursors.namedCursor("C_NO_SUCH_CURSOR"), nullptr);
}
