#include "print/qt/PdfExport.h"

#include "SampleMelody.h"
#include "model/Melody.h"
#include "platform/qt/QtPrintDevice.h"
#include "platform/qt/QtPrintHost.h"
#include "symbols/Dynamics.h"
#include "symbols/NotesAndRests.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace {

constexpr int RasterDpi = 150;

/// Turns every page of the PDF into a grey image, as a person would look at it.
std::vector<QImage> rasterise(const QString& pdf, const QString& directory, int dpi = RasterDpi) {
    QProcess process;
    process.start(QStandardPaths::findExecutable("pdftoppm"),
                  {"-r", QString::number(dpi), "-gray", pdf, directory + "/page"});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    std::vector<QImage> pages;
    for (const QString& name : QDir(directory).entryList({"page-*.pgm"}, QDir::Files, QDir::Name))
        pages.emplace_back(directory + '/' + name);
    return pages;
}

bool isInk(const QImage& page, int x, int y) {
    return qGray(page.pixel(x, y)) < 200;
}

/// Where the printout's logical units land on the rasterised page: the staff width across
/// the printable width in whole printer dots per unit, 3.6 dots to a unit downwards, inside
/// the PDF printer's margins.
class PageGeometry {
  public:
    explicit PageGeometry(int staffWidth, int dpi = RasterDpi)
        : m_pixelsPerDot(double(dpi) / QtPrintDevice::PdfResolution) {
        const QRect printable =
            QtPrintHost::defaultPdfLayout().paintRectPixels(QtPrintDevice::PdfResolution);
        m_left = printable.left();
        m_top = printable.top();
        m_dotsAcross = printable.width() / staffWidth;
        m_dotsDown = double(printable.height()) / (printable.height() * 10 / 36);
        m_bottom = printable.bottom();
    }

    [[nodiscard]] int x(int units) const {
        return int((m_left + units * m_dotsAcross) * m_pixelsPerDot);
    }
    [[nodiscard]] int y(int units) const {
        return int((m_top + units * m_dotsDown) * m_pixelsPerDot);
    }
    [[nodiscard]] int bottom() const { return int(m_bottom * m_pixelsPerDot); }

  private:
    double m_pixelsPerDot;
    int m_left = 0;
    int m_top = 0;
    int m_dotsAcross = 1;
    double m_dotsDown = 1;
    int m_bottom = 0;
};

/// The share of the columns from x1 to x2 with ink within a pixel of row y.
double inkAcross(const QImage& page, int x1, int x2, int y) {
    int inked = 0;
    for (int x = x1; x < x2; ++x) {
        if (isInk(page, x, y - 1) || isInk(page, x, y) || isInk(page, x, y + 1))
            ++inked;
    }
    return double(inked) / (x2 - x1);
}

bool anyInk(const QImage& page, int x1, int y1, int x2, int y2) {
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) {
            if (isInk(page, x, y))
                return true;
        }
    }
    return false;
}

} // namespace

TEST(PdfExportTest, EveryPageHasItsStavesWhereThePrintoutPutsThem) {
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is needed to look at the pages";
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString pdf = directory.filePath("sample.pdf");
    Melody melody;
    buildSampleMelody(melody);
    std::ostringstream err;

    ASSERT_EQ(exportPdf(melody, QFile::encodeName(pdf).toStdString(), err), 0) << err.str();

    const std::vector<QImage> pages = rasterise(pdf, directory.path());
    ASSERT_EQ(pages.size(), 3u);
    const PageGeometry at(melody.staffWidth());
    // Staff tops on each page: page 1 keeps the stored tops 65, 130, ... below its header;
    // page 2 moves staves 8 and 9 up to 0 and 65; page 3 starts part 2 again at 65.
    const struct {
        const char* name;
        std::vector<int> tops;
        bool header;
    } expected[] = {
        {"page 1: part 1, staves 0 to 7", {65, 130, 195, 260, 325, 390, 455, 520}, true},
        {"page 2: part 1, staves 8 and 9", {0, 65}, false},
        {"page 3: part 2, two systems", {65, 130, 195, 260}, true},
    };
    for (std::size_t k = 0; k < pages.size(); ++k) {
        SCOPED_TRACE(expected[k].name);
        const QImage& page = pages[k];
        const int left = at.x(32) + 2;
        const int right = at.x(32 + 656) - 2;
        for (const int top : expected[k].tops) {
            for (int line = 0; line < 5; ++line) {
                SCOPED_TRACE(top + 6 * line);
                EXPECT_GT(inkAcross(page, left, right, at.y(top + 6 * line)), 0.95);
            }
        }
        // Headed pages have "Part n" at the top left, others nothing there.
        EXPECT_EQ(anyInk(page, at.x(4), at.y(2), at.x(24), at.y(12)), expected[k].header);
        // Below the last staff (and what hangs under it) the page is blank.
        const int below = at.y(expected[k].tops.back() + 24 + 60);
        EXPECT_FALSE(anyInk(page, 0, below, page.width(), std::min(at.bottom(), page.height())));
    }
}

// Staves 200 apart: four fit an A4 page below the header. The whole and half rests on the
// first staff are bars two units high, over seven dots: filled, not only outlined.
TEST(PdfExportTest, StavesTooFarApartGoOnMorePagesAndRestsAreSolid) {
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is needed to look at the pages";
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString pdf = directory.filePath("apart.pdf");
    Melody melody;
    melody.setStaffWidth(656);
    melody.setPixelsPerStaff(200);
    auto part = std::make_unique<Part>("Apart", 1);
    for (int k = 0; k < 8; ++k)
        part->staves().insertAt(std::make_unique<Staff>(std::int16_t(200 * (k + 1)), 656), k);
    auto& symbols = part->staves().at(0).pointObjects();
    symbols.insertAt(std::make_unique<Rest>(50, 256, 0), 0);
    symbols.insertAt(std::make_unique<Rest>(90, 128, 0), 1);
    melody.parts().insertAt(std::move(part), 0);
    std::ostringstream err;

    ASSERT_EQ(exportPdf(melody, QFile::encodeName(pdf).toStdString(), err), 0) << err.str();

    constexpr int dpi = 300;
    const std::vector<QImage> pages = rasterise(pdf, directory.path(), dpi);
    ASSERT_EQ(pages.size(), 2u);
    const PageGeometry at(melody.staffWidth(), dpi);
    const struct {
        const char* name;
        std::vector<int> tops;
    } expected[] = {
        {"page 1: staves 0 to 3 as stored", {200, 400, 600, 800}},
        {"page 2: staves 4 to 7 from the top edge", {0, 200, 400, 600}},
    };
    for (std::size_t k = 0; k < pages.size(); ++k) {
        SCOPED_TRACE(expected[k].name);
        for (const int top : expected[k].tops)
            EXPECT_GT(inkAcross(pages[k], at.x(40), at.x(680), at.y(top)), 0.95) << top;
    }

    const struct {
        const char* name;
        int x;
        int top;
    } rests[] = {
        {"whole rest", 32 + 50, 200 + 7},
        {"half rest", 32 + 90, 200 + 10},
    };
    for (const auto& rest : rests) {
        SCOPED_TRACE(rest.name);
        // Every row of the bar's middle, between its outline's top and bottom dots.
        const int first = at.y(rest.top) + 2;
        const int last = at.y(rest.top + 2) - 3;
        ASSERT_LT(first, last);
        for (int y = first; y <= last; ++y) {
            SCOPED_TRACE(y);
            EXPECT_GT(inkAcross(pages[0], at.x(rest.x - 4), at.x(rest.x + 4), y), 0.95);
        }
    }
}

TEST(PdfExportTest, AFileThatCannotBeWrittenIsReported) {
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const std::string path =
        QFile::encodeName(directory.filePath("missing/sample.pdf")).toStdString();
    Melody melody;
    buildSampleMelody(melody);
    std::ostringstream err;

    EXPECT_EQ(exportPdf(melody, path, err), 1);
    EXPECT_EQ(err.str(), path + ": No such file or directory\n");
}

TEST(PdfExportTest, LinesStayLinesAtAnyScale) {
    // A damaged file: staves one unit wide, so that the printout stretches each unit across
    // the page, and a hairpin as long as a staff position can make it.
    Melody melody;
    melody.setStaffWidth(1);
    melody.parts().insertAt(std::make_unique<Part>("PART", 1), 0);
    auto& staves = melody.parts().at(0).staves();
    staves.insertAt(std::make_unique<Staff>(65, 1), 0);
    staves.at(0).continuousObjects().insertAt(std::make_unique<Hairpin>(0, 32767, 1), 0);
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const std::string path = QFile::encodeName(directory.filePath("stretched.pdf")).toStdString();
    std::ostringstream err;

    EXPECT_EQ(exportPdf(melody, path, err), 0) << err.str();

    // Drawn pixel by pixel, the hairpin alone would take gigabytes.
    EXPECT_LT(QFileInfo(QString::fromStdString(path)).size(), 100 * 1024);
}
