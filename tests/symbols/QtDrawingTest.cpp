/*
 * Paints symbols through a QtSurface onto a small in-memory image and checks single pixels.
 * paintOnAStaff draws the staff lines first and then runs the drawing passed in, so the tests can
 * tell whether a symbol covers, keeps or extends the lines. The expected pixels are computed from
 * the same staff constants that place the lines.
 */
#include "platform/qt/QtSurface.h"
#include "resources/Artwork.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/NotesAndRests.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int StaffLeft = 4;
constexpr int StaffTop = 10;
constexpr int StaffWidth = 56;

// The five staff lines as the painter draws them, then the drawing, on a white image.
QImage paintOnAStaff(const std::function<void(Surface&)>& drawing) {
    // Large enough for the staff and for the note's picture, which reaches x 45 and y 37.
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QtSurface surface(painter);
    for (int line = 0; line < 5; ++line) {
        const auto y = static_cast<std::int16_t>(StaffTop + 6 * line);
        surface.moveTo(StaffLeft, y);
        surface.lineTo(StaffLeft + StaffWidth, y);
    }
    drawing(surface);
    // Painting ends before the image is handed to the caller.
    painter.end();
    return image;
}

bool isBlack(const QImage& image, int x, int y) {
    // A mid-grey threshold, so the tests ask only for dark or light and not for an exact colour.
    return qGray(image.pixel(x, y)) < 128;
}

bool isStaffLine(int y) {
    // With the top at 10 this accepts rows 10, 16, 22, 28 and 34.
    return y >= StaffTop && y <= StaffTop + 24 && (y - StaffTop) % 6 == 0;
}

} // namespace

TEST(QtDrawingTest, ANoteOverTheStaffLinesKeepsThemWhereItsPictureIsWhite) {
    const Note note(26, 12, 64, 0);
    const QImage image =
        paintOnAStaff([&](Surface& surface) { note.draw(surface, StaffLeft, StaffTop, 65, 0); });

    const std::optional<Picture> picture = artworkPicture("B_QUARTERNOTE");
    ASSERT_TRUE(picture);
    // The picture's corner lies 16 left of and 4 above the note's own position, which puts it at
    // (14, 18). Its 20 rows therefore cross the lines at 22, 28 and 34.
    const int left = StaffLeft + 26 - 16;
    const int top = StaffTop + 12 - 4;
    int whiteOnALine = 0;
    for (int row = 0; row < 20; ++row) {
        for (int column = 0; column < 32; ++column) {
            const int x = left + column;
            const int y = top + row;
            const bool onALine = isStaffLine(y) && x < StaffLeft + StaffWidth;
            const bool black = picture->isBlack(column, row);
            if (onALine && !black)
                ++whiteOnALine;
            // A white picture cell must leave the line below it visible, so a pixel is black if
            // either the picture or the line is.
            EXPECT_EQ(isBlack(image, x, y), black || onALine) << "cell " << column << ", " << row;
        }
    }
    EXPECT_GT(whiteOnALine, 20) << "the cell should cross lines where the picture is white";
}

TEST(QtDrawingTest, AStartBarIsFilledBlackAndLeavesTheWhiteBrush) {
    // As the first staff of a system, so that the bar reaches past the staff lines.
    const Bar bar(0, Bar::StartBar);
    // The spacing of 30 puts the bar's end at row 40, below the last staff line at 34.
    const int bottom = StaffTop + 30;
    const QImage image = paintOnAStaff([&](Surface& surface) {
        bar.draw(surface, StaffLeft, StaffTop, 30, 1);
        surface.rectangle(40, 14, 50, 20);
    });

    for (int y = StaffTop; y <= bottom; ++y) {
        SCOPED_TRACE(y);
        const bool inside = y < bottom;
        for (int x = StaffLeft; x < StaffLeft + 4; ++x)
            EXPECT_EQ(isBlack(image, x, y), inside) << x;
        // The gap between the thick and the thin stroke is not painted, so only the staff lines
        // show there. The end row 40 itself stays white.
        EXPECT_EQ(isBlack(image, StaffLeft + 4, y), isStaffLine(y));
        EXPECT_EQ(isBlack(image, StaffLeft + 6, y), inside);
    }
    // Row 17 lies between the lines at 16 and 22, so black here could only come from the
    // rectangle.
    EXPECT_FALSE(isBlack(image, 45, 17)); // a later rectangle is hollow again
    EXPECT_TRUE(isBlack(image, 40, 17));
}
