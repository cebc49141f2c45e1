#include "platform/render/renderer.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/joystick.h"
#include "platform/render/ui/text.h"
#include "tests/ui/ui_fixture.h"

namespace sk {
namespace {

// Canvases drawn for real into the renderer's offscreen surface.
class DrawTest : public UITest {
protected:
    Renderer* renderer = nullptr;
    PixelBuffer pixels;

    void SetUp() override {
        // The canvas exists before the renderer: it is hooked up on the next frame.
        renderer = &engine.GetSystem<Renderer>();
        RenderConfig config;
        config.headless = true;
        ASSERT_TRUE(renderer->Open(config));
    }
    void Draw() {
        Step();
        renderer->Render();
        ASSERT_TRUE(renderer->ReadPixels(pixels));
    }
    // The colour at screen pixel (x, y), origin bottom-left.
    Color At(Vec2 p) const {
        return pixels.Get(static_cast<int>(p.x), pixels.height - 1 - static_cast<int>(p.y));
    }
    static bool Near(Color a, Color b) {
        return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
    }
};

TEST_F(DrawTest, ImagesFillTheirRectsInCanvasOrder) {
    Image* bar = Place<Image>({600, 300}, {300, 150});  // pixels x 300..500, y 150..250
    bar->color = Color::Red();
    bar->fillAmount = 0.5f;                             // shows x 300..400
    GameObject* top = MakeCanvas(3);
    Image* cover = Place<Image>({1200, 300}, {300, 150}, top);  // pixels x 700..900
    cover->color = Color::Blue();
    Image* under = Place<Image>({1200, 300}, {300, 150});
    under->color = Color::Green();
    Draw();
    EXPECT_TRUE(Near(At({350, 200}), Color::Red()));
    EXPECT_TRUE(Near(At({450, 200}), Color::Black()));   // beyond the fill
    EXPECT_TRUE(Near(At({350, 270}), Color::Black()));   // above the rect
    EXPECT_TRUE(Near(At({800, 200}), Color::Blue()));    // the higher canvas is on top

    top->SetActive(false);
    Draw();
    EXPECT_TRUE(Near(At({800, 200}), Color::Green()));
}

TEST_F(DrawTest, TextAndJoystickLeaveInk) {
    Text* label = Place<Text>({600, 300}, {600, 150});
    label->text = "Skirmora";
    label->color = Color::White();
    label->fontSize = 90;
    Joystick* stick = Place<Joystick>({1500, 600}, {400, 400});
    stick->showWhenReleased = false;
    auto inkIn = [&](Rect r) {
        int lit = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); y += 2)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); x += 2)
                lit += At({static_cast<float>(x), static_cast<float>(y)}).r > 0.5f;
        return lit;
    };
    Draw();
    EXPECT_GT(inkIn(label->screenRect()), 50);
    EXPECT_EQ(inkIn(stick->screenRect()), 0);  // hidden until touched
    Touch(0, TouchPhase::Began, {1500, 600});
    Draw();
    EXPECT_GT(inkIn(stick->screenRect()), 50);
}

}  // namespace
}  // namespace sk
