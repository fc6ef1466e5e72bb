/*
 * Checks pixel by pixel what a QtSurface paints on an image in memory: lines, rectangles,
 * pictures, icons, text and inverted areas, under an origin, a scale, a zoom or a device pixel
 * ratio. A test hands its drawing as a callback to paint or paintOn, which sets up a painter and a
 * surface, runs the callback and returns the image for sampling. The surface lives for one
 * callback only, so settings such as the zoom must be made inside it, before the drawing they are
 * to affect. Expected pixels come from logical coordinates worked out by hand or by formula, from
 * the artwork itself, or from a second image painted another way.
 */
#include "platform/qt/QtSurface.h"
#include "resources/Artwork.h"
#include "resources/Resources.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

namespace {

// Paints onto the image through a QtSurface and hands the image back.
QImage paintOn(QImage image, const std::function<void(Surface&)>& drawing) {
    // The image is a by-value parameter, so the caller's copy stays as it was and the painter
    // works on this one.
    QPainter painter(&image);
    QtSurface surface(painter);
    drawing(surface);
    // Locals are destroyed only after the return value has been made, so without this the image
    // would be moved out while the painter was still active on it.
    painter.end();
    return image;
}

// The size is in device pixels: 128 x 64 at a ratio of 2 gives the painter 64 x 32 units to draw
// in, while QImage::pixel still counts all 128 x 64.
QImage filled(QSize size, QColor colour, double pixelRatio = 1) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    image.setDevicePixelRatio(pixelRatio);
    return image;
}

// A white 64 x 32 image.
QImage paint(const std::function<void(Surface&)>& drawing) {
    return paintOn(filled({64, 32}, Qt::white), drawing);
}

// Splits the greys in the middle, so it tells nothing about smoothing; tests that care about
// shades read qGray themselves.
bool isBlack(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}

// An 8 x 4 picture, black only at (2, 0) and along its bottom row.
constexpr std::array<std::uint8_t, 32> markPixels{
    0, 0, 1, 0, 0, 0, 0, 0, //
    0, 0, 0, 0, 0, 0, 0, 0, //
    0, 0, 0, 0, 0, 0, 0, 0, //
    1, 1, 1, 1, 1, 1, 1, 1, //
};

// Most of its pixels are white, so a copy that painted white instead of leaving the target alone
// would show at once.
Picture mark() {
    return Picture("MARK", 8, 4, markPixels);
}

} // namespace

TEST(QtSurfaceTest, PictureOverALineKeepsTheLineAndAddsOnlyItsBlack) {
    const QImage image = paint([](Surface& surface) {
        surface.moveTo(0, 11);
        surface.lineTo(40, 11);
        surface.copyAnd(mark(), 10, 10, 8, 4);
    });

    // The picture lies on rows 10 to 13. Its second row, all white, falls on the line at row 11,
    // and its black bottom row on row 13.
    for (int x = 10; x < 18; ++x) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(isBlack(image, x, 11)); // the line under white picture rows
        EXPECT_TRUE(isBlack(image, x, 13)); // the picture's black row
        EXPECT_FALSE(isBlack(image, x, 12));
    }
    // The lone black pixel (2, 0) of the picture, moved by (10, 10). Column 18 below is the first
    // one right of the eight columns copied.
    EXPECT_TRUE(isBlack(image, 12, 10));
    EXPECT_FALSE(isBlack(image, 11, 10));
    EXPECT_FALSE(isBlack(image, 18, 13));
}

TEST(QtSurfaceTest, CopyAndTakesTheTopLeftAreaAndIsWhiteBeyondThePicture) {
    const QImage image = paint([](Surface& surface) {
        surface.fillSolid(20, 0, 20, 10, Colour::Black);
        surface.copyAnd(mark(), 2, 2, 8, 3);   // without the black bottom row
        surface.copyAnd(mark(), 20, 0, 16, 8); // wider and higher than the picture
    });

    // (4, 2) is the picture's pixel (2, 0) at the offset (2, 2). Its bottom row would have landed
    // on row 5, but a height of 3 ends the copy at row 4.
    EXPECT_TRUE(isBlack(image, 4, 2));
    EXPECT_FALSE(isBlack(image, 4, 5));
    // Row 6 is below the four rows of the picture yet within the height of 8 asked for. Whatever
    // the copy supplies there must count as white, which leaves the black fill unchanged under
    // AND.
    for (int x = 20; x < 40; ++x)
        EXPECT_TRUE(isBlack(image, x, 6)) << x;
}

TEST(QtSurfaceTest, LinesLeaveOutTheirEndPointWhichBecomesTheCurrentPosition) {
    struct Case {
        const char* name;
        int x1, y1, x2, y2;
        int lastX, lastY; // the last pixel drawn
    };
    // The first point is drawn and the end point is not, whichever way the line runs: from 5 to 15
    // the last pixel is 14, from 15 to 5 it is 6.
    const Case cases[] = {
        {"to the right", 5, 5, 15, 5, 14, 5}, {"to the left", 15, 5, 5, 5, 6, 5},
        {"downwards", 5, 5, 5, 15, 5, 14},    {"upwards", 5, 15, 5, 5, 5, 6},
        {"diagonal", 5, 5, 15, 15, 14, 14},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const QImage image = paint([&](Surface& surface) {
            surface.moveTo(std::int16_t(row.x1), std::int16_t(row.y1));
            surface.lineTo(std::int16_t(row.x2), std::int16_t(row.y2));
        });
        EXPECT_TRUE(isBlack(image, row.x1, row.y1));
        EXPECT_TRUE(isBlack(image, row.lastX, row.lastY));
        EXPECT_FALSE(isBlack(image, row.x2, row.y2));
    }

    const QImage joined = paint([](Surface& surface) {
        surface.moveTo(5, 5);
        surface.lineTo(15, 5);
        surface.lineTo(15, 10);
    });
    // The first line leaves (15, 5) out, but the second one starts there and fills it, so joined
    // lines have no gap at the corner.
    EXPECT_TRUE(isBlack(joined, 15, 5));
    EXPECT_FALSE(isBlack(joined, 15, 10));
}

TEST(QtSurfaceTest, RectanglesLeaveOutTheirRightAndBottomEdges) {
    struct Case {
        const char* name;
        Colour brush;
        bool insideBlack;
    };
    const Case cases[] = {{"white brush", Colour::White, false},
                          {"black brush", Colour::Black, true}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const QImage image = paint([&](Surface& surface) {
            // A black ground with a white patch over columns and rows 1 to 20: the outline shows
            // against the white, and the patch reaches past the rectangle, so pixels drawn too far
            // right or down show as well.
            surface.fillSolid(0, 0, 64, 32, Colour::Black);
            surface.fillSolid(1, 1, 20, 20, Colour::White);
            const Colour previous = surface.selectBrush(row.brush);
            // The arguments are two corners, not a size: the outline runs along columns 2 and 7
            // and rows 2 and 5, and the brush fills columns 3 to 6 of rows 3 and 4.
            surface.rectangle(2, 2, 8, 6);
            surface.selectBrush(previous);
        });
        for (const auto& [x, y] : {std::pair{2, 2}, {7, 2}, {2, 5}, {7, 5}, {4, 2}, {2, 4}})
            EXPECT_TRUE(isBlack(image, x, y)) << x << "," << y;
        for (const auto& [x, y] : {std::pair{8, 2}, {8, 5}, {2, 6}, {7, 6}})
            EXPECT_FALSE(isBlack(image, x, y)) << x << "," << y;
        // The brush decides only the inside; the outline above is black with both brushes.
        EXPECT_EQ(isBlack(image, 4, 4), row.insideBlack);
        EXPECT_EQ(isBlack(image, 6, 4), row.insideBlack);
    }
}

TEST(QtSurfaceTest, InvertRectFollowsTheOriginAndTheZoom) {
    // The block selection of a scrolled window at 200 %: device x = -4 + 2x, y = -2 + 2y.
    const QImage image = paint([](Surface& surface) {
        // The origin is in device pixels and is not zoomed: column 5 goes to -4 + 2 * 5 = 6, and
        // the four columns take eight pixels, up to 13. Were the origin zoomed too, the area would
        // start at -8 + 10 = 2.
        surface.setOrigin(-4, -2);
        surface.setZoom(200);
        surface.invertRect(5, 3, 4, 2);
    });
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool inside = x >= 6 && x < 14 && y >= 4 && y < 8;
            ASSERT_EQ(isBlack(image, x, y), inside) << x << ", " << y;
        }
    }
}

TEST(QtSurfaceTest, InvertRectInvertsExactlyItsAreaAndTwiceRestores) {
    // Shared by the three images so that they differ only in the number of inversions.
    const auto drawing = [](Surface& surface) {
        surface.moveTo(0, 4);
        surface.lineTo(30, 4);
    };
    const QImage before = paint(drawing);
    const QImage once = paint([&](Surface& surface) {
        drawing(surface);
        // Covers columns 3 to 12 and rows 2 to 6; the samples below lie on both sides of these
        // limits.
        surface.invertRect(3, 2, 10, 5);
    });
    const QImage twice = paint([&](Surface& surface) {
        drawing(surface);
        surface.invertRect(3, 2, 10, 5);
        surface.invertRect(3, 2, 10, 5);
    });

    EXPECT_FALSE(isBlack(once, 3, 4)); // the line, inverted
    EXPECT_FALSE(isBlack(once, 12, 4));
    EXPECT_TRUE(isBlack(once, 13, 4)); // right of the area
    EXPECT_TRUE(isBlack(once, 3, 2));
    EXPECT_TRUE(isBlack(once, 12, 6));
    EXPECT_FALSE(isBlack(once, 2, 2)); // left of the area
    EXPECT_FALSE(isBlack(once, 3, 7)); // below it
    // Compares whole images, so a pixel changed outside the area and not restored would be found
    // too.
    EXPECT_EQ(twice, before);
}

TEST(QtSurfaceTest, OriginShiftsLaterDrawingByDevicePixels) {
    const QImage image = paint([](Surface& surface) {
        surface.setOrigin(-10, 5);
        surface.moveTo(20, 0);
        surface.lineTo(25, 0);
        surface.copyAnd(mark(), 20, 10, 8, 4);
    });

    // Column 20 moves to 10 and row 0 to 5; the five pixels of the line end at 14. The unshifted
    // place (20, 0) must stay white.
    EXPECT_TRUE(isBlack(image, 10, 5));
    EXPECT_TRUE(isBlack(image, 14, 5));
    EXPECT_FALSE(isBlack(image, 15, 5));
    EXPECT_FALSE(isBlack(image, 20, 0));
    // The picture's corner moves from (20, 10) to (10, 15), and its black pixel (2, 0) follows to
    // (12, 15).
    EXPECT_TRUE(isBlack(image, 12, 15));
}

TEST(QtSurfaceTest, ScaleMapsPositionsSeparatelyAndKeepsLinesOnePixelWide) {
    const QImage image = paint([](Surface& surface) {
        // Factor 2 across and 3 down, different on purpose so that swapped axes would fail. The 2
        // x 2 square at (1, 1) becomes columns 2 to 5 and rows 3 to 8.
        surface.setScale({100, 100}, {200, 300});
        surface.fillSolid(1, 1, 2, 2, Colour::Black);
        surface.moveTo(10, 2);
        surface.lineTo(20, 2);
    });

    EXPECT_TRUE(isBlack(image, 2, 3));
    EXPECT_TRUE(isBlack(image, 5, 8));
    EXPECT_FALSE(isBlack(image, 6, 8));
    EXPECT_FALSE(isBlack(image, 5, 9));
    EXPECT_FALSE(isBlack(image, 1, 3));
    // The line goes from column 20 to 39 on row 6. Its length is scaled but its thickness is not:
    // rows 5 and 7 stay white although a logical row is three device rows high.
    EXPECT_TRUE(isBlack(image, 20, 6));
    EXPECT_TRUE(isBlack(image, 39, 6));
    EXPECT_FALSE(isBlack(image, 40, 6));
    EXPECT_FALSE(isBlack(image, 20, 5));
    EXPECT_FALSE(isBlack(image, 20, 7));
}

TEST(QtSurfaceTest, TextHasATransparentBackgroundBelowAndRightOfItsCorner) {
    // Black everywhere the text may reach, so that any background it painted would show.
    const auto background = [](Surface& surface) {
        // Text drawn black on this cannot be seen, except in the white strips three pixels wide
        // above and to the left of its corner (3, 3). The image therefore equals the bare
        // background only if no glyph reaches into the strips and no background is painted behind
        // the text.
        surface.fillSolid(0, 0, 64, 32, Colour::Black);
        surface.fillSolid(0, 0, 64, 3, Colour::White);
        surface.fillSolid(0, 0, 3, 32, Colour::White);
    };
    const QImage image = paint([&](Surface& surface) {
        background(surface);
        surface.text(3, 3, "Hg");
    });

    EXPECT_EQ(image, paint(background));
}

TEST(QtSurfaceTest, TextFromTheCurrentPositionContinuesWhereTheLastPieceEnded) {
    // The same words in one call, as the reference. The first piece below ends in a space, so its
    // advance has to include the space for the second piece to land in the same place.
    const QImage whole = paint([](Surface& surface) { surface.text(2, 2, "Staves 1-2"); });
    const QImage pieces = paint([](Surface& surface) {
        surface.moveTo(2, 2);
        surface.textFromCurrentPosition("Staves ");
        surface.textFromCurrentPosition("1-2");
    });
    const QImage blank = paint([](Surface&) {});

    // Without this check the comparison below would also pass if neither call drew anything.
    EXPECT_NE(whole, blank);
    EXPECT_EQ(pieces, whole);
}

TEST(QtSurfaceTest, DeviceSizeIsThePaintDevicesSize) {
    Size size;
    paint([&](Surface& surface) { size = surface.deviceSize(); });
    EXPECT_EQ(size, (Size{64, 32}));
}

TEST(QtSurfaceTest, IconsAreDrawnOpaque) {
    const auto pencil = artworkPicture("PENCIL");
    ASSERT_TRUE(pencil.has_value());
    const QImage image = paint([](Surface& surface) {
        // On black, the icon's white pixels appear only if the icon replaces what is below it
        // instead of being combined by AND.
        surface.fillSolid(0, 0, 64, 32, Colour::Black);
        surface.drawIcon("PENCIL", 31, 0);
        // An unknown name must draw nothing: the test expects (0, 0) to stay black and no failure.
        surface.drawIcon("NO_SUCH_ICON", 0, 0);
    });

    int mismatches = 0;
    for (int y = 0; y < pencil->height(); ++y) {
        for (int x = 0; x < pencil->width(); ++x)
            mismatches += isBlack(image, 31 + x, y) != pencil->isBlack(x, y);
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_TRUE(isBlack(image, 30, 5));
    EXPECT_TRUE(isBlack(image, 0, 0));
}

TEST(QtSurfaceTest, AtDeviceScale2ThePicturesAreThe2xSetsPixels) {
    const resources::Greymap* set = resources::greymap("B_QUARTERNOTE", 2);
    ASSERT_NE(set, nullptr);
    const auto picture = artworkPicture("B_QUARTERNOTE");
    ASSERT_TRUE(picture.has_value());
    struct Case {
        const char* name;
        double pixelRatio;
        int zoom;
    };
    // Two ways to the same device scale of 2, by the image or by the zoom; both must use the set
    // made for that scale rather than enlarge the plain picture.
    const Case cases[] = {{"an image of two pixels to a pixel", 2, 100}, {"200 %", 1, 200}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const QImage image = paintOn(filled({128, 64}, Qt::white, row.pixelRatio), [&](Surface& s) {
            s.setZoom(row.zoom);
            s.copyAnd(*picture, 10, 2, 32, 20);
        });
        int mismatches = 0;
        for (int y = 0; y < set->height; ++y) {
            for (int x = 0; x < set->width; ++x) {
                // Coverage is ink, the reverse of grey: 255 is full black and expects grey 0, and
                // 0 expects white paper. The corner (10, 2) is at device pixel (20, 4), and a
                // difference of one shade is allowed for rounding.
                const int coverage = set->coverage[std::size_t(y * set->width + x)];
                mismatches += std::abs(qGray(image.pixel(20 + x, 4 + y)) - (255 - coverage)) > 1;
            }
        }
        EXPECT_EQ(mismatches, 0);
    }
}

// The logical pixel x covers the device pixels floor(x * z) to floor((x + 1) * z) - 1, as the
// mouse maps them back; icons and lines cover exactly the device pixels of their logical
// pixels, whatever the zoom and pixel ratio, so pictures sit on the staff lines at every size.
TEST(QtSurfaceTest, IconsAndLinesCoverExactlyTheDevicePixelsOfTheirLogicalPixels) {
    struct Case {
        const char* name;
        double pixelRatio;
        int zoom;
    };
    const Case cases[] = {
        {"100 %", 1, 100},
        {"150 %", 1, 150},
        {"200 %", 1, 200},
        {"300 %", 1, 300},
        {"400 %", 1, 400},
        {"pixel ratio 2", 2, 100},
        {"pixel ratio 2 at 150 %", 2, 150},
        {"pixel ratio 2 at 400 %", 2, 400},
    };
    const QRect icon(7, 5, 32, 32);
    // Covers columns 3 to 49. The odd row matters at 150 %: row 45 covers device rows 67 and 68,
    // which is also the line's weight of two pixels. An even row such as 44 covers device row 66
    // alone, while the line would still be two thick.
    const QRect line(3, 45, 47, 1);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const double scale = row.pixelRatio * row.zoom / 100;
        // Red shows every pixel the drawing leaves alone.
        const QImage image = paintOn(
            filled({int(50 * scale) + 8, int(46 * scale) + 8}, Qt::red, row.pixelRatio),
            [&](Surface& s) {
                s.setZoom(row.zoom);
                s.drawIcon("PENCIL", std::int16_t(icon.x()), std::int16_t(icon.y()));
                s.moveTo(std::int16_t(line.left()), std::int16_t(line.top()));
                s.lineTo(std::int16_t(line.left() + line.width()), std::int16_t(line.top()));
            });
        // The last logical pixel that begins at or before the device pixel.
        const auto logical = [&](int device) {
            // At 150 %, device pixel 0 belongs to logical pixel 0, and 1 and 2 to logical pixel 1.
            // The small amount taken off keeps a quotient that is whole but for rounding, such as
            // 3 / 1.5, from being pushed up to the next pixel.
            return int(std::ceil((device + 1) / scale - 1e-9)) - 1;
        };
        int mismatches = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QPoint at(logical(x), logical(y));
                const bool drawn = icon.contains(at) || line.contains(at);
                const bool lineBlack = line.contains(at) && !icon.contains(at);
                // Counts errors both ways: a pixel left red inside the icon or line, and one
                // painted outside them. The icon's own colours are not checked here, only that it
                // leaves no gap.
                mismatches += (image.pixel(x, y) != qRgb(255, 0, 0)) != drawn;
                mismatches += lineBlack && image.pixel(x, y) != qRgb(0, 0, 0);
            }
        }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST(QtSurfaceTest, UnderAZoomARectanglesOutlineIsAsThickAsALine) {
    const QImage image = paint([](Surface& surface) {
        surface.setZoom(200);
        surface.fillSolid(0, 0, 12, 10, Colour::White);
        surface.rectangle(2, 2, 8, 6);
    });
    int mismatches = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 24; ++x) {
            // Integer division leads from a device pixel back to its logical one at 200 %, so each
            // logical pixel is checked as a block of four.
            const QPoint at(x / 2, y / 2);
            // The corners (2, 2) and (8, 6) give 6 x 4 logical pixels. Taking one off on all sides
            // leaves the white 4 x 2 inside, and the ring between is two device pixels thick.
            const bool inside = QRect(2, 2, 6, 4).contains(at);
            const bool outline = inside && !QRect(3, 3, 4, 2).contains(at);
            mismatches += isBlack(image, x, y) != outline;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(QtSurfaceTest, UnderAZoomASlantedLineIsSmoothAndOneLogicalPixelThick) {
    const QImage image = paint([](Surface& surface) {
        surface.setZoom(300);
        surface.moveTo(1, 1);
        surface.lineTo(19, 7);
    });
    // Each device column across the middle of the line holds one logical pixel's thickness of
    // ink, measured across the slant: 3 / cos(atan(6 / 18)) device pixels.
    int greys = 0;
    // The line spans 54 device columns; these 40 stay clear of its ends, where a column would hold
    // less ink.
    for (int x = 12; x < 52; ++x) {
        SCOPED_TRACE(x);
        double ink = 0;
        for (int y = 0; y < image.height(); ++y) {
            const int grey = qGray(image.pixel(x, y));
            // A pixel adds its share of black, so two half-grey pixels weigh as much as one black
            // one and smoothing does not change the sum.
            ink += (255 - grey) / 255.0;
            greys += grey > 32 && grey < 223;
        }
        // The thickness is 3 device pixels at 300 %; a column cuts the slant at an angle and so
        // meets about 3.16 of them.
        EXPECT_NEAR(ink, 3 / std::cos(std::atan(6.0 / 18.0)), 0.5);
    }
    EXPECT_GT(greys, 20);
}

// Where a logical pixel covers a fraction of device pixels more than one, it covers one more
// device pixel here than there; every level and upright line still has the one weight, the
// nearest whole number of device pixels, and every stem of a picture the same, all black.
TEST(QtSurfaceTest, AtAFractionalZoomEveryLineAndStemHasOneWeightAndStemsStayBlack) {
    struct Case {
        const char* name;
        double pixelRatio;
        int zoom;
        int weight;
    };
    // The weight is the device scale rounded to the nearest whole number, halves upwards: 1.25
    // gives 1, 1.25 * 1.5 = 1.875 gives 2, 2.25 gives 2 and 4.5 gives 5.
    const Case cases[] = {
        {"150 %", 1, 150, 2},
        {"pixel ratio 1.5", 1.5, 100, 2},
        {"pixel ratio 1.25", 1.25, 100, 1},
        {"pixel ratio 1.25 at 150 %", 1.25, 150, 2},
        {"pixel ratio 1.5 at 150 %", 1.5, 150, 2},
        {"pixel ratio 1.5 at 300 %", 1.5, 300, 5},
    };
    const auto picture = artworkPicture("B_QUARTERNOTE");
    ASSERT_TRUE(picture.has_value());
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const double scale = row.pixelRatio * row.zoom / 100;
        // The first device pixel of a logical one. The small amount added keeps a product that
        // should be whole from falling to the pixel before it.
        const auto device = [&](int logical) { return int(std::floor(logical * scale + 1e-9)); };
        // Lines on rows and columns of both parities, and notes at every phase of the device
        // pixels.
        const QImage image =
            paintOn(filled({int(210 * scale), int(100 * scale)}, Qt::white, row.pixelRatio),
                    [&](Surface& s) {
                        s.setZoom(row.zoom);
                        // A step of 7 alternates even and odd rows (4, 11, 18 and so on to 53) and
                        // columns (70 to 119); the notes' step of 21 does the same. Changed to an
                        // even step, it would leave positions untested where a logical pixel has
                        // one device pixel more or less.
                        for (int k = 0; k < 8; ++k) {
                            s.moveTo(2, std::int16_t(4 + 7 * k));
                            s.lineTo(60, std::int16_t(4 + 7 * k));
                            s.moveTo(std::int16_t(70 + 7 * k), 2);
                            s.lineTo(std::int16_t(70 + 7 * k), 60);
                            s.copyAnd(*picture, std::int16_t(21 * k), 70, 32, 20);
                        }
                    });
        for (int k = 0; k < 8; ++k) {
            SCOPED_TRACE(k);
            int lineRows = 0;
            // Column 30 crosses the eight level lines. The count goes on through the rows of the
            // notes, so the column has to be one where they have no black.
            for (int y = 0; y < image.height(); ++y)
                lineRows += isBlack(image, device(30), y);
            EXPECT_EQ(lineRows, 8 * row.weight);
            int lineColumns = 0;
            // Starts right of the level lines, which end at column 59, so that on row 30 only the
            // eight upright lines are counted.
            for (int x = device(62); x < image.width(); ++x)
                lineColumns += isBlack(image, x, device(30));
            EXPECT_EQ(lineColumns, 8 * row.weight);
            // A row across the middle of the stem, where nothing else of the note lies.
            const int stemRow = device(70 + 14);
            const int left = device(21 * k);
            int stemBlack = 0;
            int greys = 0;
            // Stops after 20 columns, as the next note begins 21 further on and its pixels must
            // not be counted with this stem.
            for (int x = left; x < device(21 * k + 20); ++x) {
                const int grey = qGray(image.pixel(x, stemRow));
                stemBlack += grey == 0;
                greys += grey != 0 && grey != 255;
            }
            EXPECT_EQ(stemBlack, row.weight);
            // Together with the count of pure black above, this rules out a stem that has the
            // right weight but blurred sides.
            EXPECT_EQ(greys, 0);
        }
    }
}
