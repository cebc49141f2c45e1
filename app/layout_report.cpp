/*
 * Measures what is on screen and writes it as JSON. CollectLayout gathers rectangles from the ad
 * system and from the scene's active objects, and WriteLayoutReport rounds and saves them. World
 * objects are projected corner by corner through the main camera into a growing Box, while canvas
 * buttons, joysticks and ads supply screen rectangles directly. One filter in CollectLayout drops
 * the empty and off-screen ones, whatever their source.
 */
#include "app/layout_report.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "arena/hud_element.h"
#include "platform/core/log.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/canvas.h"
#include "platform/render/ui/joystick.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/services/ad_network.h"

namespace sk::app {

namespace {

// Grows a box of screen points.
struct Box {
    // Unset until the first point, so the screen's origin is not drawn into the box by a zero
    // start value.
    std::optional<Rect> r;
    void Add(Vec2 p) {
        if (!r) {
            r = Rect{p.x, p.y, 0, 0};
            return;
        }
        Vec2 mn{std::min(r->xMin(), p.x), std::min(r->yMin(), p.y)};
        Vec2 mx{std::max(r->xMax(), p.x), std::max(r->yMax(), p.y)};
        r = Rect::FromMinMax(mn, mx);
    }
};

// The four corners of a local box (centre `c`, size `s`) of `t`, on screen.
void AddLocalBox(Box& box, const Transform& t, const Camera& cam, Vec2 c, Vec2 s) {
    // All four corners are needed: under a rotation two opposite ones would give too small a box.
    for (float dx : {-0.5f, 0.5f})
        for (float dy : {-0.5f, 0.5f}) box.Add(cam.WorldToScreenPoint(t.TransformPoint(c + Vec2{dx * s.x, dy * s.y})));
}

// Walks the object and its children into one box. An inactive object cuts off its whole branch,
// while a disabled or nearly transparent renderer leaves out only its own drawing.
void AddDrawn(Box& box, GameObject& g, const Camera& cam, Renderer& renderer) {
    if (!g.activeInHierarchy()) return;
    const Transform& t = g.transform();
    if (auto* sr = g.GetComponent<SpriteRenderer>(); sr && sr->enabled() && sr->sprite && sr->color.a > 0.01f) {
        // A size of zero on both axes means the sprite's own size.
        Vec2 size = sr->size.x != 0 || sr->size.y != 0 ? sr->size : sr->sprite->worldSize;
        Vec2 pivot = sr->sprite->pivot;
        // The pivot is a fraction of the size, and the box centre is offset from it: a 4x2 sprite
        // with pivot (0, 0) is centred at (2, 1), and one with pivot (0.5, 0.5) at the object
        // itself.
        AddLocalBox(box, t, cam, {(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y}, size);
    }
    if (auto* tm = g.GetComponent<TextMesh>(); tm && tm->enabled() && !tm->text.empty() && tm->color.a > 0.01f) {
        // Text is measured in pixels and turned back into world units. With 720 pixels over a view
        // 10 units high, a unit is 72 pixels, so text 144 pixels wide is 2 units.
        float pxPerUnit = renderer.screenHeight() / cam.viewSize().y;
        float em = tm->emWorldSize();
        Vec2 px = renderer.MeasureText(tm->text, em * pxPerUnit, tm->bold);
        Vec2 size = px / pxPerUnit;
        Vec2 scale = t.lossyScale();
        // AddLocalBox applies the object's scale again, so it is divided out first: at scale 2, 2
        // world units become 1 local unit. A zero scale skips the division.
        if (scale.x != 0 && scale.y != 0) size = {size.x / std::fabs(scale.x), size.y / std::fabs(scale.y)};
        // Centred text is what the HUD uses; other anchors are boxed about the object as well.
        AddLocalBox(box, t, cam, {0, 0}, size);
    }
    for (Transform* c : t.children()) AddDrawn(box, *c->gameObject(), cam, renderer);
}

bool OnScreen(const Rect& r, Vec2 screen) { return r.Overlaps(Rect{0, 0, screen.x, screen.y}); }

}  // namespace

std::vector<LayoutItem> CollectLayout(Engine& engine) {
    std::vector<LayoutItem> items;
    Renderer& renderer = engine.GetSystem<Renderer>();
    const Vec2 screen{static_cast<float>(renderer.screenWidth()), static_cast<float>(renderer.screenHeight())};
    auto add = [&](const char* kind, const std::string& name, const Rect& r) {
        if (!r.empty() && OnScreen(r, screen)) items.push_back({kind, name, r});
    };
    if (AdNetwork* ads = engine.FindSystem<AdNetwork>())
        for (const auto& [name, rect] : ads->bannersOnScreen()) add("ad", name, rect);

    // Without a camera, world objects are left out, but canvas buttons and joysticks are still
    // reported.
    Camera* cam = Camera::main();
    for (const auto& o : engine.objects()) {
        GameObject& g = *o;
        if (!g.activeInHierarchy()) continue;
        if (cam && g.GetComponent<arena::HudElement>()) {
            Box box;
            AddDrawn(box, g, *cam, renderer);
            // An element that draws nothing leaves the box unset and gets no entry.
            if (box.r) add("hud", g.name, *box.r);
        }
        // The tests are independent, so an object may be listed as both "hud" and "button". A
        // world button is measured by its collider, the area that takes the press, not by its
        // picture.
        if (cam && g.tag == "Button")
            if (auto* col = g.GetComponent<BoxCollider2D>(); col && col->enabled()) {
                Box box;
                AddLocalBox(box, g.transform(), *cam, col->offset(), col->size());
                add("button", g.name, *box.r);
            }
        if (auto* b = g.GetComponent<Button>(); b && b->enabled()) {
            Canvas* canvas = b->canvas();
            if (canvas && canvas->gameObject()->activeInHierarchy()) add("button", g.name, b->screenRect());
        }
        if (auto* joy = g.GetComponent<Joystick>(); joy && joy->enabled() && joy->shown()) {
            // The radius is scaled to pixels: 80 at a factor of 1.5 gives a square with sides of
            // 240.
            float r = joy->baseRadius * joy->scaleFactor();
            add("hud", g.name, Rect::FromCenter(joy->baseCenter(), {2 * r, 2 * r}));
        }
    }
    return items;
}

bool WriteLayoutReport(const std::string& file, Engine& engine) {
    Renderer& renderer = engine.GetSystem<Renderer>();
    nlohmann::json j;
    j["window"] = {renderer.screenWidth(), renderer.screenHeight()};
    j["items"] = nlohmann::json::array();
    for (const LayoutItem& it : CollectLayout(engine)) {
        // Tenths of a pixel keep the numbers short: 12.345 is written as 12.3.
        auto round = [](float v) { return std::round(v * 10) / 10; };
        j["items"].push_back({{"kind", it.kind},
                              {"name", it.name},
                              {"rect", {round(it.rect.xMin()), round(it.rect.yMin()), round(it.rect.xMax()), round(it.rect.yMax())}}});
    }
    std::ofstream out(file);
    out << j.dump() << "\n";
    out.close();  // a full disk shows only when the buffer is written
    if (!out) {
        log::Error("the layout report could not be written to ", file);
        return false;
    }
    return true;
}

}  // namespace sk::app
