/*
 * Turns an arena number into layout data and into scenery. ArenaLayoutOf serves layouts made once
 * by MakeLayout, while BuildArena hangs parallax backdrop layers, the frame and the platforms
 * under a new root, coloured by the theme at the same index. Both clamp the number the same way,
 * so data and scenery agree. The random art comes from one generator per build, drawn in sequence:
 * adding, removing or moving a draw changes the art that follows it in that arena.
 */
#include "arena/content/arena_layouts.h"

#include <algorithm>
#include <string>

#include "arena/content/scene_art.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace sk::arena {
namespace {

// Keeps a backdrop layer at a fraction of the camera's travel, so distant art drifts slower.
class Parallax final : public Component {
public:
    float factor = 0.5f;   // 1 moves with the camera, 0 stays in the world
    Vec2 origin;
    // The position is worked out afresh from the camera instead of being accumulated, so it cannot
    // drift. With factor 0.6 and the camera at x 20 the layer sits at 12, and its art appears 8
    // units left of where it started.
    void LateUpdate() override {
        if (Camera* cam = Camera::main()) transform().SetPosition(origin + cam->transform().position() * factor);
    }
};

// kThemes fills these fields by position and they share one type, so inserting or reordering a
// field shifts colours in every row without a compile error.
struct Theme {
    Color skyTop, skyBottom, far, mid, floor, floorLip, wall, platform, platformLip, clear;
};

// Row n - 1 belongs to arena n, matching the names in MakeLayout and the cases in PlatformsOf and
// BuildArena; a new arena needs an entry in each.
const Theme kThemes[kArenaCount] = {
    // Meadow at dusk
    {Color::Bytes(54, 58, 112), Color::Bytes(244, 150, 96), Color::Bytes(70, 62, 104), Color::Bytes(46, 70, 62),
     Color::Bytes(74, 56, 44), Color::Bytes(104, 170, 72), Color::Bytes(60, 50, 46), Color::Bytes(108, 84, 62),
     Color::Bytes(124, 186, 84), Color::Bytes(40, 40, 80)},
    // Desert temple
    {Color::Bytes(84, 150, 214), Color::Bytes(250, 222, 160), Color::Bytes(214, 160, 98), Color::Bytes(182, 130, 80),
     Color::Bytes(196, 150, 92), Color::Bytes(236, 200, 130), Color::Bytes(150, 110, 70), Color::Bytes(170, 128, 84),
     Color::Bytes(226, 190, 128), Color::Bytes(84, 150, 214)},
    // Ice cavern
    {Color::Bytes(16, 34, 70), Color::Bytes(70, 150, 196), Color::Bytes(44, 92, 140), Color::Bytes(90, 150, 190),
     Color::Bytes(70, 110, 150), Color::Bytes(226, 242, 255), Color::Bytes(50, 80, 116), Color::Bytes(96, 150, 196),
     Color::Bytes(220, 240, 255), Color::Bytes(16, 34, 70)},
    // Volcano forge
    {Color::Bytes(20, 8, 12), Color::Bytes(150, 44, 20), Color::Bytes(50, 20, 20), Color::Bytes(72, 30, 26),
     Color::Bytes(48, 34, 34), Color::Bytes(230, 96, 30), Color::Bytes(40, 28, 28), Color::Bytes(76, 56, 52),
     Color::Bytes(240, 120, 40), Color::Bytes(20, 8, 12)},
    // Night city rooftops
    {Color::Bytes(8, 12, 34), Color::Bytes(58, 44, 110), Color::Bytes(28, 30, 60), Color::Bytes(40, 42, 78),
     Color::Bytes(52, 54, 70), Color::Bytes(120, 124, 150), Color::Bytes(38, 40, 56), Color::Bytes(70, 74, 96),
     Color::Bytes(250, 200, 90), Color::Bytes(8, 12, 34)},
};

// Only centre and width vary. BuildArena makes each body 0.8 high, so a centre at y 1 puts the
// surface at 1.4.
struct PlatformDef {
    Vec2 center;
    float width;
};

// Expects n from 1 to kArenaCount, which the loop in ArenaLayoutOf guarantees; the name and theme
// are indexed without a check here.
ArenaLayout MakeLayout(int n) {
    ArenaLayout l;
    l.number = n;
    const char* names[] = {"Meadow", "Desert", "Ice", "Volcano", "Night city"};
    l.name = names[n - 1];
    const float y = kFloorTop + 2.6f;
    // Bodies start 2.6 above the floor, at y -7.9. The outermost x, 36, is still 6 units inside
    // the wall's face at 42.
    l.spawns = {{-8, y}, {8, y}, {22, y}, {-22, y}, {36, y}};
    l.weaponSpawn = {-4.5f, kFloorTop + 1.2f};
    // Far enough out that a fighter at a wall stays clear of the joystick and the DROP button.
    l.minX = -31;
    // At the default orthographicSize of 9, a 16:9 view is 16 units wide on each side of its
    // centre. With the centre at 31 it ends at 47, inside the wall block that runs from 42 to 48.
    l.maxX = 31;
    l.looseWeapons = {{-20, kFloorTop + 1}, {0, kFloorTop + 1}, {20, kFloorTop + 1}};
    l.background = kThemes[n - 1].clear;
    return l;
}

// Low platforms have to clear the spawn points beneath them. In arena 5 the one centred at 26, -5
// covers x 21 to 31 with its underside at -5.4, leaving 2.5 units above the spawn at 22, -7.9.
std::vector<PlatformDef> PlatformsOf(int n) {
    switch (n) {
        case 1: return {{{-24, -3.5f}, 10}, {{24, -3.5f}, 10}, {{0, 3}, 14}};
        case 2: return {{{-30, -4}, 8}, {{-12, 1}, 8}, {{12, 1}, 8}, {{30, -4}, 8}};
        case 3: return {{{-20, -2}, 12}, {{20, -2}, 12}, {{0, 5.5f}, 10}};
        case 4: return {{{-32, -1}, 7}, {{-11, -4.5f}, 8}, {{11, -4.5f}, 8}, {{32, -1}, 7}, {{0, 6}, 8}};
        default: return {{{-26, -5}, 10}, {{0, 0}, 12}, {{26, -5}, 10}, {{-15, 7}, 6}, {{15, 7}, 6}};
    }
}

// Children are placed in the layer's own coordinates, which match the world's only while the
// camera is at the origin. Art that must line up with the floor or ceiling goes directly under the
// world transform instead.
GameObject* Layer(const char* name, Transform* parent, float factor) {
    GameObject* g = GameObject::Create(name, parent);
    auto* p = g->AddComponent<Parallax>();
    p->factor = factor;
    return g;
}

// A ridge of hills or rocks across the backdrop, `jag` 0 for round hills, 1 for spikes.
std::shared_ptr<Sprite> Ridge(Random& rnd, float width, float base, float lo, float hi, float step, float jag) {
    // The outline starts and ends at `base`, which closes the shape along a flat bottom below the
    // peaks.
    std::vector<Vec2> pts{{-width / 2, base}};
    // The 0.01 keeps a last peak that rounding might push just past the edge. When step does not
    // divide the width, as with 140 and 9, the last peak is at 65 and the outline slopes from
    // there to the corner at 70.
    for (float x = -width / 2; x <= width / 2 + 0.01f; x += step) {
        float h = rnd.Range(lo, hi);
        pts.push_back({x, h});
        // Adds a notch halfway to the next peak, 1 to 3 units lower when jag is 1. It is left out
        // past the right edge, where it would make the outline fold back on itself. Round hills
        // spend no draw on it.
        if (jag > 0 && x + step / 2 < width / 2) pts.push_back({x + step / 2, h - jag * rnd.Range(1.0f, 3.0f)});
    }
    pts.push_back({width / 2, base});
    return Sprite::Polygon(pts);
}

void Trees(Transform* layer, Random& rnd, Color trunk, Color crown) {
    for (float x = -54; x <= 54; x += rnd.Range(7.0f, 11.0f)) {
        float h = rnd.Range(4.0f, 7.0f);
        // Centring at half the height stands the trunk on the floor line: h 6 spans y -10.5 to
        // -4.5. The three crowns then scatter around its top, one order in front.
        art::Shape("trunk", layer, {x, kFloorTop + h / 2}, Sprite::Box(), trunk, {0.6f, h}, -60);
        for (int i = 0; i < 3; ++i) {
            float r = rnd.Range(2.2f, 3.2f);
            art::Shape("crown", layer, {x + rnd.Range(-1.2f, 1.2f), kFloorTop + h + rnd.Range(-0.5f, 1.5f)},
                       Sprite::Circle(), crown, {r, r}, -59);
        }
    }
}

void Pyramids(Transform* layer, Color color) {
    for (float x : {-40.0f, -12.0f, 22.0f, 50.0f}) {
        // The exact comparison works because x comes straight from the list above. The wide
        // pyramid is 30 by 16.5, rising from y -11.5 to 5; the others are 20 by 11.
        float w = x == -12.0f ? 30.0f : 20.0f;
        art::Shape("pyramid", layer, {x, kFloorTop - 1},
                   Sprite::Polygon({{-w / 2, 0}, {w / 2, 0}, {0, w * 0.55f}}), color, {0, 0}, -80);
    }
}

void Pillars(Transform* world, Color color, Color cap) {
    for (float x : {-36.0f, -20.0f, 4.0f, 20.0f, 36.0f}) {
        art::Shape("pillar", world, {x, kFloorTop + 5}, Sprite::RoundedBox(0.1f), color, {1.6f, 10}, -40);
        // The cap spans 9.85 to 10.55 above the floor, overlapping the pillar's top at 10 so that
        // no seam shows.
        art::Shape("pillarCap", world, {x, kFloorTop + 10.2f}, Sprite::RoundedBox(0.2f), cap, {2.6f, 0.7f}, -39);
    }
}

void Icicles(Transform* world, Random& rnd, Color color) {
    for (float x = -40; x <= 40; x += rnd.Range(2.5f, 5.0f)) {
        float len = rnd.Range(1.2f, 3.5f), w = rnd.Range(0.6f, 1.2f);
        // The flat side lies on the ceiling's underside and the tip hangs by len, so a length of 3
        // ends at y 13.
        art::Shape("icicle", world, {x, kCeiling}, Sprite::Polygon({{-w / 2, 0}, {w / 2, 0}, {0, -len}}), color,
                   {0, 0}, -30);
    }
}

void Embers(Transform* world) {
    GameObject* g = GameObject::Create("embers", world);
    g->transform().SetLocalPosition({0, kFloorTop});
    auto* ps = g->AddComponent<ParticleSystem>();
    ps->shape = ParticleSystem::Shape::Cone;
    ps->radius = 40;
    ps->angle = 12;
    // With lifetimes of 3 to 5 seconds this keeps roughly 42 to 70 embers alive. At 1.5 to 3 units
    // per second they travel between 4.5 and 15 units before fading out.
    ps->emissionRate = 14;
    ps->startLifetime = {3, 5};
    ps->startSpeed = {1.5f, 3};
    ps->startSize = {0.12f, 0.3f};
    ps->startColor = Color::Bytes(255, 160, 60);
    ps->endColor = Color(1, 0.3f, 0.1f, 0);
    ps->sortingOrder = -35;
}

void Skyline(Transform* layer, Random& rnd, Color building, Color window) {
    // The loop header has no step: x advances at the end of the body by the building's width plus
    // a gap, so buildings never overlap within one call.
    for (float x = -60; x <= 60;) {
        float w = rnd.Range(4.0f, 8.0f), h = rnd.Range(8.0f, 20.0f);
        art::Shape("building", layer, {x + w / 2, kFloorTop - 2 + h / 2}, Sprite::Box(), building, {w, h}, -70);
        // Rows start at the floor line and stop a unit below the roof. For h 10 the roof is at
        // -2.5 and rows go at -10.5, -8.9, -7.3, -5.7 and -4.1. Each grid spot spends a draw
        // whether or not it gets a window, so changing the spacing also changes the buildings
        // after it.
        for (float wy = kFloorTop; wy < kFloorTop - 3 + h; wy += 1.6f)
            for (float wx = x + 0.9f; wx < x + w - 0.6f; wx += 1.3f)
                if (rnd.Range(0, 3) == 0)
                    art::Shape("window", layer, {wx, wy}, Sprite::Box(), window, {0.5f, 0.7f}, -69);
        x += w + rnd.Range(0.3f, 1.5f);
    }
}

}  // namespace

// The list is built on the first call and kept until the program ends, so the returned reference
// stays valid and is shared by all callers. Arena 0 reads as 1 and arena 9 as 5.
const ArenaLayout& ArenaLayoutOf(int arena) {
    static const std::vector<ArenaLayout> layouts = [] {
        std::vector<ArenaLayout> v;
        for (int n = 1; n <= kArenaCount; ++n) v.push_back(MakeLayout(n));
        return v;
    }();
    return layouts[std::clamp(arena, 1, kArenaCount) - 1];
}

// Nothing is cached: each call builds another "Arena" root, so the previous one has to be removed
// before building again in the same scene.
GameObject* BuildArena(int arena) {
    const int n = std::clamp(arena, 1, kArenaCount);
    const Theme& th = kThemes[n - 1];
    Random rnd(static_cast<uint64_t>(n) * 7919);  // the same art every time, the game's draws untouched

    GameObject* root = GameObject::Create("Arena");
    Transform* world = &root->transform();

    // Backdrop, far to near.
    Transform* sky = &Layer("sky", world, 0.92f)->transform();
    // At factor 0.92 the sky trails the camera only slightly. With the camera at x 31 it is
    // centred at 28.5, and its 40-unit half width still reaches 37.5 units to the camera's right.
    art::Shape("skyGradient", sky, {0, 0}, Sprite::Gradient(th.skyTop, th.skyBottom), Color::White(), {80, 30}, -100);
    Transform* far = &Layer("far", world, 0.6f)->transform();
    Transform* mid = &Layer("mid", world, 0.3f)->transform();
    switch (n) {
        case 1:
            art::Shape("sun", sky, {8, -4}, Sprite::SoftCircle(0.5f), Color::Bytes(255, 214, 150, 220), {9, 9}, -99);
            // With the camera at y 0 the hilltops lie between -6 and -2, while the base reaches
            // down to -22, well below the floor's surface, so its lower edge stays covered as the
            // layer shifts.
            art::Shape("hills", far, {0, -6}, Ridge(rnd, 140, -16, 0, 4, 9, 0), th.far, {0, 0}, -90);
            Trees(mid, rnd, Color::Bytes(40, 44, 40), th.mid);
            break;
        case 2:
            art::Shape("sun", sky, {5, 5.5f}, Sprite::SoftCircle(0.35f), Color::Bytes(255, 248, 220), {6, 6}, -99);
            art::Shape("dunes", far, {0, -8}, Ridge(rnd, 140, -16, -3, 0.5f, 14, 0), th.far, {0, 0}, -90);
            Pyramids(mid, th.mid);
            Pillars(world, Color::Bytes(206, 168, 112), Color::Bytes(226, 190, 134));
            break;
        case 3:
            art::Shape("aurora", sky, {0, 7}, Sprite::SoftCircle(0), Color::Bytes(90, 255, 200, 70), {60, 8}, -99);
            art::Shape("peaks", far, {0, -8}, Ridge(rnd, 140, -16, -1, 7, 8, 1), th.far, {0, 0}, -90);
            art::Shape("iceWall", mid, {0, -8}, Ridge(rnd, 140, -16, -4, 1, 6, 0.6f), th.mid, {0, 0}, -80);
            Icicles(world, rnd, Color::Bytes(200, 235, 255, 220));
            break;
        case 4:
            art::Shape("glow", sky, {0, -12}, Sprite::SoftCircle(0), Color::Bytes(255, 90, 20, 150), {90, 16}, -99);
            art::Shape("crags", far, {0, -8}, Ridge(rnd, 140, -16, 0, 6, 7, 1), th.far, {0, 0}, -90);
            art::Shape("rocks", mid, {0, -10}, Ridge(rnd, 140, -16, -5, 0, 5, 1), th.mid, {0, 0}, -80);
            Embers(world);
            break;
        // The clamp leaves only arena 5 for this branch.
        default:
            for (int i = 0; i < 40; ++i) {
                float s = rnd.Range(0.1f, 0.25f);
                art::Shape("star", sky, {rnd.Range(-40.0f, 40.0f), rnd.Range(-2.0f, 15.0f)}, Sprite::Circle(),
                           Color(1, 1, 1, rnd.Range(0.4f, 0.9f)), {s, s}, -99);
            }
            art::Shape("moonGlow", sky, {6, 6}, Sprite::SoftCircle(0), Color::Bytes(200, 210, 255, 70), {8, 8}, -99);
            art::Shape("moon", sky, {6, 6}, Sprite::Circle(), Color::Bytes(240, 240, 220), {3.2f, 3.2f}, -98);
            Skyline(far, rnd, th.far, Color::Bytes(250, 220, 120, 160));
            Skyline(mid, rnd, th.mid, Color::Bytes(255, 230, 150, 200));
            break;
    }

    // The solid frame: floor, walls, ceiling.
    art::Block("floor", world, {0, kFloorTop - 3}, {110, 6}, th.floor, -10, 0);
    art::Shape("floorLip", world, {0, kFloorTop - 0.2f}, Sprite::Box(), th.floorLip, {110, 0.5f}, -9);
    art::Shape("floorShade", world, {0, kFloorTop - 0.75f}, Sprite::Box(), Color(0, 0, 0, 0.18f), {110, 0.6f}, -9);
    for (float side : {-1.0f, 1.0f}) {
        // The centre at 45 and width of 6 put the inner face at 42. The wall runs from y -18 to
        // 26, past the floor and ceiling surfaces, which closes the corners.
        art::Block(side < 0 ? "wallL" : "wallR", world, {side * (kWallInner + 3), 4}, {6, 44}, th.wall, -10, 0);
        art::Shape("wallEdge", world, {side * (kWallInner + 0.2f), 4}, Sprite::Box(), th.platformLip * Color(1, 1, 1, 0.6f),
                   {0.4f, 44}, -9);
    }
    art::Block("ceiling", world, {0, kCeiling + 3}, {110, 6}, th.wall, -10, 0);

    // Platforms: a body and a bright top edge.
    int i = 0;
    for (const PlatformDef& p : PlatformsOf(n)) {
        std::string name = "platform" + std::to_string(++i);
        art::Block(name, world, p.center, {p.width, 0.8f}, th.platform, -8, 0.4f);
        // The strip covers 0.13 to 0.43 above the platform's centre, just over the body's top at
        // 0.4, and is inset 0.1 at each end. The capsule is given width over strip height, about
        // 33 for a platform 10 wide.
        art::Shape(name + "Top", world, p.center + Vec2{0, 0.28f}, Sprite::Capsule(p.width / 0.3f), th.platformLip,
                   {p.width - 0.2f, 0.3f}, -7);
    }
    return root;
}

}  // namespace sk::arena
