#include "platform/render/renderer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

using namespace sk;

namespace {

// Differs from the black of a frame without a camera and from the sprite colours used here, so a
// match proves both that the camera cleared the screen and that nothing covers the spot.
constexpr Color kBackground{0.1f, 0.2f, 0.3f, 1};

// googletest builds a new fixture for each test, so no object, overlay or clip carries over. The
// camera shows 10 world units over the 180 pixels of height, which gives 18 pixels a unit with the
// world origin at pixel (160, 90).
class HeadlessRender : public ::testing::Test {
protected:
    void SetUp() override {
        RenderConfig rc;
        rc.headless = true;
        rc.width = 320;
        rc.height = 180;
        // A fatal failure in SetUp keeps the test body from running, so the tests can take an open
        // renderer for granted.
        ASSERT_TRUE(renderer().Open(rc));
    }
    Renderer& renderer() { return engine.GetSystem<Renderer>(); }

    Camera* AddCamera(Vec2 at = {}) {
        GameObject* g = GameObject::Create("Main Camera");
        g->tag = "MainCamera";
        g->transform().SetPosition(at);
        Camera* c = g->AddComponent<Camera>();
        c->backgroundColor = kBackground;
        return c;
    }
    // The default argument is evaluated at each call, so sprites added without a shape of their
    // own do not share one box.
    SpriteRenderer* AddSprite(Vec2 at, Color color, int order = 0, std::shared_ptr<Sprite> s = Sprite::Box()) {
        GameObject* g = GameObject::Create("sprite");
        g->transform().SetPosition(at);
        auto* r = g->AddComponent<SpriteRenderer>();
        r->sprite = std::move(s);
        r->color = color;
        r->sortingOrder = order;
        return r;
    }
    // The rendered colour at (x, y) in screen pixels, y up.
    Color Pixel(int x, int y) {
        PixelBuffer px;
        // EXPECT rather than ASSERT, because googletest's ASSERT macros need a function that
        // returns void.
        EXPECT_TRUE(renderer().ReadPixels(px));
        // Buffer rows count from the top, so y is turned over: at a height of 180, y = 0 reads row
        // 179 and y = 90 reads row 89.
        return px.Get(x, px.height - 1 - y);
    }
    // Allows 0.02 a channel, about 5 steps of 255, for rounding on the way through the renderer.
    // Alpha is not compared.
    static void ExpectColor(Color got, Color want, const char* what = "") {
        EXPECT_NEAR(got.r, want.r, 0.02f) << what;
        EXPECT_NEAR(got.g, want.g, 0.02f) << what;
        EXPECT_NEAR(got.b, want.b, 0.02f) << what;
    }

    Engine engine;
};

}  // namespace

TEST_F(HeadlessRender, SpriteColourLandsAtTheScreenCentre) {
    AddCamera();
    AddSprite({0, 0}, Color::Bytes(200, 40, 90));
    renderer().Render();
    ExpectColor(Pixel(160, 90), Color::Bytes(200, 40, 90), "centre");
    ExpectColor(Pixel(5, 5), kBackground, "corner shows the camera's background");
    // One world unit is 18 pixels here: the box ends about 9 pixels from the centre.
    ExpectColor(Pixel(160 + 12, 90), kBackground, "beyond the box");
}

TEST_F(HeadlessRender, TintFlipAndScaleShapeTheSprite) {
    AddCamera();
    // A triangle pointing right, from its pivot: scaled by -1 it points left.
    auto tri = Sprite::Polygon({{0, -1}, {2, 0}, {0, 1}});
    // The pivot is the middle of the triangle's left edge, so the flip moves the whole shape
    // across it: from pixels 160 to 196 over to 124 to 160.
    SpriteRenderer* s = AddSprite({0, 0}, Color::Green(), 0, tri);
    s->transform().SetLocalScale({-1, 1});
    renderer().Render();
    ExpectColor(Pixel(160 - 9, 90), Color::Green(), "left of the pivot after flipping");
    ExpectColor(Pixel(160 + 9, 90), kBackground, "right of the pivot is empty");
}

TEST_F(HeadlessRender, SortingOrderThenCreationDecidesWhatIsOnTop) {
    // The second box is shifted by 0.2 units, or 3.6 pixels, so pixel 162 lies inside both. With
    // equal orders the one made later wins, and negative orders compare like any others.
    struct Case { int firstOrder, secondOrder; bool firstOnTop; };
    const Case cases[] = {{1, 0, true}, {0, 1, false}, {0, 0, false}, {-5, -6, true}};
    AddCamera();
    for (const Case& c : cases) {
        SpriteRenderer* a = AddSprite({0, 0}, Color::Red(), c.firstOrder);
        SpriteRenderer* b = AddSprite({0.2f, 0}, Color::Blue(), c.secondOrder);
        renderer().Render();
        ExpectColor(Pixel(162, 90), c.firstOnTop ? Color::Red() : Color::Blue(), "overlap");
        Object::Destroy(a->gameObject());
        Object::Destroy(b->gameObject());
        // Destroy only marks the objects, and a frame is needed to remove them. Without it the
        // boxes of this case would still be drawn in the next one.
        engine.Run(1);
    }
}

// Renderers leave the list of live ones out of order (the last takes the leaver's place): after
// any churn exactly the live ones are drawn, and the later of two on one order still lies on top.
TEST_F(HeadlessRender, DestroyingRenderersInAnyOrderLeavesExactlyTheLiveOnesDrawn) {
    AddCamera();
    const Color colours[] = {Color::Red(), Color::Green(), Color::Blue(), Color::White(), Color::Bytes(200, 40, 90)};
    SpriteRenderer* sprites[5];
    // Places the five at x = -4, -2, 0, 2 and 4, far enough apart that no box touches another.
    for (int i = 0; i < 5; ++i) sprites[i] = AddSprite({-4.0f + 2.0f * static_cast<float>(i), 0}, colours[i]);
    // With the swap described above the list goes from 0 1 2 3 4 to 4 1 2 3, then 3 1 2, then 3 1.
    // The survivors are no longer in creation order.
    for (int gone : {0, 4, 2}) {  // the first, then the one that took its place, then one between
        Object::Destroy(sprites[gone]->gameObject());
        // A frame after each Destroy makes the renderers leave one at a time, so each removal
        // works on the list the previous one left.
        engine.Run(1);
    }
    AddSprite({-2, 0}, Color::Yellow());  // over the second, made later
    renderer().Render();
    const int x[] = {160 - 72, 160 - 36, 160, 160 + 36, 160 + 72};  // 18 pixels a unit
    ExpectColor(Pixel(x[0], 90), kBackground, "first destroyed");
    ExpectColor(Pixel(x[1], 90), Color::Yellow(), "the later sprite on top of the second");
    ExpectColor(Pixel(x[2], 90), kBackground, "middle destroyed");
    ExpectColor(Pixel(x[3], 90), Color::White(), "fourth still drawn");
    ExpectColor(Pixel(x[4], 90), kBackground, "last destroyed");
}

// Covers both ways to hide a sprite, through its object and through the component alone. Seeing
// the camera's background rather than black shows that the frame itself was drawn.
TEST_F(HeadlessRender, InactiveAndDisabledRenderersAreNotDrawn) {
    AddCamera();
    SpriteRenderer* hidden = AddSprite({0, 0}, Color::Red());
    hidden->gameObject()->SetActive(false);
    SpriteRenderer* off = AddSprite({0, 0}, Color::Blue());
    off->SetEnabled(false);
    renderer().Render();
    ExpectColor(Pixel(160, 90), kBackground);
}

TEST_F(HeadlessRender, WithoutACameraOnlyOverlaysAreDrawnOnBlack) {
    AddSprite({0, 0}, Color::Red());
    renderer().AddOverlay(0, [](Renderer& r) { r.FillRect({0, 0, 10, 10}, Color::White()); });
    renderer().Render();
    ExpectColor(Pixel(160, 90), Color::Black());
    ExpectColor(Pixel(2, 2), Color::White(), "bottom-left corner: screen y is up");
    // With y = 175 near the top, this pixel would be white if the overlay's coordinates ran
    // downwards.
    ExpectColor(Pixel(2, 175), Color::Black(), "top-left stays clear");
}

TEST_F(HeadlessRender, OverlaysDrawInOrderOverTheWorldAndCanBeRemoved) {
    AddCamera();
    // Even an order of 1000 counts only among things in the world. The overlays still cover it.
    AddSprite({0, 0}, Color::Red(), 1000);
    Rect all{0, 0, 320, 180};
    // Green is added first but has the higher order, so it is drawn after blue and hides it: order
    // decides, not the time of adding. The rectangle is captured by value because the callbacks
    // stay registered with the renderer beyond this scope.
    OverlayId green = renderer().AddOverlay(5, [all](Renderer& r) { r.FillRect(all, Color::Green()); });
    renderer().AddOverlay(1, [all](Renderer& r) { r.FillRect(all, Color::Blue()); });
    renderer().Render();
    ExpectColor(Pixel(160, 90), Color::Green());
    renderer().RemoveOverlay(green);
    renderer().Render();
    ExpectColor(Pixel(160, 90), Color::Blue());
}

TEST_F(HeadlessRender, ClipLimitsDrawingAndPopsBack) {
    renderer().AddOverlay(0, [](Renderer& r) {
        // The two clips share x 120 to 140 and y 50 to 90. The points below fall inside both,
        // inside the outer one only, and inside the inner one only.
        r.PushClip({100, 50, 40, 40});
        r.PushClip({120, 0, 200, 200});  // nested clips intersect
        r.FillRect({0, 0, 320, 180}, Color::Red());
        r.PopClip();
        r.PopClip();
        // Lies outside both clips, so it shows only if the two pops have lifted them completely.
        r.FillRect({0, 0, 5, 5}, Color::Blue());
    });
    renderer().Render();
    ExpectColor(Pixel(130, 70), Color::Red(), "inside both clips");
    ExpectColor(Pixel(110, 70), Color::Black(), "inside the outer clip only");
    ExpectColor(Pixel(130, 100), Color::Black(), "above the clips");
    ExpectColor(Pixel(2, 2), Color::Blue(), "after popping");
}

TEST_F(HeadlessRender, TextIsDrawnOnTheSideItsAlignmentSays) {
    // The measured size gives the box in which the glyphs are expected. The first two checks make
    // sure that it is not trivially small.
    Vec2 size = renderer().MeasureText("Hello", 24);
    ASSERT_GT(size.x, 30);
    ASSERT_GT(size.y, 20);
    renderer().AddOverlay(0, [](Renderer& r) {
        // Left and Bottom make the given point the lower left corner, so the text should reach
        // right and up from (160, 90).
        r.DrawText("Hello", {160, 90}, 24, Color::White(), HAlign::Left, VAlign::Bottom);
    });
    renderer().Render();
    PixelBuffer px;
    ASSERT_TRUE(renderer().ReadPixels(px));
    int inside = 0, outside = 0;
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x) {
            // Skips the black ground and the fainter half of the smoothed glyph edges.
            if (px.Get(x, y).r < 0.5f) continue;
            int up = px.height - 1 - y;
            // The box is widened by a pixel for edges that fall between pixels. A wrong alignment
            // would put bright pixels outside it, and not a single one is allowed there.
            bool inBox = x >= 160 && x <= 160 + size.x + 1 && up >= 89 && up <= 90 + size.y + 1;
            (inBox ? inside : outside)++;
        }
    EXPECT_GT(inside, 40);
    EXPECT_EQ(outside, 0);
}

TEST_F(HeadlessRender, WorldTextLinesAndParticlesDraw) {
    AddCamera();
    GameObject* t = GameObject::Create("text");
    auto* text = t->AddComponent<TextMesh>();
    text->text = "WWW";
    text->characterSize = 2;
    text->fontSize = 10;
    GameObject* l = GameObject::Create("line");
    l->transform().SetPosition({0, 3});
    auto* line = l->AddComponent<LineRenderer>();
    line->useWorldSpace = false;  // points follow the object
    // These points are relative to the object at y = 3, so the line should appear 3 * 18 = 54
    // pixels above the centre.
    line->positions = {{-4, 0}, {4, 0}};
    line->SetWidth(0.5f);
    line->SetColor(Color::Green());
    GameObject* p = GameObject::Create("fx");
    p->transform().SetPosition({0, -3});
    auto* ps = p->AddComponent<ParticleSystem>();
    // Without speed the particle stays at its emitter. No frame runs between Emit and Render, so
    // it has not aged and must show the start colour, not the white it ends with.
    ps->startSpeed = 0;
    ps->startColor = Color::Red();
    ps->endColor = Color::White();
    ps->startSize = 1;
    ps->sprite = Sprite::Box();
    ps->Emit(1);
    renderer().Render();
    // Where the strokes of the letters fall depends on the font, so four pixels near the centre
    // are added up. The background alone gives about 4 * 0.1 = 0.4, so a sum above 0.5 needs some
    // text.
    EXPECT_GT(Pixel(160, 90).r + Pixel(158, 90).r + Pixel(162, 90).r + Pixel(160, 88).r, 0.5f);
    ExpectColor(Pixel(160, 90 + 54), Color::Green(), "line at y = 3");
    ExpectColor(Pixel(160, 90 - 54), Color::Red(), "particle at y = -3");
}

TEST_F(HeadlessRender, ScreenshotIsAPngOfTheLastFrame) {
    AddCamera();
    AddSprite({0, 0}, Color::Bytes(10, 200, 30));
    renderer().Render();
    std::string path = ::testing::TempDir() + "render_test_shot.png";
    ASSERT_TRUE(renderer().SaveScreenshot(path));
    std::ifstream f(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // Removed before the checks, so a failing one leaves no file behind. The bytes are already in
    // memory.
    std::remove(path.c_str());
    // A PNG starts with an 8-byte signature, which holds the letters PNG at 1 to 3. The header
    // chunk of 25 bytes follows, with its type at 12 to 15, which makes 33 bytes before any
    // picture data.
    ASSERT_GT(bytes.size(), 33u);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG");
    EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
    EXPECT_FALSE(renderer().SaveScreenshot("/dev/null/shot.png"));  // no folder can be made there
}

TEST_F(HeadlessRender, SpritesSurviveReopeningTheRenderer) {
    AddCamera();
    AddSprite({0, 0}, Color::Red(), 0, Sprite::Circle());
    // Draws the circle once before reopening, so anything the renderer has kept for it must be
    // usable or made again in the second, smaller picture.
    renderer().Render();
    RenderConfig rc;
    rc.headless = true;
    rc.width = 200;
    rc.height = 100;
    ASSERT_TRUE(renderer().Open(rc));
    renderer().Render();
    ExpectColor(Pixel(100, 50), Color::Red());
}

// Calls may arrive before Open or after it has failed. Drawing then does nothing, requests for
// textures, pixels or files report failure, a PopClip without a push is accepted, and the size
// reads 1280 by 720.
TEST(Renderer, ClosedRendererIsHarmless) {
    Engine engine;
    Renderer& r = engine.GetSystem<Renderer>();
    EXPECT_FALSE(r.isOpen());
    EXPECT_EQ(r.screenWidth(), 1280);
    EXPECT_EQ(r.screenHeight(), 720);
    r.Render();
    r.DrawText("x", {0, 0}, 20, Color::White());
    r.DrawSprite(*Sprite::Circle(), {0, 0}, {10, 10});
    r.PopClip();
    EXPECT_FALSE(r.CreateTexture(PixelBuffer(2, 2)).valid());
    EXPECT_FALSE(r.SaveScreenshot("/tmp/never.png"));
    PixelBuffer px;
    EXPECT_FALSE(r.ReadPixels(px));
    // Measuring needs only the fonts.
    EXPECT_GT(r.MeasureText("longer text", 20).x, r.MeasureText("short", 20).x);
    // The Render call above must not count as a frame, since nothing was open to draw on.
    EXPECT_EQ(r.framesRendered(), 0);
}

// The window path with SDL's dummy video driver draws the same picture as the offscreen one.
TEST(Renderer, WindowAndHeadlessDrawTheSame) {
    Color seen[2];
    // The first pass is headless and the second opens a window. Each has its own engine, which is
    // gone before the next begins, so the passes share nothing but the colours in seen.
    for (int windowed = 0; windowed < 2; ++windowed) {
        Engine engine;
        Renderer& r = engine.GetSystem<Renderer>();
        RenderConfig rc;
        rc.headless = !windowed;
        rc.width = 320;
        rc.height = 180;
        if (!r.Open(rc)) GTEST_SKIP() << "no window on this machine";
        GameObject* cam = GameObject::Create("cam");
        cam->AddComponent<Camera>();
        GameObject* g = GameObject::Create("s");
        auto* s = g->AddComponent<SpriteRenderer>();
        s->sprite = Sprite::Circle();
        s->color = Color::Bytes(250, 120, 10);
        r.Render();
        std::string path = ::testing::TempDir() + "render_test_window.png";
        ASSERT_TRUE(r.SaveScreenshot(path));
        std::remove(path.c_str());
        PixelBuffer px;
        ASSERT_TRUE(r.ReadPixels(px));
        // Read straight from the buffer, where rows count from the top. The point lies well inside
        // the circle at the centre.
        seen[windowed] = px.Get(160, 89);
    }
    // Compared as 8-bit colours without a tolerance, so the two paths must agree exactly.
    EXPECT_EQ(seen[0].ToRGBA8(), seen[1].ToRGBA8());
}

namespace {
// Moves its object with the shared generator, so any stray use of it shows in the positions.
class Wander final : public Component {
    void Update() override {
        // Draws two numbers a frame. Values in braces are evaluated from left to right, so x gets
        // the first one on any compiler.
        transform().Translate({Random::RangeFloat(-0.1f, 0.1f), Random::RangeFloat(-0.1f, 0.1f)});
    }
};

// Plays the same 30 frames with or without drawing and returns what happened as a list of numbers.
// The renderer is opened either way, so the Render calls are the only difference between two runs.
std::vector<float> RunScene(bool render) {
    Engine engine(EngineConfig{42});
    RenderConfig rc;
    rc.headless = true;
    rc.width = 160;
    rc.height = 90;
    Renderer& r = engine.GetSystem<Renderer>();
    EXPECT_TRUE(r.Open(rc));
    GameObject::Create("cam")->AddComponent<Camera>();
    GameObject* g = GameObject::Create("walker");
    g->AddComponent<Wander>();
    auto* s = g->AddComponent<SpriteRenderer>();
    s->sprite = Sprite::Circle();
    auto* t = g->AddComponent<TextMesh>();
    t->text = "hi";
    auto* ps = g->AddComponent<ParticleSystem>();
    ps->emissionRate = 30;
    std::vector<float> digest;
    for (int i = 0; i < 30; ++i) {
        engine.Frame(1.0f / 60);
        if (render) r.Render();
        // Records the position and particle count of each frame. If drawing took a number from the
        // shared generator, the walker's next step would already differ.
        digest.push_back(g->transform().position().x);
        digest.push_back(static_cast<float>(ps->particleCount()));
    }
    // One more draw exposes a change to the generator that came after the last recorded step. The
    // list then holds 30 * 2 + 1 = 61 values.
    digest.push_back(Random::RangeFloat(0, 1));
    return digest;
}
}  // namespace

// The floats are compared exactly, which works because both runs do the same arithmetic in the
// same order.
TEST(Renderer, DrawingChangesNoGameState) { EXPECT_EQ(RunScene(false), RunScene(true)); }

// Art made for one draw looks like the usual art: the same shapes, tints and places, including a
// backdrop far larger than the screen, sprites cut by its edges or by a clip, and what is drawn
// after them in the usual way; turned sprites take the usual path. Edges may move by a fraction of a pixel, so only a few pixels differ, and by little.
TEST(Renderer, ExactArtDrawsTheSamePicture) {
    PixelBuffer seen[2];
    for (int exact = 0; exact < 2; ++exact) {
        Engine engine;
        Renderer& r = engine.GetSystem<Renderer>();
        RenderConfig rc;
        rc.headless = true;
        rc.width = 240;
        rc.height = 160;
        rc.exactArt = exact;
        ASSERT_TRUE(r.Open(rc));
        r.AddOverlay(0, [](Renderer& rr) {
            rr.DrawSprite(*Sprite::Gradient(Color::Bytes(40, 60, 200), Color::Bytes(250, 160, 90)), {100, 70}, {2600, 900});
            rr.DrawSprite(*Sprite::Polygon({{0, 0}, {6, 1.5f}, {9, 0.4f}, {14, 2}, {14, -3}, {0, -3}}), {120, 50}, {700, 150},
                          0, Color::Bytes(60, 40, 90));
            rr.DrawSprite(*Sprite::Circle(), {5, 150}, {61.3f, 61.3f}, 0, Color::Bytes(250, 120, 40, 200));
            rr.DrawSprite(*Sprite::RoundedBox(0.3f), {170.4f, 110.6f}, {90.2f, 30.7f}, 0, Color::White());
            rr.DrawSprite(*Sprite::Capsule(0.3f), {60, 60}, {12, 40}, 35, Color::Bytes(20, 200, 90));
            rr.PushClip({20, 20, 100, 60});
            rr.DrawSprite(*Sprite::Box(), {30, 30}, {80, 80}, 0, Color::Bytes(200, 30, 30));
            rr.PopClip();
            rr.DrawText("text after", {120, 20}, 14, Color::White());
        });
        r.Render();
        ASSERT_TRUE(r.ReadPixels(seen[exact]));
    }
    int differing = 0, worst = 0;
    for (size_t i = 0; i < seen[0].rgba.size(); i += 4) {
        int d = 0;
        for (int k = 0; k < 3; ++k) d = std::max(d, std::abs(seen[0].rgba[i + k] - seen[1].rgba[i + k]));
        differing += d > 24;
        worst = std::max(worst, d);
    }
    EXPECT_LT(differing, 240 * 160 / 50);
    EXPECT_GT(worst, 0);  // the exact path was taken
}

// A wide straight line (a sky) is drawn as a gradient picture: its first point's colour at the
// first point, whichever way it runs, and the blend between.
TEST_F(HeadlessRender, AWideLineKeepsItsColoursAtItsEnds) {
    Camera* cam = AddCamera();
    cam->orthographicSize = 5;  // 18 pixels a unit on this 320x180 screen
    const Color top = Color::Bytes(20, 40, 200), bottom = Color::Bytes(240, 200, 40);
    struct Case {
        Vec2 from, to;                 // world units
        Vec2 tenth, nineTenths, middle;  // screen pixels a tenth, nine tenths and half the way along
    } cases[] = {
        {{0, 4.5f}, {0, -4.5f}, {160, 155}, {160, 25}, {160, 90}},   // downwards, as the duel's sky
        {{-8.5f, 0}, {8.5f, 0}, {38, 90}, {282, 90}, {160, 90}},    // across
    };
    GameObject* g = GameObject::Create("sky");
    auto* line = g->AddComponent<LineRenderer>();
    line->SetWidth(20);
    line->startColor = top;
    line->endColor = bottom;
    auto at = [&](Vec2 p) { return Pixel(static_cast<int>(p.x), static_cast<int>(p.y)); };
    for (const Case& c : cases) {
        line->positions = {c.from, c.to};
        renderer().Render();
        ExpectColor(at(c.tenth), Color::Lerp(top, bottom, 0.1f), "a tenth along");
        ExpectColor(at(c.nineTenths), Color::Lerp(top, bottom, 0.9f), "nine tenths along");
        ExpectColor(at(c.middle), Color::Lerp(top, bottom, 0.5f), "middle");
    }
    // New colours (a map's sky) are drawn at once.
    line->startColor = line->endColor = Color::Bytes(200, 30, 30);
    renderer().Render();
    ExpectColor(Pixel(160, 90), Color::Bytes(200, 30, 30));
}

// Large art takes the quick ways (a copy with its tint multiplied in, a fill for a plain
// backdrop): each shows its own tint blended over what is below, even where two tints share one
// picture (a card and its shadow), and the overdraw counts what was drawn.
TEST_F(HeadlessRender, LargeTintedArtBlendsAsSmallArtDoes) {
    AddCamera();
    renderer().AddOverlay(0, [](Renderer& r) {
        auto card = Sprite::RoundedBox(0.05f);
        const Color shadow(0, 0, 0, 0.5f), body = Color::Bytes(40, 160, 90);
        r.DrawSprite(*card, {130, 90}, {260, 160}, 0, shadow);           // its left edge shows the shadow alone
        r.DrawSprite(*card, {150, 90}, {260, 160}, 0, body);             // the card over it
        r.DrawSprite(*Sprite::Box(), {160, 90}, {4000, 3000}, 0, Color(1, 1, 1, 0.25f));  // a shade far larger
    });
    renderer().Render();
    auto over = [](Color below, Color c) { return Color::Lerp(below, Color(c.r, c.g, c.b), c.a); };
    const Color shade(1, 1, 1, 0.25f);
    ExpectColor(Pixel(10, 90), over(over(kBackground, Color(0, 0, 0, 0.5f)), shade), "shadow");
    ExpectColor(Pixel(160, 90), over(Color::Bytes(40, 160, 90), shade), "card");
    ExpectColor(Pixel(300, 170), over(kBackground, shade), "shade alone");
    // The shade's screen, and shadow and card with their margins.
    const double card = (260.0 + 2 * Sprite::kPad) * (160.0 + 2 * Sprite::kPad);
    EXPECT_NEAR(renderer().lastOverdraw(), 1 + 2 * card / (320.0 * 180.0), 0.01);
}
