/*
 * Checks how the camera size and the canvas match follow the screen's shape, both at start and
 * after a resize. The aspect ratio is compared as whole hundredths, so rounding decides the cases
 * near 1.90. The tests set the static screen size, build an object with the components, run one
 * frame and read the values the components wrote.
 */
#include "shell/screen_fit.h"

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/ui/canvas_scaler.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/services/screen.h"

namespace sk::shell {
namespace {

// The result is width over height times 100. 188.5 goes down to 188, where rounding halves up
// would give 189, and a height of zero gives 0 instead of dividing.
TEST(AspectHundredths, RoundsHalfToEven) {
    EXPECT_EQ(AspectHundredths(2400, 1264), 190);  // 1.8987...
    EXPECT_EQ(AspectHundredths(1280, 720), 178);
    EXPECT_EQ(AspectHundredths(1885, 1000), 188);  // 188.5 -> even
    EXPECT_EQ(AspectHundredths(1895, 1000), 190);  // 189.5 -> even
    EXPECT_EQ(AspectHundredths(100, 0), 0);
}

class ScreenFit : public ::testing::Test {
protected:
    // The screen size is static and would otherwise leak into later tests.
    ~ScreenFit() override { Screen::SetSize(1280, 720); }
    // Set the screen size before calling this, as its one frame already applies it.
    void Build() {
        GameObject* g = GameObject::Create("view");
        g->AddComponent<Camera>();
        scaler = g->AddComponent<CanvasScaler>();
        scaler->matchWidthOrHeight = 0.5f;
        camera = g->AddComponent<CameraSetting>();
        page = g->AddComponent<privacypolicy>();
        page->canvasRez = scaler;
        engine.Run(1);
        cam = g->GetComponent<Camera>();
    }
    Engine engine;
    Camera* cam = nullptr;
    CanvasScaler* scaler = nullptr;
    CameraSetting* camera = nullptr;
    privacypolicy* page = nullptr;
};

TEST_F(ScreenFit, WideScreensGetTheCloseCameraAndTheHeightMatch) {
    // At exactly 1.90 the camera and canvas count it as wide; the policy page needs more.
    struct Case {
        int w, h;
        float size, canvasMatch;
    } cases[] = {{1280, 720, 7, 0}, {2400, 1264, 5, 1}, {1900, 1000, 5, 1}, {2400, 1080, 5, 1}};
    // 2400x1264 is really 1.8987 and counts as wide only because it rounds to 190. A new object
    // for each size tests the start, not a resize.
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        GameObject* g = GameObject::Create("view");
        auto* cm = g->AddComponent<Camera>();
        g->AddComponent<CameraSetting>();
        auto* sc = g->AddComponent<CanvasScaler>();
        g->AddComponent<CanvasSetting>();
        engine.Run(1);
        EXPECT_EQ(cm->orthographicSize, c.size) << c.w << "x" << c.h;
        EXPECT_EQ(sc->matchWidthOrHeight, c.canvasMatch) << c.w << "x" << c.h;
        GameObject::Destroy(g);
    }
}

TEST_F(ScreenFit, ThePolicyPageFollowsTheHeightOnlyAboveOneNinetyAndAgainOnResize) {
    Screen::SetSize(1900, 1000);
    Build();
    EXPECT_EQ(privacypolicy::insatnce.get(), page);
    EXPECT_EQ(page->canvasRez->matchWidthOrHeight, 0.5f);  // 1.90 is not above 1.90
    Screen::SetSize(2400, 1080);  // the window is made wider
    engine.Run(1);
    EXPECT_EQ(page->canvasRez->matchWidthOrHeight, 1.0f);
    EXPECT_EQ(cam->orthographicSize, 5.0f);
    // Narrowing must undo both changes, not just leave the last wide values.
    Screen::SetSize(1280, 720);
    engine.Run(1);
    EXPECT_EQ(page->canvasRez->matchWidthOrHeight, 0.5f);
    EXPECT_EQ(cam->orthographicSize, 7.0f);
}

}  // namespace
}  // namespace sk::shell
