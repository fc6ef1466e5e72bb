// The filled polygon of the Qt surface: exact pixels at 100 %, smooth edges under a zoom and on
// a PDF page, in the same place as the lines and pictures beside it.
#include "platform/qt/QtSurface.h"

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

// Runs the drawing on a new surface over a white image, so no origin, zoom or brush carries over
// from one call to the next. The painter is ended before the image is handed back, because it
// refers to the image until then.
QImage paintOn(QSize size, const std::function<void(Surface&)>& drawing) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QtSurface surface(painter);
    drawing(surface);
    painter.end();
    return image;
}

int grey(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y));
}

// A triangle whose slanted edge passes no pixel centre: the centre of (x, y) lies inside
// exactly when 2x + 3y < 15.5.
constexpr std::array<Vertex, 3> triangle{{{0, 0}, {9, 0}, {0, 6}}};
// Its edges run along pixel boundaries: it covers columns 2 to 8 and rows 1 to 4, as the centre
// 8.5 is left of 9 and 4.5 is above 5.
constexpr std::array<Vertex, 4> box{{{2, 1}, {9, 1}, {9, 5}, {2, 5}}};

bool insideTriangle(double x, double y) {
    return 2 * x + 3 * y < 18;
}

} // namespace

TEST(QtSurfacePolygonTest, AtActualSizeAPolygonCoversExactlyThePixelsWhoseCentresLieInside) {
    struct Row {
        const char* name;
        std::function<bool(int, int)> inside;
        std::function<void(Surface&)> draw;
    };
    const Row rows[] = {
        {"a box", [](int x, int y) { return x >= 2 && x < 9 && y >= 1 && y < 5; },
         [](Surface& surface) { surface.fillPolygon(box); }},
        {"a triangle", [](int x, int y) { return insideTriangle(x + 0.5, y + 0.5); },
         [](Surface& surface) { surface.fillPolygon(triangle); }},
        {"a box moved by the origin",
         [](int x, int y) { return x >= 12 && x < 19 && y >= 4 && y < 8; },
         [](Surface& surface) {
             // The origin is added to the vertices: columns 2 to 8 become 12 to 18, and rows 1 to
             // 4 become 4 to 7.
             surface.setOrigin(10, 3);
             surface.fillPolygon(box);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QImage image = paintOn({32, 16}, row.draw);
        // Comparing with exactly 0 and 255 counts a grey pixel as wrong too, so this also fails if
        // an edge is smoothed at 100 %.
        int wrong = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                wrong += grey(image, x, y) != (row.inside(x, y) ? 0 : 255);
        EXPECT_EQ(wrong, 0);
    }
}

TEST(QtSurfacePolygonTest, FewerThanThreeVerticesDrawNothingAndTheBrushStays) {
    // Starts as Black so that the White expected below can only come from selectBrush, which
    // returns the brush selected until then. The box is filled black, yet that must not show in
    // the selected brush.
    Colour brushAfter = Colour::Black;
    const QImage image = paintOn({16, 16}, [&](Surface& surface) {
        surface.fillPolygon(std::span(box).first(2));
        surface.fillPolygon(box);
        brushAfter = surface.selectBrush(Colour::White);
    });
    EXPECT_EQ(brushAfter, Colour::White);
    QImage onlyBox = paintOn({16, 16}, [](Surface& surface) { surface.fillPolygon(box); });
    EXPECT_EQ(image, onlyBox);
}

TEST(QtSurfacePolygonTest, UnderAZoomTheEdgesAreSmoothAndLieWhereTheZoomPutsThem) {
    const QImage image = paintOn({64, 32}, [](Surface& surface) {
        surface.setZoom(200);
        surface.fillPolygon(triangle);
        surface.fillPolygon(std::array<Vertex, 4>{{{20, 1}, {27, 1}, {27, 5}, {20, 5}}});
    });
    int smooth = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 36; ++x) {
            SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
            // A device pixel wholly inside or outside the triangle at twice the size.
            const bool allIn = insideTriangle((x + 1) / 2.0, (y + 1) / 2.0);
            // 2x + 3y grows to the right and downwards, so the bottom right corner decides for
            // wholly inside and the top left one for wholly outside. Pixel (17, 0) has 17 at one
            // and 19.5 at the other: the edge crosses it, and it may be grey.
            const bool allOut = !insideTriangle(x / 2.0, y / 2.0);
            if (allIn)
                EXPECT_EQ(grey(image, x, y), 0);
            else if (allOut)
                EXPECT_EQ(grey(image, x, y), 255);
            else
                smooth += grey(image, x, y) > 0 && grey(image, x, y) < 255;
        }
    }
    EXPECT_GT(smooth, 10) << "the slanted edge has shades of grey";
    // Straight edges on the device pixels of their logical ones: no grey, no spill.
    for (int y = 0; y < 12; ++y)
        for (int x = 38; x < 58; ++x) {
            SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
            // Twice the logical box: 20 and 27 become 40 and 54, 1 and 5 become 2 and 10. The scan
            // starts two pixels further left and above to catch spill.
            const bool inside = x >= 40 && x < 54 && y >= 2 && y < 10;
            EXPECT_EQ(grey(image, x, y), inside ? 0 : 255);
        }
}

TEST(QtSurfacePolygonTest, OnAPdfPageThePolygonIsFilledWithSmoothEdges) {
    const QString rasteriser = QStandardPaths::findExecutable("pdftoppm");
    if (rasteriser.isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is needed to read the page back";
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString pdf = directory.filePath("page.pdf");
    {
        // Leaving this block destroys the painter before the writer, which completes the file
        // before pdftoppm opens it. At 72 dots an inch a device pixel is one point, and reading
        // back at 72 gives one image pixel to a point.
        QPdfWriter writer(pdf);
        writer.setResolution(72);
        writer.setPageSize(QPageSize(QSizeF(100, 100), QPageSize::Point));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        QtSurface surface(painter);
        surface.setScale({1, 1}, {10, 10});
        surface.fillPolygon(triangle);
    }
    QProcess process;
    // With -singlefile the name gets no page number, and -gray makes it a .pgm, hence the page.pgm
    // loaded below.
    process.start(rasteriser,
                  {"-r", "72", "-gray", "-singlefile", pdf, directory.filePath("page")});
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QImage page(directory.filePath("page.pgm"));
    ASSERT_FALSE(page.isNull());
    // The shades are pdftoppm's, so the limits are wider than on an image: below 64 passes as
    // black and above 192 as white.
    int smooth = 0;
    for (int y = 0; y < 70; ++y) {
        for (int x = 0; x < 100; ++x) {
            SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
            // Ten points a unit; a point wholly on one side of the edge.
            if (insideTriangle((x + 1) / 10.0, (y + 1) / 10.0))
                EXPECT_LT(grey(page, x, y), 64);
            else if (!insideTriangle(x / 10.0, y / 10.0))
                EXPECT_GT(grey(page, x, y), 192);
            else
                smooth += grey(page, x, y) > 16 && grey(page, x, y) < 240;
        }
    }
    EXPECT_GT(smooth, 20) << "the slanted edge has shades of grey";
}
