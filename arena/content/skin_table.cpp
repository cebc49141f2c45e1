/*
 * Builds the game's table of fourteen skins and loads it into a scene's SkinCollector. Small
 * helpers turn ratios, arcs and point lists into head, torso and limb sprites; the rows join these
 * with a price, a hit-point bonus and four colours. The table is made once, on first use, and both
 * public functions read that one table. The collector gets it as parallel lists, so a row's place
 * in the table is the skin's index everywhere.
 */
#include "arena/content/skin_table.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "arena/skin_collector.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"
#include "platform/scene/engine.h"

namespace sk::arena {

namespace {

using SpritePtr = std::shared_ptr<Sprite>;

// Sizes every part of every skin is drawn at (world units), so that looks swap without
// changing the figure's build.
constexpr Vec2 kTorso{0.78f, 1.85f};
constexpr Vec2 kArm{0.3f, 1.4f};
constexpr Vec2 kLeg{0.34f, 1.6f};

// Sets the size on the sprite object it is handed and returns the same pointer. Two parts that
// need different sizes must not share one sprite, since the last size written would apply to both.
SpritePtr Sized(SpritePtr s, Vec2 size) {
    s->worldSize = size;
    return s;
}
// The ratio is width over height, about 0.42 for the torso (0.78 / 1.85), so it agrees with the
// size the capsule is then drawn at. The height must not be zero.
SpritePtr Cap(Vec2 size) { return Sized(Sprite::Capsule(size.x / size.y), size); }
SpritePtr Rounded(Vec2 size, float r) { return Sized(Sprite::RoundedBox(r), size); }

// A head: the circle's lower arc from `fromDeg` counter-clockwise to `toDeg`, then `top`
// (right to left) closing the outline.
SpritePtr HeadOutline(float radius, float fromDeg, float toDeg, const std::vector<Vec2>& top) {
    // Angles start at the right-hand side and grow counter-clockwise, so an arc through the chin
    // must end above 360: 170 to 370 starts at the upper left, passes the bottom at 270 and ends
    // 10 degrees above the right side.
    std::vector<Vec2> pts;
    const int steps = 20;
    // Both ends are included, giving 21 points; a 200 degree arc advances 10 degrees a step.
    for (int i = 0; i <= steps; ++i) {
        float a = (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / steps) * kDeg2Rad;
        pts.push_back({std::cos(a) * radius, std::sin(a) * radius});
    }
    // These points follow straight on from the arc's end, and the last one joins back to the arc's
    // start. Listed the other way round, the outline would cross itself.
    pts.insert(pts.end(), top.begin(), top.end());
    return Sprite::Polygon(pts);
}

SpritePtr RoundHead(float diameter) { return Sized(Sprite::Circle(), {diameter, diameter}); }

// The arc covers 330 degrees and ends at 505, which is 145 degrees on the circle. The five extra
// points fill the 30 degree gap on the left with two trailing tips, so here they run downward and
// not from right to left.
SpritePtr NinjaHead() {
    return HeadOutline(0.48f, 175, 505, {{-0.44f, 0.25f}, {-0.8f, 0.4f}, {-0.6f, 0.2f}, {-0.82f, 0.1f}, {-0.48f, 0.05f}});
}
SpritePtr KnightHelmet() {
    return Sprite::Polygon({{-0.46f, 0.4f}, {-0.5f, -0.1f}, {-0.4f, -0.48f}, {0.4f, -0.48f}, {0.5f, -0.1f},
                            {0.46f, 0.4f}, {0.22f, 0.52f}, {0.12f, 0.85f}, {-0.05f, 0.56f}, {-0.22f, 0.52f}});
}
// The extra points are mirrored about x = 0, with horn tips at 0.74 either side; move a point on
// one side and its twin must move too.
SpritePtr VikingHelmet() {
    return HeadOutline(0.46f, 170, 370,
                       {{0.62f, 0.2f}, {0.74f, 0.66f}, {0.52f, 0.34f}, {0.3f, 0.33f}, {0.15f, 0.45f}, {0, 0.49f},
                        {-0.15f, 0.45f}, {-0.3f, 0.33f}, {-0.52f, 0.34f}, {-0.74f, 0.66f}, {-0.62f, 0.2f}});
}
// These points run clockwise, while the HeadOutline heads run counter-clockwise; both directions
// are handed to Polygon. Keep neighbours in order when adding a point.
SpritePtr PharaohHead() {
    return Sprite::Polygon({{-0.32f, 0.5f}, {0.32f, 0.5f}, {0.6f, -0.05f}, {0.52f, -0.65f}, {0.32f, -0.65f},
                            {0.28f, -0.3f}, {0, -0.46f}, {-0.28f, -0.3f}, {-0.32f, -0.65f}, {-0.52f, -0.65f},
                            {-0.6f, -0.05f}});
}
SpritePtr AlienHead() {
    std::vector<Vec2> pts;
    // The count stops short of 28 because a full turn would repeat the first point.
    for (int i = 0; i < 28; ++i) {
        float a = static_cast<float>(i) / 28 * 2 * kPi;
        // The radius swells to 0.58 at the top and shrinks to 0.30 at the bottom, giving a big
        // brow and a narrow chin; with the 0.06 lift the head spans y from -0.24 to 0.64.
        float r = 0.44f + 0.14f * std::sin(a);
        pts.push_back({std::cos(a) * r * 1.05f, std::sin(a) * r + 0.06f});
    }
    return Sprite::Polygon(pts);
}
SpritePtr SamuraiHelmet() {
    return HeadOutline(0.46f, 172, 368,
                       {{0.66f, 0.02f}, {0.52f, 0.26f}, {0.3f, 0.42f}, {0.44f, 0.82f}, {0.1f, 0.46f}, {-0.1f, 0.46f},
                        {-0.44f, 0.82f}, {-0.3f, 0.42f}, {-0.52f, 0.26f}, {-0.66f, 0.02f}});
}
SpritePtr Skull() {
    std::vector<Vec2> pts;
    // The upper half circle runs from right to left, ends included, so the jaw points below must
    // go from left to right to close the shape.
    for (int i = 0; i <= 14; ++i) {
        float a = static_cast<float>(i) / 14 * kPi;
        pts.push_back({std::cos(a) * 0.46f, std::sin(a) * 0.46f + 0.04f});
    }
    for (Vec2 p : {Vec2{-0.42f, -0.18f}, Vec2{-0.24f, -0.3f}, Vec2{-0.2f, -0.5f}, Vec2{0.2f, -0.5f},
                   Vec2{0.24f, -0.3f}, Vec2{0.42f, -0.18f}})
        pts.push_back(p);
    return Sprite::Polygon(pts);
}
SpritePtr Pumpkin() {
    std::vector<Vec2> pts;
    const int steps = 36;
    for (int i = 0; i <= steps; ++i) {
        // Sweeps from 100 to 440 degrees, leaving a 20 degree gap at the top, between 80 and 100,
        // where the four stem points go.
        float a = (100.0f + 340.0f * static_cast<float>(i) / steps) * kDeg2Rad;
        // Six shallow ribs per turn: the radius moves between 0.437 and 0.483 before the 1.15
        // widening. The gap for the stem lies around a dip.
        float r = 0.46f * (1 + 0.05f * std::cos(6 * a));
        pts.push_back({std::cos(a) * r * 1.15f, std::sin(a) * r});
    }
    for (Vec2 p : {Vec2{0.06f, 0.45f}, Vec2{0.1f, 0.7f}, Vec2{-0.03f, 0.68f}, Vec2{-0.07f, 0.45f}}) pts.push_back(p);
    return Sprite::Polygon(pts);
}
SpritePtr DemonHead() {
    return HeadOutline(0.46f, 160, 380,
                       {{0.5f, 0.45f}, {0.6f, 0.9f}, {0.3f, 0.42f}, {0, 0.47f}, {-0.3f, 0.42f}, {-0.6f, 0.9f},
                        {-0.5f, 0.45f}});
}
SpritePtr CrystalHead() {
    return Sprite::Polygon({{0, 0.66f}, {0.18f, 0.42f}, {0.42f, 0.36f}, {0.48f, -0.05f}, {0.26f, -0.5f},
                            {-0.26f, -0.5f}, {-0.48f, -0.05f}, {-0.42f, 0.36f}, {-0.18f, 0.42f}});
}
SpritePtr CrownHead() {
    return HeadOutline(0.46f, 160, 380,
                       {{0.44f, 0.58f}, {0.28f, 0.4f}, {0.14f, 0.66f}, {0, 0.42f}, {-0.14f, 0.66f}, {-0.28f, 0.4f},
                        {-0.44f, 0.58f}});
}
// Spans 1.8 units in height, close to the 1.85 of the capsule torsos, and narrows from 0.92 at the
// shoulders to 0.52 at the waist. The points carry the proportions, as no Sized call follows.
SpritePtr BroadTorso() {
    return Sprite::Polygon({{-0.46f, 0.88f}, {0.46f, 0.88f}, {0.32f, -0.15f}, {0.26f, -0.92f}, {-0.26f, -0.92f},
                            {-0.32f, -0.15f}});
}
SpritePtr RobeTorso() {
    return Sprite::Polygon({{-0.3f, 0.9f}, {0.3f, 0.9f}, {0.36f, 0.1f}, {0.5f, -0.92f}, {-0.5f, -0.92f},
                            {-0.36f, 0.1f}});
}

// Rows fill this by position, so the field order matters: the four sprites share one type and so
// do the four colours, and swapping hand and leg would still compile.
struct SkinRow {
    const char* name;
    int price;       // gold
    int hpBonus;     // hit points
    SpritePtr head, body, hand, leg;
    Color headColor, bodyColor, handColor, legColor;
};

// The skin table: looks grow bolder and sturdier with the price. The first skins are bought in
// the first battles; the last ones cost what the later story levels pay in a dozen victories, so
// there is a skin to save for at every stage. Dark skins stay light enough to stand out against
// the night and dusk skies.
std::vector<SkinRow> Rows() {
    // Bare-arm colour, used for the Viking's hands. In the rows below, a part may pass its own
    // size in place of the shared constants, as his 0.9 wide torso does.
    const Color skin{0.96f, 0.8f, 0.64f};
    return {
        {"Stickman", 0, 0, RoundHead(1.0f), Cap(kTorso), Cap(kArm), Cap(kLeg),
         Color(0.97f, 0.97f, 0.97f), Color(0.97f, 0.97f, 0.97f), Color(0.92f, 0.92f, 0.92f), Color(0.92f, 0.92f, 0.92f)},
        {"Ninja", 1500, 60, NinjaHead(), Cap(kTorso), Cap(kArm), Cap(kLeg),
         Color(0.3f, 0.3f, 0.37f), Color(0.36f, 0.36f, 0.44f), Color(0.8f, 0.16f, 0.16f), Color(0.36f, 0.36f, 0.44f)},
        {"Knight", 3000, 110, KnightHelmet(), Rounded(kTorso, 0.3f), Rounded(kArm, 0.45f), Rounded(kLeg, 0.45f),
         Color(0.78f, 0.8f, 0.86f), Color(0.66f, 0.7f, 0.78f), Color(0.58f, 0.62f, 0.7f), Color(0.5f, 0.54f, 0.62f)},
        {"Viking", 5000, 160, VikingHelmet(), Cap({0.9f, 1.85f}), Cap({0.36f, 1.4f}), Cap(kLeg),
         Color(0.86f, 0.72f, 0.42f), Color(0.56f, 0.36f, 0.2f), skin, Color(0.4f, 0.26f, 0.15f)},
        {"Robot", 7500, 210, Rounded({0.95f, 0.9f}, 0.18f), Rounded(kTorso, 0.15f), Rounded({0.28f, 1.4f}, 0.3f),
         Rounded({0.32f, 1.6f}, 0.3f), Color(0.6f, 0.82f, 0.9f), Color(0.45f, 0.6f, 0.7f), Color(0.7f, 0.72f, 0.75f),
         Color(0.7f, 0.72f, 0.75f)},
        {"Pharaoh", 10000, 260, PharaohHead(), RobeTorso(), Cap(kArm), Cap(kLeg), Color(1.0f, 0.8f, 0.28f),
         Color(0.96f, 0.92f, 0.78f), Color(0.95f, 0.75f, 0.25f), Color(0.8f, 0.6f, 0.4f)},
        {"Alien", 13000, 310, AlienHead(), Cap({0.62f, 1.85f}), Cap({0.22f, 1.45f}), Cap({0.26f, 1.65f}),
         Color(0.48f, 0.92f, 0.42f), Color(0.36f, 0.72f, 0.34f), Color(0.4f, 0.82f, 0.38f), Color(0.32f, 0.64f, 0.3f)},
        {"Samurai", 24000, 380, SamuraiHelmet(), BroadTorso(), Cap(kArm), Cap(kLeg), Color(0.84f, 0.16f, 0.14f),
         Color(0.6f, 0.1f, 0.1f), Color(0.15f, 0.12f, 0.12f), Color(0.48f, 0.08f, 0.08f)},
        {"Skeleton", 34000, 440, Skull(), Cap({0.5f, 1.85f}), Cap({0.18f, 1.4f}), Cap({0.2f, 1.6f}),
         Color(0.96f, 0.94f, 0.86f), Color(0.9f, 0.88f, 0.8f), Color(0.92f, 0.9f, 0.82f), Color(0.92f, 0.9f, 0.82f)},
        {"Pumpkin", 48000, 500, Pumpkin(), Cap(kTorso), Cap(kArm), Cap(kLeg), Color(1.0f, 0.55f, 0.1f),
         Color(0.16f, 0.3f, 0.14f), Color(0.22f, 0.4f, 0.18f), Color(0.16f, 0.3f, 0.14f)},
        {"Demon", 66000, 560, DemonHead(), BroadTorso(), Cap({0.34f, 1.4f}), Cap({0.38f, 1.6f}),
         Color(0.78f, 0.1f, 0.1f), Color(0.18f, 0.06f, 0.08f), Color(0.6f, 0.08f, 0.08f), Color(0.18f, 0.06f, 0.08f)},
        {"Frost", 90000, 620, CrystalHead(), Rounded(kTorso, 0.2f), Cap(kArm), Cap(kLeg), Color(0.66f, 0.92f, 1.0f),
         Color(0.45f, 0.72f, 0.95f), Color(0.75f, 0.92f, 1.0f), Color(0.4f, 0.62f, 0.9f)},
        {"King", 120000, 690, CrownHead(), RobeTorso(), Cap(kArm), Cap(kLeg), Color(1.0f, 0.84f, 0.2f),
         Color(0.52f, 0.2f, 0.72f), Color(1.0f, 0.84f, 0.3f), Color(0.42f, 0.16f, 0.6f)},
        {"Shadow", 160000, 780, Sized(Sprite::SoftCircle(0.7f), {1.1f, 1.1f}), Cap(kTorso), Cap(kArm), Cap(kLeg),
         Color(0.58f, 0.32f, 0.84f), Color(0.38f, 0.2f, 0.54f), Color(0.5f, 0.28f, 0.72f), Color(0.38f, 0.2f, 0.54f)},
    };
}

// Built on the first call rather than at program start, then kept until exit, so later calls reuse
// the same rows and sprites.
const std::vector<SkinRow>& Table() {
    static const std::vector<SkinRow> rows = Rows();
    return rows;
}

}  // namespace

// Counts the table itself, so the answer does not depend on a collector being in the scene.
int SkinCount() { return static_cast<int>(Table().size()); }

GameObject* PlaceSkinCollector() {
    // A second call returns the object already there and leaves its lists alone; filling them
    // again would list each skin twice.
    if (GameObject* existing = GameObject::Find(SkinCollector::kObjectName)) return existing;
    GameObject* g = GameObject::Create(SkinCollector::kObjectName);
    auto* c = g->AddComponent<SkinCollector>();
    // Each pass adds one entry to every list, which keeps them equally long and aligned: index 1
    // is the Ninja in all of them, with price 1500 and bonus 60. Leaving out one push would shift
    // that list against the others. Inserting a row in the middle renumbers the skins after it.
    for (const SkinRow& r : Table()) {
        c->skinPrice.push_back(r.price);
        c->head.push_back(r.head);
        c->body.push_back(r.body);
        c->hand.push_back(r.hand);
        c->leg.push_back(r.leg);
        c->headColor.push_back(r.headColor);
        c->bodyColor.push_back(r.bodyColor);
        c->handColor.push_back(r.handColor);
        c->legColor.push_back(r.legColor);
        c->skinName.push_back(r.name);
        c->hpBonus.push_back(r.hpBonus);
    }
    return g;
}

}  // namespace sk::arena
