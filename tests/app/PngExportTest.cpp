#include "app/PngExport.h"
#include "app/CommandLine.h"

#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <QImage>

#include <sstream>

namespace {

const std::string fixture = std::string(SORVEN_SCORE_TEST_DATA) + "/every-kind.SRN";

int convert(const std::string& output, std::string& err) {
    std::vector<OutputFormat> formats(basicOutputFormats().begin(), basicOutputFormats().end());
    formats.push_back({".png", &exportPng});
    const std::vector<std::string_view> arguments{"-o", output, fixture};
    std::ostringstream out;
    std::ostringstream errors;
    const std::optional<int> status = runCommandLine(arguments, formats, out, errors);
    err = errors.str();
    return status.value_or(-1);
}

bool black(const QImage& image, int x, int y) {
    return image.pixel(x, y) == qRgb(0, 0, 0);
}

} // namespace

TEST(PngExportTest, ThePngShowsTheFirstPartAsTheEditWindowDoes) {
    const TemporaryDirectory directory;
    std::string err;
    ASSERT_EQ(convert(directory / "piano.png", err), 0) << err;
    const QImage image(QString::fromStdString(directory / "piano.png"));
    ASSERT_FALSE(image.isNull());
    // Two staves of 496 from x 32 at tops 65 and 130, with room right of them and below.
    EXPECT_EQ(image.size(), QSize(32 + 496 + 32, 130 + 65));
    for (const int top : {65, 130}) {
        SCOPED_TRACE(top);
        for (int line = 0; line < 5; ++line) {
            EXPECT_TRUE(black(image, 40, top + 6 * line));
            EXPECT_FALSE(black(image, 31, top + 6 * line));
            EXPECT_FALSE(black(image, 32 + 496 + 8, top + 6 * line));
        }
        EXPECT_FALSE(black(image, 400, top + 3));
    }
    // The lines that close the system join both staves at its two ends.
    EXPECT_TRUE(black(image, 32, 100));
    EXPECT_TRUE(black(image, 32 + 496 - 1, 100));
    EXPECT_FALSE(black(image, 10, 10));
}

TEST(PngExportTest, AnImageThatCannotBeWrittenSaysWhy) {
    const TemporaryDirectory directory;
    std::string err;
    const std::string output = directory / "missing/piano.png";
    EXPECT_EQ(convert(output, err), 1);
    EXPECT_EQ(err, output + ": No such file or directory\n");
}
