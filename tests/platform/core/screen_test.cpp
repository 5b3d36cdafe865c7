// The game area: the portrait design centred in a frame of any shape, and
// window points moved into it.
#include "platform/core/screen.h"

#include <gtest/gtest.h>

namespace clay {
namespace {

class ScreenTest : public ::testing::Test {
protected:
    void TearDown() override { Screen::reset(); }
};

struct AreaCase {
    int frameWidth, frameHeight;
    PixelRect area;
};

TEST_F(ScreenTest, TheGameAreaIsThePortraitDesignCentredInTheFrame) {
    const AreaCase cases[] = {
        {540, 960, {0, 0, 540, 960}},  // the design's shape: no bars
        {1080, 1920, {0, 0, 1080, 1920}},
        {480, 640, {60, 0, 360, 640}},  // wider: full height, bars at the sides
        {960, 540, {328, 0, 304, 540}},
        {1920, 1080, {656, 0, 608, 1080}},
        {2160, 1080, {776, 0, 608, 1080}},
        {1080, 2340, {0, 210, 1080, 1920}},  // narrower: full width, bars above and below
        {541, 960, {0, 0, 540, 960}},        // half a pixel of bar rounds to one side
        {1, 1, {0, 0, 1, 1}},
        {0, -5, {0, 0, 1, 1}},  // nothing drawable is one pixel
    };
    for (const auto& c : cases) {
        const PixelRect a = Screen::gameAreaIn(c.frameWidth, c.frameHeight);
        EXPECT_EQ(a, c.area) << c.frameWidth << "x" << c.frameHeight << " gave " << a.x << ","
                             << a.y << " " << a.width << "x" << a.height;
    }
}

TEST_F(ScreenTest, WidthAndHeightAreTheGameAreaAndPointsMoveIntoIt) {
    Screen::setSize(2160, 1080);
    Screen::setWindowSize(1080, 540);  // a high-density window: mouse units are half pixels
    EXPECT_EQ(Screen::width(), 608);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_EQ(Screen::frameWidth(), 2160);
    EXPECT_EQ(Screen::frameHeight(), 1080);

    // The window's top-left corner is on the left bar; the area starts 776 pixels in.
    EXPECT_EQ(Screen::windowToPixels({0, 0}), Vec2(-776, 1080));
    EXPECT_EQ(Screen::windowToPixels({388, 540}), Vec2(0, 0));
    EXPECT_EQ(Screen::windowToPixels({540, 270}), Vec2(304, 540));  // centre to centre
    EXPECT_EQ(Screen::frameToGame({1383, 1079}), Vec2(607, 1079));
    EXPECT_EQ(Screen::gameToFrame(Screen::frameToGame({1000, 20})), Vec2(1000, 20));
    // Scripts count from the area's top-left corner.
    EXPECT_EQ(Screen::topLeftToBottomLeft({10, 0}), Vec2(10, 1080));

    Screen::setSize(1080, 2340);
    EXPECT_EQ(Screen::windowToPixels({540, 1170}), Vec2(540, 960));
    EXPECT_EQ(Screen::topLeftToBottomLeft({0, 1920}), Vec2(0, 0));
}

}  // namespace
}  // namespace clay
