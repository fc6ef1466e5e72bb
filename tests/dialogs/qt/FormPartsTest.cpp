#include "dialogs/qt/FormParts.h"

#include "resources/Resources.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

/// The grey a pixel of the picture drawn for the scale shows.
int artworkGrey(std::string_view name, int scale, int x, int y) {
    const resources::Greymap& drawn = *resources::greymap(name, scale);
    return 255 - drawn.coverage[std::size_t(y) * std::size_t(drawn.width) + std::size_t(x)];
}

/// Whether every pixel of the image is the set's pixel under it, each of those covering
/// `scale` x `scale` of the image.
bool isSetEnlarged(const QImage& image, std::string_view name, int set, int scale) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) != artworkGrey(name, set, x / scale, y / scale))
                return false;
        }
    }
    return true;
}

} // namespace

TEST(FormPartsTest, AFaceIsDrawnFromTheSetForTheScreensRatioWithThatRatioSet) {
    // A palette face is 32 x 20 at 1x and shown doubled: on an ordinary screen as the 1x
    // pixels doubled, on a denser one from the set drawn for the doubled size.
    struct Case {
        const char* name;
        double ratio;
        QSize pixels;
        int set;     // 0: reduced between two sets
        int enlarge; // each of the set's pixels covers enlarge x enlarge
    };
    const Case cases[] = {
        {"ratio 1, the 1x face doubled", 1, {64, 40}, 1, 2},
        {"ratio 1.5, from 3x", 1.5, {96, 60}, 3, 1},
        {"ratio 2, from 4x", 2, {128, 80}, 4, 1},
        {"ratio 3, beyond the largest", 3, {192, 120}, 0, 0},
        {"ratio 4, 4x doubled", 4, {256, 160}, 4, 2},
    };
    // A whole note: its 4x drawing is not the 2x one doubled.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const QPixmap face = formParts::picture("1100", 2, row.ratio);
        EXPECT_EQ(face.size(), row.pixels);
        EXPECT_EQ(face.devicePixelRatio(), row.ratio);
        EXPECT_EQ(face.deviceIndependentSize(), QSizeF(64, 40));
        if (row.set != 0) {
            EXPECT_TRUE(isSetEnlarged(face.toImage(), "1100", row.set, row.enlarge));
        }
    }
    EXPECT_FALSE(isSetEnlarged(formParts::picture("1100", 2, 2).toImage(), "1100", 2, 2));
    EXPECT_TRUE(formParts::picture("NO_SUCH_FACE", 2, 2).isNull());
}

TEST(FormPartsTest, TheFacesIconHandsEachScreenTheFaceForItsRatio) {
    const QIcon icon = formParts::pictureIcon("1101", 2, "3101");
    for (const double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        for (const auto& [state, name] : {std::pair{QIcon::Off, "1101"}, {QIcon::On, "3101"}}) {
            const QPixmap shown = icon.pixmap(QSize(64, 40), ratio, QIcon::Normal, state);
            EXPECT_EQ(shown.devicePixelRatio(), ratio);
            EXPECT_EQ(shown.toImage().convertToFormat(QImage::Format_RGB32),
                      formParts::picture(name, 2, ratio).toImage());
        }
    }
    EXPECT_EQ(formParts::pictureSize("1700", 2), formParts::picture("1700", 2, 1).size());
}
