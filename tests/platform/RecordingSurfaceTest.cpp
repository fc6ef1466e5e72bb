/*
 * Checks the text log that RecordingSurface keeps in place of drawing: one line per call, with the
 * name first and then the arguments. The brush, device size and picture lookup are answered as
 * state beside that log.
 */
#include "platform/testing/RecordingSurface.h"

#include <gtest/gtest.h>

TEST(RecordingSurfaceTest, LogsEachCallWithItsArgumentsInOrder) {
    RecordingSurface surface;
    const auto bar = surface.picture("B_BAR");
    ASSERT_TRUE(bar.has_value());

    surface.copyAnd(*bar, 26, -3, 32, 20);
    surface.moveTo(27, 40);
    surface.lineTo(38, 40);
    // The call returns the brush it replaces. A fresh surface has White, so putting it back logs
    // "selectBrush White".
    const Colour previous = surface.selectBrush(Colour::Black);
    surface.rectangle(32, 10, 36, 34);
    surface.selectBrush(previous);
    surface.text(10, 20, "two words");
    surface.textFromCurrentPosition("");
    surface.setScale({496, 200}, {4960, 720});

    EXPECT_EQ(surface.calls(), (std::vector<std::string>{
                                   "copyAnd B_BAR 26 -3 32 20",
                                   "moveTo 27 40",
                                   "lineTo 38 40",
                                   "selectBrush Black",
                                   "rectangle 32 10 36 34",
                                   "selectBrush White",
                                   "text 10 20 \"two words\"",
                                   "textFromCurrentPosition \"\"",
                                   "setScale 496 200 4960 720",
                               }));
    EXPECT_EQ(surface.brush(), Colour::White);
}

TEST(RecordingSurfaceTest, AnswersPicturesTheArtworkHasAndDeviceSizeItIsTold) {
    RecordingSurface surface;
    EXPECT_FALSE(surface.picture("B_NO_SUCH_PICTURE").has_value());

    surface.setDeviceSize({2400, 3300});
    EXPECT_EQ(surface.deviceSize(), (Size{2400, 3300}));
    // Neither the failed lookup nor the device size leaves a line, so tests that compare logs see
    // only drawing calls.
    EXPECT_TRUE(surface.calls().empty());
}

TEST(RecordingSurfaceTest, LogsAPolygonVertexByVertexAndKeepsTheBrush) {
    RecordingSurface surface;
    const Vertex triangle[] = {{0, 0}, {-4, 7}, {12, 3}};
    surface.fillPolygon(triangle);
    // A polygon without vertices is still logged, as the bare name with no trailing space.
    surface.fillPolygon({});
    EXPECT_EQ(surface.calls(),
              (std::vector<std::string>{"fillPolygon 0 0 -4 7 12 3", "fillPolygon"}));
    EXPECT_EQ(surface.brush(), Colour::White);
}
