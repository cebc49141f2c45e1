/*
 * Checks how UI elements turn anchors, pivots and reference-unit offsets into pixel rects, and how
 * the canvas scale is chosen. Each test builds objects under the fixture's canvas or calls a
 * scaler directly, then compares with hand-computed numbers. No test steps a frame, so a rect has
 * to reflect field writes as soon as it is read. Rects are x, y, width, height from the lower-left
 * corner, with y growing upwards.
 */
#include <cmath>

#include "platform/render/ui/image.h"
#include "tests/ui/ui_fixture.h"

namespace sk {
namespace {

// The tolerance absorbs float rounding, since a scale of 2/3 has no exact binary form.
void ExpectRect(Rect got, Rect want) {
    EXPECT_NEAR(got.x, want.x, 1e-3);
    EXPECT_NEAR(got.y, want.y, 1e-3);
    EXPECT_NEAR(got.width, want.width, 1e-3);
    EXPECT_NEAR(got.height, want.height, 1e-3);
}

// Reference 1920x1080 shown on 1280x720: every reference unit is 2/3 of a pixel.
TEST_F(UITest, AnchorsGiveTheExpectedPixelRects) {
    // The anchors and pivot are fractions, position and size are in reference units, and want is
    // in pixels.
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, position, size;
        Rect want;
    };
    // Size adds to the anchor span: in "stretched with margins", 1280 - 60 * 2/3 = 1240 wide, and
    // the centred pivot leaves 20 on each side. In "offset from centre", the pivot lands at (640 +
    // 100, 360 - 50), and half the size comes off to give (640, 260).
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 150}, {540, 310, 200, 100}},
        {"offset from centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {150, -75}, {300, 150}, {640, 260, 200, 100}},
        {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {30, 60}, {300, 150}, {20, 40, 200, 100}},
        {"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {-30, -30}, {150, 150}, {1160, 600, 100, 100}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-60, -60}, {20, 20, 1240, 680}},
        {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 15}, {0, 90}, {0, 10, 1280, 60}},
        {"right half", {0.5f, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {640, 0, 640, 720}},
    };
    for (const Case& c : cases) {
        // Names the row in a failure, which would otherwise point only into ExpectRect.
        SCOPED_TRACE(c.what);
        GameObject* obj = GameObject::Create("e", &canvasObj->transform());
        auto* rt = obj->AddComponent<RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.position;
        rt->sizeDelta = c.size;
        ExpectRect(rt->screenRect(), c.want);
    }
}

TEST_F(UITest, ChildrenLayOutInTheirParentsRect) {
    GameObject* panel = GameObject::Create("panel", &canvasObj->transform());
    auto* prt = panel->AddComponent<RectTransform>();
    prt->sizeDelta = {600, 300};  // centred: (440, 260) 400x200 pixels
    GameObject* corner = GameObject::Create("corner", &panel->transform());
    auto* crt = corner->AddComponent<RectTransform>();
    // Pins the corner's upper-right to the panel's at (840, 460), so its 40-pixel square starts at
    // (800, 420).
    crt->anchorMin = crt->anchorMax = crt->pivot = {1, 1};
    crt->sizeDelta = {60, 60};
    ExpectRect(crt->screenRect(), {800, 420, 40, 40});

    // An element object without a RectTransform fills its parent.
    GameObject* fill = GameObject::Create("fill", &panel->transform());
    Image* img = fill->AddComponent<Image>();
    ExpectRect(img->screenRect(), {440, 260, 400, 200});
    img->fillAmount = 0.25f;
    ExpectRect(img->fillRect(), {440, 260, 100, 200});
    // A quarter of 400 is 100, now measured back from the right edge: 840 - 100 = 740.
    img->fillOrigin = FillOrigin::Right;
    ExpectRect(img->fillRect(), {740, 260, 100, 200});
    img->fillAmount = 7;  // clamped
    ExpectRect(img->fillRect(), {440, 260, 400, 200});

    // The canvas itself is the whole screen whatever its RectTransform says.
    auto* canvasRt = canvasObj->AddComponent<RectTransform>();
    canvasRt->sizeDelta = {10, 10};
    ExpectRect(canvasRt->screenRect(), {0, 0, 1280, 720});
}

TEST_F(UITest, ScalerBlendsWidthAndHeight) {
    CanvasScaler scaler;
    // A 2400x1080 phone: the width asks for 1.25, the height for 1.
    struct Case { float match; float want; };
    // The halfway case expects the geometric mean, sqrt(1.25 * 1), about 1.118, not the arithmetic
    // 1.125.
    for (Case c : {Case{0, 1.25f}, Case{1, 1.0f}, Case{0.5f, std::sqrt(1.25f)}}) {
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFactor({2400, 1080}), c.want, 1e-5) << "match " << c.match;
    }
    scaler.referenceResolution = {0, 1080};
    EXPECT_EQ(scaler.ScaleFactor({2400, 1080}), 1.0f);  // unusable reference: logged, unscaled
    // Without a scaler a canvas keeps one pixel per unit.
    GameObject* bare = GameObject::Create("bare");
    EXPECT_EQ(bare->AddComponent<Canvas>()->scaleFactor(), 1.0f);
}

}  // namespace
}  // namespace sk
