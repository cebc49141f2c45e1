// Draws a sample of everything the renderer offers, headless, into a PNG for a look by eye.
#include <cstdio>
#include <string>

#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/png_writer.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

using namespace sk;

namespace {
// Places one sprite in the scene as an object of its own. The object is named after the sprite, so
// the name has to be read before the pointer is moved into the renderer further down. Rotation,
// scale and sorting order default to none, {1, 1} and 0, and a higher order is drawn later.
SpriteRenderer* Put(std::shared_ptr<Sprite> s, Vec2 at, Color c, float rot = 0, Vec2 scale = {1, 1}, int order = 0) {
    GameObject* g = GameObject::Create(s->name);
    g->transform().SetPosition(at);
    g->transform().SetRotation(rot);
    g->transform().SetLocalScale(scale);
    auto* r = g->AddComponent<SpriteRenderer>();
    r->sprite = std::move(s);
    r->color = c;
    r->sortingOrder = order;
    return r;
}
}  // namespace

int main(int argc, char** argv) {
    std::string out = argc > 1 ? argv[1] : "/tmp/render_check.png";
    // The engine has to stand before the first GameObject::Create, which is not told which engine
    // to use.
    Engine engine;
    Renderer& renderer = engine.GetSystem<Renderer>();
    RenderConfig rc;
    rc.headless = true;
    if (!renderer.Open(rc)) return 1;

    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->backgroundColor = Color::Bytes(30, 34, 48);

    // Order -10 lies below the 0, 1 and 2 used by the other sprites, so this wide strip stays
    // behind them.
    Put(Sprite::Gradient(Color::Bytes(70, 110, 170), Color::Bytes(20, 25, 40)), {0, -3.5f}, Color::White(), 0, {17.8f, 3}, -10);
    Put(Sprite::Circle(), {-7, 3}, Color::Bytes(240, 90, 80));
    // This and the next two repeat the circle at scales 0.5, 0.2 and 0.08, so its smoothed edge
    // can be compared at four sizes in one row.
    Put(Sprite::Circle(), {-5.6f, 3}, Color::Bytes(250, 200, 70), 0, {0.5f, 0.5f});
    Put(Sprite::Circle(), {-4.8f, 3}, Color::Bytes(120, 230, 120), 0, {0.2f, 0.2f});
    Put(Sprite::Circle(), {-4.4f, 3}, Color::White(), 0, {0.08f, 0.08f});
    Put(Sprite::Ring(0.2f), {-3, 3}, Color::Cyan(), 0, {1.2f, 1.2f});
    Put(Sprite::Box(), {-1, 3}, Color::Bytes(200, 120, 250), 30);
    Put(Sprite::RoundedBox(0.25f), {1.5f, 3}, Color::Bytes(90, 170, 255), 0, {3, 1});
    Put(Sprite::Capsule(0.25f), {4, 3}, Color::Bytes(255, 150, 60), -35);
    // Capsule(0.25f) is 0.25 wide and 1 high, so this scale makes it 0.25 by 0.5: the shape is
    // drawn anew for its size, not merely squashed.
    Put(Sprite::Capsule(0.25f), {5, 3}, Color::Bytes(255, 150, 60), 0, {1, 0.5f});
    Put(Sprite::SoftCircle(0.3f), {6.8f, 3}, Color::Bytes(255, 255, 180), 0, {1.5f, 1.5f});
    // A five-pointed star, with outer and inner corners taking turns, so the outline is concave.
    // The origin of these points becomes the pivot, and the star is placed and turned by 10 about
    // it.
    Put(Sprite::Polygon({{0, 0.8f}, {0.25f, 0.25f}, {0.8f, 0.2f}, {0.35f, -0.15f}, {0.5f, -0.75f}, {0, -0.4f},
                         {-0.5f, -0.75f}, {-0.35f, -0.15f}, {-0.8f, 0.2f}, {-0.25f, 0.25f}}),
        {-6, 0.5f}, Color::Yellow(), 10);
    // Two overlapping boxes: the higher sorting order is on top.
    Put(Sprite::Box(), {-3.6f, 0.5f}, Color::Red(), 0, {1, 1}, 2);
    // Made after the red box, so with equal orders it would cover it. Order 1 against 2 puts it
    // underneath.
    Put(Sprite::Box(), {-3.1f, 0.2f}, Color::Blue(), 0, {1, 1}, 1);

    // This object is never moved, so the points below can be read directly as places in the world.
    GameObject* lineObj = GameObject::Create("line");
    auto* line = lineObj->AddComponent<LineRenderer>();
    line->positions = {{-1.5f, -0.5f}, {-0.5f, 1.2f}, {0.5f, -0.5f}, {1.5f, 1.2f}, {2.5f, -0.5f}};
    line->startWidth = 0.25f;
    line->endWidth = 0.04f;
    line->startColor = Color::Bytes(255, 90, 90);
    line->endColor = Color::Bytes(90, 160, 255);

    GameObject* textObj = GameObject::Create("text");
    textObj->transform().SetPosition({5, 0.5f});
    auto* text = textObj->AddComponent<TextMesh>();
    text->text = "LEVEL 12";
    text->characterSize = 0.08f;
    text->fontSize = 60;
    text->bold = true;
    GameObject* tilted = GameObject::Create("tilted");
    tilted->transform().SetPosition({5, -0.6f});
    tilted->transform().SetRotation(12);
    auto* tt = tilted->AddComponent<TextMesh>();
    tt->text = "+25 gold";
    tt->characterSize = 0.05f;
    tt->fontSize = 60;
    tt->color = Color::Yellow();

    GameObject* fx = GameObject::Create("sparks");
    fx->transform().SetPosition({0, -3});
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->shape = ParticleSystem::Shape::Cone;
    ps->startColor = Color::Bytes(255, 180, 80);
    ps->startSpeed = {2, 4};
    ps->startSize = {0.1f, 0.3f};
    ps->gravityModifier = 0.3f;
    ps->emissionRate = 60;

    // The callback is only stored here and runs during Render, over the world. Its coordinates are
    // screen pixels with y up, and later calls paint over earlier ones, so the panel comes before
    // its outline and text.
    renderer.AddOverlay(0, [](Renderer& r) {
        r.FillRect({20, 20, 300, 120}, Color(0, 0, 0, 0.5f));
        r.DrawRectOutline({20, 20, 300, 120}, Color::White(), 2);
        r.DrawText("Gold 1250", {40, 110}, 28, Color::Bytes(255, 215, 0), HAlign::Left, VAlign::Middle, true);
        r.DrawText("Small text 14px: the quick brown fox", {40, 75}, 14, Color::White(), HAlign::Left);
        // A TextStyle carries settings that the shorter DrawText call is not given, here an
        // outline and further down a wrap width.
        TextStyle s;
        s.pixelSize = 22;
        s.outline = 2;
        s.color = Color::White();
        s.h = HAlign::Left;
        r.DrawText("Outlined", {40, 45}, s);
        r.DrawCircle({1200, 80}, 40, Color(1, 1, 1, 0.6f));
        r.DrawCircle({1200, 80}, 6, Color::Red());
        r.DrawLine({1000, 30}, {1130, 140}, 3, Color::Green());
        r.DrawLine({1010, 30}, {1140, 140}, 1, Color::White());
        r.DrawPolygon({{850, 30}, {950, 30}, {950, 130}, {900, 80}, {850, 130}}, Color::Bytes(255, 100, 180));
        // Limits drawing to x 400 to 600 and y 20 to 80, so the long text is cut at the right
        // edge. It must be popped before the button, which at y 330 lies wholly above this area.
        r.PushClip({400, 20, 200, 60});
        r.DrawText("clipped clipped clipped", {400, 50}, 30, Color::White(), HAlign::Left);
        r.PopClip();
        // Each factory call makes a new sprite. Being static, this one is made on the first run of
        // the overlay and reused on later ones.
        static auto button = Sprite::RoundedBox(0.3f);
        r.DrawSprite(*button, {640, 330}, {220, 56}, 0, Color::Bytes(60, 180, 90));
        r.DrawText("PLAY", {640, 330}, 30, Color::White(), HAlign::Center, VAlign::Middle, true);
        r.DrawText("Big", {1150, 330}, 300, Color(1, 1, 1, 0.15f));
        TextStyle w;
        w.pixelSize = 16;
        w.wrapWidth = 200;
        w.h = HAlign::Center;
        w.v = VAlign::Top;
        r.DrawText("Wrapped text centred in a box two hundred pixels wide", {740, 140}, w);
    });

    // Gives the particle system time to emit, then draws the final state. The screenshot and the
    // close-up below both take their pixels from this last Render, so it has to come before them.
    engine.Run(40);
    renderer.Render();
    if (!renderer.SaveScreenshot(out)) return 1;
    std::printf("wrote %s (%d particles)\n", out.c_str(), ps->particleCount());
    // Optional close-up: render_check OUT.png ZOOM.png X Y W H (top-left pixels), 6x nearest.
    if (argc > 6) {
        PixelBuffer all;
        renderer.ReadPixels(all);
        int x0 = std::stoi(argv[3]), y0 = std::stoi(argv[4]), w = std::stoi(argv[5]), h = std::stoi(argv[6]);
        const int k = 6;
        PixelBuffer zoom(w * k, h * k);
        for (int y = 0; y < h * k; ++y)
            for (int x = 0; x < w * k; ++x) {
                // Whole-number division maps each block of 6 by 6 output pixels to one source
                // pixel: x from 12 to 17 all read x0 + 2. Rows count down from the top, as in the
                // buffer.
                Color c = all.Get(x0 + x / k, y0 + y / k);
                // Makes the close-up opaque, whatever alpha was read back.
                c.a = 1;
                zoom.Set(x, y, c);
            }
        WritePng(argv[2], zoom);
    }
    return 0;
}
