/*
 * Checks that looking up artwork by name gives an empty optional for an unknown or empty name, and
 * that reading a pixel beyond an edge answers white instead of touching the pixel data.
 */
#include "platform/Picture.h"
#include "resources/Artwork.h"

#include <gtest/gtest.h>

TEST(PictureTest, FindAnswersTheArtworkAndNoneForUnknownNames) {
    const auto bar = artworkPicture("B_BAR");
    ASSERT_TRUE(bar.has_value());
    EXPECT_EQ(bar->name(), "B_BAR");
    EXPECT_EQ(bar->width(), 32);
    EXPECT_EQ(bar->height(), 20);

    EXPECT_FALSE(artworkPicture("B_NO_SUCH_PICTURE").has_value());
    EXPECT_FALSE(artworkPicture("").has_value());
}

TEST(PictureTest, NameOutlivesTheTextItWasFoundBy) {
    std::string name = "B_BAR";
    const auto bar = artworkPicture(name);
    // If the picture only viewed the caller's string, this assignment would change what name()
    // returns below.
    name = "overwritten";
    ASSERT_TRUE(bar.has_value());
    EXPECT_EQ(bar->name(), "B_BAR");
}

TEST(PictureTest, PixelsOutsideThePictureAreWhite) {
    // One byte per pixel, all black, so a white answer can only come from the bounds check.
    const std::uint8_t pixels[] = {1, 1, 1, 1};
    const Picture picture("BLACK", 2, 2, pixels);

    EXPECT_TRUE(picture.isBlack(0, 0));
    EXPECT_TRUE(picture.isBlack(1, 1));
    EXPECT_FALSE(picture.isBlack(2, 0));
    EXPECT_FALSE(picture.isBlack(0, 2));
    EXPECT_FALSE(picture.isBlack(-1, 0));
    EXPECT_FALSE(picture.isBlack(0, -1));
}
