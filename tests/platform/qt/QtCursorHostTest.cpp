/*
 * Makes cursors from AND and XOR masks, from system shapes and from named artwork, and checks the
 * QCursor that Qt ends up with. A window host is built first in the tests, because the cursor host
 * is constructed on it and sets window cursors on the widgets registered there. Cursors are passed
 * around by address: setCursor() answers the pointer it was given before, and a named cursor keeps
 * its address between lookups.
 */
#include "platform/qt/QtCursorHost.h"

#include "platform/qt/QtWindowHost.h"
#include "resources/Resources.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

bool isSet(const QBitmap& bitmap, int x, int y) {
    // A set bit of a QBitmap comes out black when turned into an image, so a dark pixel means set.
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

    // The high bit is the leftmost pixel, so pixel 1 has AND 0 and XOR 0 (black), pixel 2 has 0
    // and 1 (white) and pixel 3 has 1 and 1 (inverted).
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
    // Sixteen pixels at one bit each are 2 bytes a row, so two rows need 4; the XOR mask is one
    // byte short.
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
    // A null cursor takes the override away altogether and still answers the one that was shown.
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

TEST(QtCursorHostTest, AWindowsCursorIsMadeAtItsPercentFromTheSetDrawnForIt) {
    // The pencil's hot spot is (2, 28) at 1x; the offscreen screen's pixel ratio is 1.
    struct Case {
        const char* name;
        int percent;
        int size;
        QPoint hotSpot;
    };
    // The hot spots follow the centre of the hot pixel, rounded down: (2 + 0.5) x 1.5 = 3.75 gives
    // 3, and (2 + 0.5) x 2 gives 5 where plain doubling would give 4.
    const Case cases[] = {
        {"100 %", 100, 32, {2, 28}},
        {"150 %, from 2x", 150, 48, {3, 42}},
        {"200 %", 200, 64, {5, 57}},
        {"400 %", 400, 128, {10, 114}},
    };
    QtWindowHost windows;
    QWidget edit;
    windows.registerWindow(Window::Edit, &edit);
    QtCursorHost cursors(windows);
    const Cursor* pencil = cursors.namedCursor("C_PENCIL");
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        cursors.setWindowCursor(Window::Edit, pencil, row.percent);

        const QCursor shown = windows.clientWidget(Window::Edit)->cursor();
        EXPECT_EQ(shown.bitmap().size(), QSize(row.size, row.size));
        EXPECT_EQ(shown.hotSpot(), row.hotSpot);
        // At 150 % the picture is scaled, so there is no drawn set to compare it with; the whole
        // hundreds must match the artwork of their scale bit for bit.
        if (row.percent % 100 == 0) {
            const int scale = row.percent / 100;
            const resources::Cursor& artwork = *resources::cursor("C_PENCIL", scale);
            const QCursor drawn = QtCursor::fromMasks(
                CursorMasks::fromPixels(artwork.width, artwork.height, artwork.hotX, artwork.hotY,
                                        scale, artwork.andMask, artwork.xorMask));
            EXPECT_EQ(shown.bitmap().toImage(), drawn.bitmap().toImage());
            EXPECT_EQ(shown.mask().toImage(), drawn.mask().toImage());
        }
    }
    // A system cursor stays a Qt shape at 200 % too, with no bitmap to scale.
    cursors.setWindowCursor(Window::Edit, &cursors.systemCursor(SystemCursor::Cross), 200);
    EXPECT_EQ(windows.clientWidget(Window::Edit)->cursor().shape(), Qt::CrossCursor);
}
