#include "platform/qt/QtSurface.h"

#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <utility>

namespace {

// 4 x 2: black on the top row's left half and the bottom row's right half.
constexpr std::array<std::uint8_t, 8> checkerPixels{1, 1, 0, 0, 0, 0, 1, 1};

bool isBlack(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}

/// The page of the PDF file as pdftoppm reads it at `dpi`, grey; null if it cannot.
QImage readBack(const QString& rasteriser, const QTemporaryDir& directory, const QString& pdf,
                int dpi) {
    QProcess process;
    process.start(rasteriser, {"-r", QString::number(dpi), "-gray", "-singlefile", pdf,
                               directory.filePath("page")});
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QImage(directory.filePath("page.pgm"));
}

/// The black rows of a column, or columns of a row, as [first, last + 1); {0, 0} for none.
std::pair<int, int> blackRun(const QImage& page, int along, int count, bool down) {
    int first = -1;
    int last = -1;
    for (int k = 0; k < count; ++k) {
        if (!(down ? isBlack(page, along, k) : isBlack(page, k, along)))
            continue;
        if (first < 0)
            first = k;
        last = k;
    }
    return first < 0 ? std::pair(0, 0) : std::pair(first, last + 1);
}

} // namespace

// A PDF page has no raster operations: a picture's black pixels are drawn over what is
// there and its white pixels leave the page alone, as AND does on white paper.
TEST(QtSurfacePdfTest, PicturesOnAPdfPageAddOnlyTheirBlack) {
    const QString rasteriser = QStandardPaths::findExecutable("pdftoppm");
    if (rasteriser.isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is needed to read the page back";
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString pdf = directory.filePath("page.pdf");
    {
        QPdfWriter writer(pdf);
        writer.setResolution(72);
        writer.setPageSize(QPageSize(QSizeF(100, 100), QPageSize::Point));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        QtSurface surface(painter);
        // Ten device pixels a unit, so that every picture pixel is a block easy to sample.
        surface.setScale({1, 1}, {10, 10});
        surface.fillSolid(2, 0, 4, 4, Colour::Black);
        const Picture checker("CHECKER", 4, 2, checkerPixels);
        surface.copyAnd(checker, 0, 1, 4, 2);
        surface.copyAnd(checker, 4, 1, 4, 2);
    }
    const QImage page = readBack(rasteriser, directory, pdf, 72);
    ASSERT_FALSE(page.isNull());

    const auto unit = [&](int x, int y) { return isBlack(page, x * 10 + 5, y * 10 + 5); };
    struct Case {
        const char* name;
        int x, y;
        bool black;
    };
    const Case cases[] = {
        {"picture black on white paper", 0, 1, true},
        {"picture white on white paper", 0, 2, false},
        {"picture white over black", 2, 1, true},
        {"picture black over black", 2, 2, true},
        {"second picture white over black", 4, 2, true},
        {"second picture white on white paper", 6, 1, false},
        {"second picture black on white paper", 7, 2, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(unit(row.x, row.y), row.black);
    }
}

// A printed page maps a logical pixel to 3.6 dots down at 300 dpi (and 7.2 at 600): a line one
// dot thick there disappears on paper. Lines are three quarters of a logical pixel thick, the
// eighth of a staff space that engravers give staff lines, in whole dots, at least one, and
// stay within their logical pixel.
TEST(QtSurfacePdfTest, LinesOnAPageAreThreeQuartersOfALogicalPixelThick) {
    const QString rasteriser = QStandardPaths::findExecutable("pdftoppm");
    if (rasteriser.isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is needed to read the page back";
    struct Case {
        const char* name;
        /// Dots to a logical pixel, down and across, as the printout sets them.
        double down, across;
        int dots;
    };
    const Case cases[] = {
        {"300 dpi page", 3.6, 4, 3},
        {"600 dpi page", 7.2, 9, 5},
        {"a page at one dot a pixel keeps one dot", 1, 1, 1},
        {"a page at one and a half dots a pixel rounds to one", 1.5, 1.5, 1},
    };
    constexpr int dpi = 300;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        QTemporaryDir directory;
        ASSERT_TRUE(directory.isValid());
        const QString pdf = directory.filePath("page.pdf");
        constexpr int logical = 100;
        const int width = int(std::lround(logical * row.across));
        const int height = int(std::lround(logical * row.down));
        {
            QPdfWriter writer(pdf);
            writer.setResolution(dpi);
            writer.setPageSize(
                QPageSize(QSizeF(width * 72.0 / dpi, height * 72.0 / dpi), QPageSize::Point));
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            QPainter painter(&writer);
            QtSurface surface(painter);
            surface.setScale({logical, logical}, {std::int16_t(width), std::int16_t(height)});
            // A staff line along row 10 and a stem down column 50.
            surface.moveTo(5, 10);
            surface.lineTo(95, 10);
            surface.moveTo(50, 20);
            surface.lineTo(50, 80);
        }
        const QImage page = readBack(rasteriser, directory, pdf, dpi);
        ASSERT_FALSE(page.isNull());
        const auto [top, bottom] = blackRun(page, int(30 * row.across), page.height(), true);
        EXPECT_EQ(bottom - top, row.dots) << "rows " << top << " to " << bottom;
        EXPECT_GE(top, int(std::floor(10 * row.down)));
        EXPECT_LE(bottom, int(std::ceil(11 * row.down)));
        const auto [left, right] = blackRun(page, int(40 * row.down), page.width(), false);
        EXPECT_EQ(right - left, row.dots) << "columns " << left << " to " << right;
        EXPECT_GE(left, int(std::floor(50 * row.across)));
        EXPECT_LE(right, int(std::ceil(51 * row.across)));
    }
}
