/*
 * Checks the pictures that sprites make of themselves, pixel by pixel and without a renderer. A
 * factory builds a sprite, Rasterise turns it into a buffer of the asked size plus a clear margin
 * on each side, and the tests measure alpha and colour in that buffer. Other tests cover world
 * sizes and pivots, bad input, loading a picture from disk, and making only a part of a picture.
 */
#include "platform/render/sprite.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using namespace sk;

namespace {

// The width of the margin. Content pixel (0, 0) sits at (P, P) in the buffer, and both dimensions
// grow by 2 * P.
constexpr int P = Sprite::kPad;

// Covered area in pixels: anti-aliased edges must add up to the true area.
double Area(const PixelBuffer& img) {
    double a = 0;
    // Alpha is the fourth byte of each pixel. A pixel half covered by the shape counts about 0.5,
    // so the sum approaches the area of the ideal outline.
    for (size_t i = 3; i < img.rgba.size(); i += 4) a += img.rgba[i] / 255.0;
    return a;
}

// Takes coordinates within the content and adds the margin itself.
int Alpha(const PixelBuffer& img, int contentX, int contentY) { return img.at(contentX + P, contentY + P)[3]; }

}  // namespace

TEST(Sprite, ShapesCoverTheirTrueAreaWithSoftEdges) {
    struct Case {
        const char* name;
        std::shared_ptr<Sprite> sprite;
        int w, h;
        double area;
    };
    const double pi = 3.14159265358979;
    const Case cases[] = {
        {"circle", Sprite::Circle(), 64, 64, pi * 32 * 32},
        {"stretched circle", Sprite::Circle(), 100, 40, pi * 50 * 20},
        {"box", Sprite::Box(), 30, 20, 30 * 20},
        {"ring", Sprite::Ring(0.25f), 80, 80, pi * (40 * 40 - 30 * 30)},
        // Corner radius half the smaller side at any stretch: a stadium.
        {"stretched rounded box", Sprite::RoundedBox(0.5f), 200, 50, 150 * 50 + pi * 25 * 25},
        {"capsule", Sprite::Capsule(0.25f), 20, 80, 20 * 60 + pi * 10 * 10},
        {"triangle", Sprite::Polygon({{0, 0}, {2, 0}, {0, 1}}), 60, 30, 60 * 30 / 2.0},
    };
    for (const Case& c : cases) {
        PixelBuffer img = c.sprite->Rasterise(c.w, c.h);
        ASSERT_EQ(img.width, c.w + 2 * P) << c.name;
        ASSERT_EQ(img.height, c.h + 2 * P) << c.name;
        // Allows one per cent: the 64 pixel circle covers about 3217 pixels, so it may be off by
        // 32.
        EXPECT_NEAR(Area(img), c.area, c.area * 0.01) << c.name;
    }
}

TEST(Sprite, CircleIsWhiteSolidInsideClearOutsideAndBlendedAtTheRim) {
    PixelBuffer img = Sprite::Circle()->Rasterise(64, 64);
    EXPECT_EQ(Alpha(img, 32, 32), 255);
    EXPECT_EQ(Alpha(img, 0, 0), 0);
    EXPECT_EQ(img.at(0, 0)[3], 0);  // the margin
    bool partial = false;
    // Walks the middle row from the left edge to the centre, which must cross the rim. One pixel
    // that is neither clear nor solid is enough.
    for (int x = 0; x < 32; ++x) partial = partial || (Alpha(img, x, 32) > 0 && Alpha(img, x, 32) < 255);
    EXPECT_TRUE(partial);
    const uint8_t* c = img.at(P + 32, P + 32);
    // The shape itself is plain white and its outline lives in alpha alone, which leaves the
    // colour to the tint.
    EXPECT_EQ(c[0] + c[1] + c[2], 3 * 255);
}

TEST(Sprite, GradientRunsFromTopToBottom) {
    PixelBuffer img = Sprite::Gradient(Color::Red(), Color::Blue())->Rasterise(8, 100);
    // Reads the first and the last content row, P and P + 99 for a height of 100, so the margin is
    // not mistaken for an end of the gradient.
    Color top = img.Get(P + 4, P), bottom = img.Get(P + 4, P + 99);
    EXPECT_GT(top.r, 0.95f);
    EXPECT_LT(top.b, 0.05f);
    EXPECT_GT(bottom.b, 0.95f);
    EXPECT_LT(bottom.r, 0.05f);
}

TEST(Sprite, SizesAndPivotsComeFromTheFactories) {
    auto capsule = Sprite::Capsule(0.25f);
    EXPECT_EQ(capsule->worldSize, (Vec2{0.25f, 1}));
    // The points span x from -1 to 3 and y from 0 to 2, hence a size of 4 by 2. The pivot is where
    // their origin falls in that box: 1 / 4 = 0.25 across and 0 up.
    auto poly = Sprite::Polygon({{-1, 0}, {3, 0}, {-1, 2}});
    EXPECT_EQ(poly->worldSize, (Vec2{4, 2}));
    EXPECT_EQ(poly->pivot, (Vec2{0.25f, 0}));
    EXPECT_EQ(Sprite::Circle()->pivot, (Vec2{0.5f, 0.5f}));
    // Each call is its own sprite: changing one leaves the others alone.
    auto a = Sprite::Circle(), b = Sprite::Circle();
    a->worldSize = {3, 3};
    EXPECT_EQ(b->worldSize, (Vec2{1, 1}));
}

TEST(Sprite, BadInputFallsBackSafely) {
    // Two points enclose no area, so the factory hands back a box rather than null. A file that
    // cannot be loaded does give null, so callers of FromFile have to check.
    auto poly = Sprite::Polygon({{0, 0}, {1, 1}});
    ASSERT_NE(poly, nullptr);
    EXPECT_EQ(poly->name, "Box");
    EXPECT_EQ(Sprite::Capsule(-2)->worldSize, (Vec2{1, 1}));
    EXPECT_EQ(Sprite::FromFile("/nonexistent/picture.bmp"), nullptr);
    // Sizes below one pixel are raised to one before the margin is added.
    EXPECT_EQ(Sprite::Circle()->Rasterise(0, -5).width, 1 + 2 * P);
}

TEST(Sprite, LoadsABmpAndShrinksItByAveraging) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    // Left half red, right half green.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            // Rows are stepped by pitch, because SDL may pad a row beyond its four bytes a pixel.
            uint8_t* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = x < 2 ? 255 : 0;
            p[1] = x < 2 ? 0 : 255;
            p[2] = 0;
            p[3] = 255;
        }
    std::string path = ::testing::TempDir() + "render_test_picture.bmp";
    ASSERT_EQ(SDL_SaveBMP(s, path.c_str()), 0);
    SDL_FreeSurface(s);
    // The 2 is pixels per world unit, so the 4 by 2 picture becomes 2 by 1 units. The file is
    // deleted before Rasterise is called, so the sprite must hold the pixels itself.
    auto sprite = Sprite::FromFile(path, 2);
    std::remove(path.c_str());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->worldSize, (Vec2{2, 1}));
    // Each output pixel stands for a block of 2 by 2. Both blocks have a single colour, so any
    // mixing across the middle would show as a loss of red or green.
    PixelBuffer half = sprite->Rasterise(2, 1);
    Color left = half.Get(P, P), right = half.Get(P + 1, P);
    EXPECT_GT(left.r, 0.95f);
    EXPECT_GT(right.g, 0.95f);
    EXPECT_NEAR(left.a, 1, 0.01f);
}

// A part of a picture made on its own is that part of the whole picture, whatever the shape.
TEST(Sprite, APartIsMadeAsInTheWholePicture) {
    const std::shared_ptr<Sprite> sprites[] = {
        Sprite::Circle(), Sprite::SoftCircle(0.4f), Sprite::Box(), Sprite::RoundedBox(0.3f), Sprite::Capsule(2),
        Sprite::Ring(0.2f), Sprite::Gradient(Color::Red(), Color::Blue()),
        Sprite::Polygon({{0, 0}, {3, 0.5f}, {2, 2}, {1.2f, 0.8f}, {0.3f, 2.2f}}),
    };
    // Position and size within the whole picture, margin included: columns 7 to 47 and rows 3 to
    // 32.
    const Sprite::Window part{7, 3, 41, 30};
    for (const auto& s : sprites) {
        SCOPED_TRACE(s->name);
        PixelBuffer whole = s->Rasterise(90, 40), piece = s->Rasterise(90, 40, part);
        ASSERT_EQ(piece.width, part.width);
        ASSERT_EQ(piece.height, part.height);
        int worst = 0;
        for (int y = 0; y < part.height; ++y)
            for (int x = 0; x < part.width; ++x)
                for (int k = 0; k < 4; ++k)
                    worst = std::max(worst, std::abs(piece.at(x, y)[k] - whole.at(x + part.x, y + part.y)[k]));
        // One step of 255 is allowed for rounding, so parts can be put side by side without a
        // visible seam.
        EXPECT_LE(worst, 1);
    }
    // A part reaching past the picture is cut to it.
    EXPECT_EQ(Sprite::Circle()->Rasterise(10, 10, {8, -3, 50, 6}).width, 10 + 2 * P - 8);
    // Rows -3 to 2 are asked for and only 0 to 2 exist, which leaves 3.
    EXPECT_EQ(Sprite::Circle()->Rasterise(10, 10, {8, -3, 50, 6}).height, 3);
}
