#include "resources/Resources.h"

#include <gtest/gtest.h>

TEST(ResourcesTest, UnknownNamesAreNotFound) {
    EXPECT_EQ(resources::bitmap("B_NOSUCHPICTURE"), nullptr);
    EXPECT_EQ(resources::bitmap(""), nullptr);
    EXPECT_EQ(resources::cursor("C_NOSUCHCURSOR"), nullptr);
}

TEST(ResourcesTest, SingleBarIsOneLineInColumn15) {
    const auto* bar = resources::bitmap("B_BAR");
    ASSERT_NE(bar, nullptr);
    for (int row = 0; row < bar->height; ++row)
        for (int col = 0; col < bar->width; ++col)
            EXPECT_EQ(bar->pixels[row * bar->width + col], col == 15 ? 1 : 0) << row << "," << col;
}
