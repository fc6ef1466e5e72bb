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

namespace {

// 4 x 2: black on the top row's left half and the bottom row's right half.
constexpr std::array<std::uint8_t, 8> checkerPixels{1, 1, 0, 0, 0, 0, 1, 1};

bool isBlack(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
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
    QProcess process;
    process.start(rasteriser,
                  {"-r", "72", "-gray", "-singlefile", pdf, directory.filePath("page")});
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QImage page(directory.filePath("page.pgm"));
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
