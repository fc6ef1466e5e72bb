#include "app/qt/PngExport.h"
#include "app/CommandLine.h"

#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

const std::string fixture = std::string(SORVEN_SCORE_TEST_DATA) + "/every-kind.SRN";

int convert(const std::string& output, std::string& err, const std::string& input = fixture,
            const std::vector<std::string_view>& options = {}) {
    const FormatWriterFor writers[] = {{".png", &writePng}};
    const std::vector<FileFormat> formats = fileFormatsWith(writers);
    std::vector<std::string_view> arguments{"-o", output, input};
    arguments.insert(arguments.end(), options.begin(), options.end());
    std::ostringstream out;
    std::ostringstream errors;
    const std::optional<int> status = runCommandLine(arguments, formats, out, errors);
    err = errors.str();
    return status.value_or(-1);
}

bool black(const QImage& image, int x, int y) {
    return image.pixel(x, y) == qRgb(0, 0, 0);
}

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The image at half its size, each pixel the average grey of the four it stands for.
QImage halved(const QImage& image) {
    QImage half(image.width() / 2, image.height() / 2, QImage::Format_RGB32);
    for (int y = 0; y < half.height(); ++y) {
        for (int x = 0; x < half.width(); ++x) {
            const int sum =
                qGray(image.pixel(2 * x, 2 * y)) + qGray(image.pixel(2 * x + 1, 2 * y)) +
                qGray(image.pixel(2 * x, 2 * y + 1)) + qGray(image.pixel(2 * x + 1, 2 * y + 1));
            const int grey = (sum + 2) / 4;
            half.setPixel(x, y, qRgb(grey, grey, grey));
        }
    }
    return half;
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

TEST(PngExportTest, ScaleOneIsTheImageWithoutAScale) {
    const TemporaryDirectory directory;
    std::string err;
    ASSERT_EQ(convert(directory / "plain.png", err), 0) << err;
    ASSERT_EQ(convert(directory / "one.png", err, fixture, {"--scale", "1"}), 0) << err;
    EXPECT_EQ(contents(directory / "one.png"), contents(directory / "plain.png"));
}

// Each scale draws from its own picture set, so the images are not the 1x image enlarged;
// but halved, the 2x image shows the same score in the same places.
TEST(PngExportTest, ScaleTwoIsTwiceTheSizeAndHalvedLooksLikeTheOriginal) {
    const TemporaryDirectory directory;
    std::string err;
    ASSERT_EQ(convert(directory / "one.png", err), 0) << err;
    ASSERT_EQ(convert(directory / "two.png", err, fixture, {"--scale", "2"}), 0) << err;
    const QImage one(QString::fromStdString(directory / "one.png"));
    const QImage two(QString::fromStdString(directory / "two.png"));
    ASSERT_FALSE(one.isNull());
    ASSERT_EQ(two.size(), one.size() * 2);
    const QImage half = halved(two);
    long long difference = 0;
    int far = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const int step = std::abs(qGray(one.pixel(x, y)) - qGray(half.pixel(x, y)));
            difference += step;
            far += step > 128;
        }
    }
    // Text is laid out anew at twice the size, and glyph outlines differ; a score moved by a
    // pixel or drawn from the wrong pictures differs far more.
    const double meanDifference = double(difference) / (one.width() * one.height());
    EXPECT_LT(meanDifference, 1.0);
    EXPECT_LT(far, one.width() * one.height() / 200);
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
    // A staff far down at 16384 - 65 fits; one pixel lower does not. The bound is on the
    // scaled image.
    struct Case {
        const char* name;
        std::int16_t top;
        std::string_view scale;
        int status;
        std::string err;
    };
    const Case cases[] = {
        {"last staff that fits", 16384 - 65, "1", 0, ""},
        {"one pixel too low", 16384 - 64, "1", 1,
         ": the picture would be 560 x 16385 pixels, more than 16384 x 16384\n"},
        {"last staff that fits at scale 2", 8192 - 65, "2", 0, ""},
        {"one pixel too low at scale 2", 8192 - 64, "2", 1,
         ": the picture would be 1120 x 16386 pixels, more than 16384 x 16384\n"},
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
        EXPECT_EQ(convert(output, err, directory / "tall.SRN", {"--scale", row.scale}), row.status);
        EXPECT_EQ(err, row.err.empty() ? "" : output + row.err);
        EXPECT_EQ(std::filesystem::exists(output), row.status == 0);
        std::filesystem::remove(output);
    }
}
