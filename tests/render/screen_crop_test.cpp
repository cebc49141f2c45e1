#include "platform/render/screen_crop.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace sk;

TEST(ScreenCrop, KeepsTheTexelsThatShowAtTheWholeQuadsScale) {
    struct Case {
        const char* what;
        int texels;
        float start, length;
        bool flip;
        int first, count;  // expected texels
    };
    // A screen of 100 pixels; 100 texels over 1000 pixels is 10 pixels a texel, margin 2 texels;
    // 1000 texels over 200 pixels is 5 texels a pixel, margin 6.
    const Case cases[] = {
        {"inside the screen", 100, 10, 80, false, 0, 100},
        {"wider on both sides", 100, -450, 1000, false, 43, 14},
        {"the same, mirrored", 100, -450, 1000, true, 43, 14},
        {"off the left edge", 100, -900, 1000, false, 88, 12},
        {"off the left edge, mirrored", 100, -900, 1000, true, 0, 12},
        {"shrunk below a pixel a texel", 1000, -50, 200, false, 244, 512},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool visible = false;
        CropSpan s = CropToScreen(c.texels, c.start, c.length, 100, c.flip, &visible);
        EXPECT_TRUE(visible);
        EXPECT_EQ(s.first, c.first);
        EXPECT_EQ(s.count, c.count);
        // Same pixels per texel as the whole quad, and the screen still covered.
        EXPECT_FLOAT_EQ(s.length / s.count, c.length / c.texels);
        EXPECT_LE(s.start, 0.0f > c.start ? 0.0f : c.start);
        EXPECT_GE(s.start + s.length, std::min(100.0f, c.start + c.length));
    }
}

TEST(ScreenCrop, NothingShowsOfAQuadOffTheScreen) {
    bool visible = true;
    CropToScreen(10, 120, 50, 100, false, &visible);
    EXPECT_FALSE(visible);
    CropToScreen(10, -60, 50, 100, false, &visible);
    EXPECT_FALSE(visible);
    CropToScreen(0, 0, 50, 100, false, &visible);
    EXPECT_FALSE(visible);
}

TEST(ScreenCrop, OnlyBackdropsAreWorthCropping) {
    EXPECT_TRUE(WorthCropping(3000, 1200, 1280, 720));
    EXPECT_FALSE(WorthCropping(1400, 800, 1280, 720));  // mostly on the screen
    EXPECT_FALSE(WorthCropping(200, 200, 20, 200));     // small: cheap either way
}
