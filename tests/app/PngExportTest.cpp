#include "app/PngExport.h"
#include "app/CommandLine.h"

#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <QImage>

#include <sstream>

namespace {

const std::string fixture = std::string(SORVEN_SCORE_TEST_DATA) + "/every-kind.SRN";

int convert(const std::string& output, std::string& err, const std::string& input = fixture) {
    std::vector<OutputFormat> formats(basicOutputFormats().begin(), basicOutputFormats().end());
    formats.push_back({".png", &exportPng});
    const std::vector<std::string_view> arguments{"-o", output, input};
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

TEST(PngExportTest, APictureLargerThanTheBoundIsRefusedWithItsSize) {
    const TemporaryDirectory directory;
    // A staff far down at 16384 - 65 fits; one pixel lower does not.
    struct Case {
        const char* name;
        std::int16_t top;
        int status;
        std::string err;
    };
    const Case cases[] = {
        {"last staff that fits", 16384 - 65, 0, ""},
        {"one pixel too low", 16384 - 64, 1,
         ": the picture would be 560 x 16385 pixels, more than 16384 x 16384\n"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        std::vector<std::uint8_t> bytes{0, 0xF0, 1, 120, 0, 1, 'A', 0, 0, 0, 0,  0,
                                        0, 0,    0, 0,   0, 1, 0,   0, 0, 2, 32, 0};
        bytes.push_back(static_cast<std::uint8_t>(row.top & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(row.top >> 8));
        bytes.insert(bytes.end(), {0xF0, 1});
        writeBytes(directory / "tall.SRN", bytes);
        const std::string output = directory / "tall.png";
        std::string err;
        EXPECT_EQ(convert(output, err, directory / "tall.SRN"), row.status);
        EXPECT_EQ(err, row.err.empty() ? "" : output + row.err);
        EXPECT_EQ(std::filesystem::exists(output), row.status == 0);
        std::filesystem::remove(output);
    }
}
