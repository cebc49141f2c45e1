/*
 * Checks how a Camera maps world positions to the screen and the viewport and back, and which
 * camera Camera::main() picks. An Engine has to exist before MakeCamera is called, since the
 * objects are created without being handed one. The screen size comes from that engine's Renderer,
 * open or closed.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include "platform/render/renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

using namespace sk;

namespace {

// The test does not own the returned camera; its game object is removed through Object::Destroy.
Camera* MakeCamera(const char* name, Vec2 at = {}, const char* tag = "Untagged") {
    GameObject* g = GameObject::Create(name);
    g->tag = tag;
    g->transform().SetPosition(at);
    return g->AddComponent<Camera>();
}

void ExpectNear(Vec2 a, Vec2 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

}  // namespace

// A closed renderer reports its configured 1280x720, as the game's default window is.
TEST(Camera, ConvertsBetweenWorldAndScreenOnA1280x720Screen) {
    Engine engine;
    Camera* cam = MakeCamera("cam");
    // Half the view is 5 units high, so its half width is 5 * 1280 / 720, about 8.89 units. Screen
    // y grows upwards, and 360 pixels over 5 units give the 72 pixels per unit used below.
    const float halfWidth = 5 * 1280.0f / 720.0f;
    struct Case { Vec2 world, screen; };
    const Case cases[] = {
        {{0, 0}, {640, 360}},
        {{0, 5}, {640, 720}},           // top edge
        {{0, -5}, {640, 0}},            // bottom edge
        {{-halfWidth, 0}, {0, 360}},    // left edge
        {{halfWidth, 5}, {1280, 720}},  // top-right corner
        {{1, 1}, {640 + 72, 360 + 72}}, // 72 pixels per unit
    };
    for (const Case& c : cases) {
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen);
        ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world);
    }
    EXPECT_FLOAT_EQ(cam->pixelsPerUnit(), 72);
    ExpectNear(cam->ViewportToWorldPoint({1, 1}), {halfWidth, 5});
    ExpectNear(cam->WorldToViewportPoint({0, -5}), {0.5f, 0});
}

TEST(Camera, FollowsItsPositionAndSizeAndRoundTrips) {
    Engine engine;
    Camera* cam = MakeCamera("cam", {10, -3});
    // Half the height now spans 2.5 units, so y = -0.5, which is 2.5 above the camera, lands on
    // the top edge at 720.
    cam->orthographicSize = 2.5f;
    ExpectNear(cam->WorldToScreenPoint({10, -3}), {640, 360});
    ExpectNear(cam->WorldToScreenPoint({10, -0.5f}), {640, 720});
    // The last point lies outside the screen, so the conversions must not clamp.
    for (Vec2 s : {Vec2{0, 0}, Vec2{17.5f, 700}, Vec2{1280, 1}, Vec2{-40, 900}})
        ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(s)), s, 1e-2f);
}

TEST(Camera, UsesTheOpenScreensAspect) {
    Engine engine;
    RenderConfig rc;
    rc.headless = true;
    rc.width = 800;
    rc.height = 600;
    ASSERT_TRUE(engine.GetSystem<Renderer>().Open(rc));
    Camera* cam = MakeCamera("cam");
    EXPECT_FLOAT_EQ(cam->aspect(), 800.0f / 600.0f);
    ExpectNear(cam->WorldToScreenPoint({5 * 800.0f / 600.0f, 5}), {800, 600});
}

TEST(Camera, MainPrefersTheTaggedActiveCamera) {
    Engine engine;
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* plain = MakeCamera("plain");
    EXPECT_EQ(Camera::main(), plain);  // no tagged camera: the first one
    Camera* tagged = MakeCamera("Main Camera", {}, "MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    // An inactive object and a disabled component each take a camera out of the choice.
    tagged->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), plain);
    plain->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    tagged->gameObject()->SetActive(true);
    // Made active again first, so that the null below comes from the destruction; "plain" is still
    // disabled and cannot step in.
    Object::Destroy(tagged->gameObject());
    engine.Run(1);
    EXPECT_EQ(Camera::main(), nullptr);
    engine.BeginBuild();  // a scene being built already sees its camera
    Camera* building = MakeCamera("Main Camera", {}, "MainCamera");
    EXPECT_EQ(Camera::main(), building);
    engine.EndBuild();
}
