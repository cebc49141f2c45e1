// The 31 duel maps, one row of pieces each. Both fighters start on ground at x = -6 and x = 6
// (soles at y = 0); the map limits stand at x = +-24 with the ceiling at y = 19.
#include <cmath>

#include "duel/maps/map_pieces.h"
#include "duel/maps/props/blockrepul.h"
#include "duel/maps/props/chutebloc.h"
#include "duel/maps/props/colide_reset_jump.h"
#include "duel/maps/props/createrrain.h"
#include "duel/maps/props/gare_manager.h"
#include "duel/maps/props/movible_object.h"
#include "duel/maps/props/parralax.h"
#include "duel/maps/props/round_go.h"
#include "duel/maps/props/transition_in_scene.h"
#include "duel/maps/props/wave_modulation.h"

namespace sk::duel::maps {
namespace {
using K = PieceKind;

Piece Ground(float x0, float x1, float top, Color c, float depth = 8) {
    return {K::Sol, {(x0 + x1) / 2, top - depth / 2}, {x1 - x0, depth}, c};
}
Piece Ice(float x0, float x1, float top, Color c, float depth = 3) {
    return {K::Glace, {(x0 + x1) / 2, top - depth / 2}, {x1 - x0, depth}, c};
}
Piece Plat(float cx, float top, float w, Color c, float h = 0.6f) { return {K::Sol, {cx, top - h / 2}, {w, h}, c}; }
Piece Bounce(float cx, float top, float w, Color c) { return {K::Rebond, {cx, top - 0.3f}, {w, 0.6f}, c}; }
Piece Wall(float cx, float bottom, float top, Color c, float w = 0.8f) {
    return {K::Mur, {cx, (bottom + top) / 2}, {w, top - bottom}, c};
}
Piece Crate(float cx, float bottom, float s, Color c) { return {K::Crate, {cx, bottom + s / 2}, {s, s}, c}; }
Piece Pit(float x0, float x1, float top, Color c, float depth = 2.5f) {
    return {K::Zone, {(x0 + x1) / 2, top - depth / 2}, {x1 - x0, depth}, c};
}
Piece Deco(float cx, float cy, float w, float h, Color c, float rot = 0) { return {K::Deco, {cx, cy}, {w, h}, c, rot}; }
Piece Disc(float cx, float cy, float d, Color c) { return {K::DecoCircle, {cx, cy}, {d, d}, c}; }
// A countdown bomb on the ground whose top is at `top`.
Piece Bomb(float x, float top) { return {K::TimeBomb, {x, top}, {}, {}}; }
// A sloped strip of ground from (x0, y0) to (x1, y1), its top along that line.
Piece Ramp(float x0, float y0, float x1, float y1, Color c, float th = 0.8f) {
    const float dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy);
    const float nx = -dy / len, ny = dx / len;
    return {K::Sol, {(x0 + x1) / 2 - nx * th / 2, (y0 + y1) / 2 - ny * th / 2}, {len, th}, c,
            std::atan2(dy, dx) * 57.29578f};
}
// A tree: trunk and crown, behind everything.
void Tree(std::vector<Piece>& v, float x, float base, float h, Color crown) {
    v.push_back(Deco(x, base + h * 0.35f, 0.5f, h * 0.7f, Color(0.35f, 0.22f, 0.12f)));
    v.push_back(Disc(x, base + h * 0.8f, h * 0.6f, crown));
}

const Color kLava{1, 0.42f, 0.05f, 0.9f}, kWater{0.15f, 0.45f, 0.95f, 0.75f}, kSpike{0.75f, 0.75f, 0.8f, 0.95f};
const Color kVoid{0.05f, 0.02f, 0.1f, 0.6f};

std::vector<MapLayout> MakeLayouts() {
    std::vector<MapLayout> m;
    using Props = std::vector<std::function<void(Transform*)>>;
    auto add = [&](const char* name, std::vector<Piece> pieces, Props props = {}) {
        m.push_back({name, std::move(pieces), std::move(props)});
    };
    {   // Map1: a dusk plateau with rocks.
        const Color rock{0.42f, 0.3f, 0.28f};
        add("Map1", {Ground(-16, 16, 0, rock), Deco(-11, 0.6f, 2.4f, 1.4f, Color(0.3f, 0.2f, 0.2f), 8),
                     Deco(12, 0.5f, 1.8f, 1.1f, Color(0.3f, 0.2f, 0.2f), -12), Deco(0, 7, 40, 6, Color(0.5f, 0.3f, 0.3f, 0.35f))},
            // Far peaks in the sky's own colour, nearer ones darker, drifting at their own pace.
            {[](Transform* t) { BuildParralax(t, {0, 3.5f}, 80, 5, 6, 4, Color(1, 1, 1, 0.9f), true, -60); },
             [](Transform* t) { BuildParralax(t, {4, 1}, 70, 3.2f, 8, 8, Color(0.28f, 0.18f, 0.2f, 0.9f), false, -50); }});
    }
    {   // Map2: two sky islands with a gap between them, bridged by blocks that give way.
        const Color grass{0.3f, 0.65f, 0.3f};
        add("Map2", {Ground(-13, -2.5f, 0, grass, 3), Ground(2.5f, 13, 0, grass, 3),
                     Deco(-7.5f, -3.6f, 8, 1.6f, Color(0.45f, 0.32f, 0.2f), 0), Deco(7.5f, -3.6f, 8, 1.6f, Color(0.45f, 0.32f, 0.2f))},
            {[](Transform* t) {
                for (int i = 0; i < 4; ++i)
                    BuildChutebloc(t, {-1.875f + 1.25f * static_cast<float>(i), -0.4f}, {1.2f, 0.8f}, Color(0.78f, 0.66f, 0.42f));
            }});
    }
    {   // Map3: green hills around a central mound.
        const Color grass{0.35f, 0.7f, 0.3f};
        add("Map3", {Ground(-17, 17, 0, grass), Ramp(-3.5f, 0, 0, 1.6f, grass), Ramp(0, 1.6f, 3.5f, 0, grass),
                     Disc(-14, -1, 9, Color(0.3f, 0.6f, 0.3f, 0.6f)), Disc(15, -1.5f, 11, Color(0.3f, 0.6f, 0.3f, 0.6f))});
    }
    {   // Map4: a forest floor with two branches overhead.
        const Color soil{0.32f, 0.24f, 0.14f}, leaf{0.18f, 0.5f, 0.2f};
        std::vector<Piece> v{Ground(-17, 17, 0, soil), Plat(-9, 6.8f, 5, leaf), Plat(9, 6.8f, 5, leaf)};
        for (float x : {-14.0f, -3.0f, 3.5f, 14.0f}) Tree(v, x, 0, 7, Color(0.15f, 0.45f, 0.18f));
        add("Map4", v);
    }
    {   // Map5: two banks joined by a bridge of crates over the water. The crates rest on a
        // fixed plank, so that a fighter knocks them about without sinking through the bridge.
        const Color bank{0.55f, 0.45f, 0.3f}, wood{0.6f, 0.4f, 0.2f};
        add("Map5", {Ground(-17, -3, 0, bank), Ground(3, 17, 0, bank), Plat(0, -1, 5.8f, Color(0.45f, 0.3f, 0.15f), 0.4f),
                     Crate(-2, -1, 1, wood), Crate(-1, -1, 1, wood), Crate(0, -1, 1, wood), Crate(1, -1, 1, wood),
                     Crate(2, -1, 1, wood), Pit(-3, 3, -1.4f, kWater, 4)});
    }
    {   // Map6: a moonlit field with two floating slabs.
        const Color dark{0.2f, 0.25f, 0.4f};
        const Color slab{0.4f, 0.45f, 0.6f};
        add("Map6", {Ground(-16, 16, 0, dark), Disc(-12, 13, 3, Color(0.95f, 0.95f, 0.85f))},
            // One slab sweeps across the field, the other rises and sinks.
            {[slab](Transform* t) { BuildMovibleObject(t, {-8, 6.7f}, {4, 0.6f}, {12, 0}, 220, 60, slab); },
             [slab](Transform* t) { BuildMovibleObject(t, {5, 9.7f}, {4, 0.6f}, {0, -4}, 150, 80, slab); }});
    }
    {   // Map7: trampolines at both ends.
        const Color turf{0.45f, 0.7f, 0.35f}, pad{1, 0.3f, 0.5f};
        add("Map7", {Ground(-13, 13, 0, turf), Bounce(-15, -0.5f, 4, pad), Bounce(15, -0.5f, 4, pad),
                     Ground(-17, -13, -1.1f, turf, 6), Ground(13, 17, -1.1f, turf, 6)});
    }
    {   // Map8: a green valley sloping to a dip in the middle.
        const Color grass{0.25f, 0.55f, 0.25f};
        add("Map8", {Ground(-18, -8, 0, grass), Ground(-3.5f, -2, 0, grass), Ramp(-8, 0, -3.5f, -1.4f, grass),
                     Ground(-3.5f, 3.5f, -1.4f, grass), Ramp(3.5f, -1.4f, 8, 0, grass), Ground(8, 18, 0, grass),
                     Ground(2, 3.5f, 0, grass)});
    }
    {   // Map9: a small neon stage over the void, its sign lighting up as the round opens.
        const Color neon{0.55f, 0.25f, 0.85f};
        add("Map9", {Ground(-10, 10, 0, neon, 2), Deco(0, -1.2f, 20, 0.25f, Color(1, 0.5f, 1)),
                     Deco(-10, 3, 0.3f, 6, Color(1, 0.5f, 1, 0.6f)), Deco(10, 3, 0.3f, 6, Color(1, 0.5f, 1, 0.6f))},
            {[](Transform* t) { BuildNeonSign(t, {0, 9}, {9, 2.4f}, Color(1, 0.4f, 0.95f)); }});
    }
    {   // Map10: stairs up to a high middle.
        const Color stone{0.55f, 0.55f, 0.6f};
        add("Map10", {Ground(-17, -4.5f, 0, stone), Ground(4.5f, 17, 0, stone), Ground(-4.5f, -1.5f, 0.8f, stone),
                      Ground(1.5f, 4.5f, 0.8f, stone), Ground(-1.5f, 1.5f, 1.6f, stone)},
            {[](Transform* t) { BuildColideResetJump(t, {0, 4.4f}); }});
    }
    {   // Map11: a tower of crates between the fighters.
        const Color dirt{0.5f, 0.4f, 0.25f}, wood{0.65f, 0.45f, 0.22f};
        std::vector<Piece> v{Ground(-17, 17, 0, dirt)};
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 3 - row / 2; ++col) v.push_back(Crate(-1.1f + col * 1.1f + row * 0.2f, row * 1.1f, 1.05f, wood));
        add("Map11", v, {[](Transform* t) { BuildCreaterrain(t, -14, 14); }});
    }
    {   // Map12: basalt islands over lava.
        const Color basalt{0.25f, 0.15f, 0.18f};
        add("Map12", {Ground(-14, -3, 0, basalt, 3), Ground(3, 14, 0, basalt, 3), Plat(0, 1.5f, 3, basalt),
                      Pit(-24, 24, -3.5f, kLava, 6)},
            // Heat shimmering over the lava.
            {[](Transform* t) { BuildWaveModulation(t, {-8, -3.1f}, 14, 1.4f, Color(1, 0.9f, 0.35f, 0.75f)); },
             [](Transform* t) { BuildWaveModulation(t, {9, -3.1f}, 11, 1.2f, Color(1, 0.75f, 0.25f, 0.7f)); }});
    }
    {   // Map13: a narrow pit splits the field.
        const Color grass{0.3f, 0.6f, 0.35f};
        add("Map13", {Ground(-17, -1.2f, 0, grass), Ground(1.2f, 17, 0, grass), Pit(-1.2f, 1.2f, -2, kSpike, 3)});
    }
    {   // Map14: a box arena whose ceiling has been lifted.
        const Color brick{0.55f, 0.3f, 0.25f};
        add("Map14", {Ground(-14, 14, 0, brick), Wall(-14.4f, 0, 12, brick), Wall(14.4f, 0, 12, brick),
                      Plat(0, 12.6f, 29.6f, brick)});
    }
    {   // Map15: a grey factory floor under a gantry, a time bomb ticking in the middle.
        const Color steel{0.45f, 0.47f, 0.5f};
        add("Map15", {Ground(-17, 17, 0, steel), Plat(0, 7.5f, 10, Color(0.6f, 0.55f, 0.3f), 0.4f),
                      Deco(-5, 3.6f, 0.3f, 7.5f, Color(0.35f, 0.35f, 0.38f)), Deco(5, 3.6f, 0.3f, 7.5f, Color(0.35f, 0.35f, 0.38f)),
                      Crate(-13, 0, 1.4f, Color(0.7f, 0.5f, 0.2f)), Crate(13, 0, 1.4f, Color(0.7f, 0.5f, 0.2f)),
                      Bomb(0, 0)});
    }
    {   // Map16: three pillars of different heights.
        const Color sand{0.75f, 0.65f, 0.45f};
        add("Map16", {Ground(-17, 17, 0, sand), Ground(-1, 1, 0.9f, sand, 0.9f), Ground(-12.5f, -10.5f, 1.2f, sand, 1.2f),
                      Ground(10.5f, 12.5f, 1.6f, sand, 1.6f)});
    }
    {   // Map17: spikes wait at both ends.
        const Color turf{0.4f, 0.55f, 0.3f};
        add("Map17", {Ground(-12, 12, 0, turf), Ground(-17, -12, -1.3f, turf, 6), Ground(12, 17, -1.3f, turf, 6),
                      Pit(-17, -12, -0.4f, kSpike, 0.9f), Pit(12, 17, -0.4f, kSpike, 0.9f)});
    }
    {   // Map18: ruins of an old temple.
        const Color stone{0.55f, 0.45f, 0.45f};
        add("Map18", {Ground(-16, 16, 0, stone), Ground(-16, -12, 0.7f, stone, 0.7f), Deco(-9, 2.5f, 1, 5, Color(0.45f, 0.35f, 0.35f)),
                      Deco(9, 1.6f, 1, 3.2f, Color(0.45f, 0.35f, 0.35f)), Deco(9.8f, 0.3f, 1.6f, 0.6f, Color(0.45f, 0.35f, 0.35f), 20),
                      Plat(0, 7, 3.5f, stone)});
    }
    {   // Map19: a frozen lake, slippery underfoot.
        const Color snow{0.9f, 0.92f, 0.98f}, ice{0.65f, 0.85f, 0.95f};
        add("Map19", {Ground(-17, -9, 0, snow), Ice(-9, 9, 0, ice), Ground(9, 17, 0, snow),
                      Disc(-14, 0.5f, 2, snow), Disc(14, 0.4f, 1.6f, snow)});
    }
    {   // Map20: a canyon floor between two cliffs.
        const Color red{0.6f, 0.3f, 0.22f};
        add("Map20", {Ground(-9, 9, 0, red), Ground(-17, -9, 4, red, 12), Ground(9, 17, 4, red, 12),
                      Plat(-11, 7.5f, 3, red), Plat(11, 7.5f, 3, red)});
    }
    {   // Map21: a bouncing stage above a low floor, bumpers hanging over it.
        const Color grey{0.5f, 0.5f, 0.55f};
        add("Map21", {Ground(-16, 16, 0, grey), Bounce(0, 0.6f, 4, Color(0.3f, 0.9f, 0.6f)), Plat(-10, 7, 3, grey),
                      Plat(10, 7, 3, grey)},
            {[](Transform* t) {
                for (Vec2 at : {Vec2{-3.4f, 7.2f}, Vec2{3.4f, 7.2f}, Vec2{0, 11.5f}}) BuildBlockrepul(t, at, 1.7f);
            }});
    }
    {   // Map22: the health-bar arena, a long walled field with a time bomb in the middle.
        const Color green{0.2f, 0.55f, 0.35f};
        add("Map22", {Ground(-20, 20, 0, green), Wall(-20.4f, 0, 6, Color(0.3f, 0.3f, 0.35f)),
                      Wall(20.4f, 0, 6, Color(0.3f, 0.3f, 0.35f)), Plat(0, 7.5f, 6, green), Bomb(0, 0)});
    }
    {   // Map23: three tiers.
        const Color moss{0.3f, 0.55f, 0.5f};
        add("Map23", {Ground(-17, 17, 0, moss), Plat(-9, 6.8f, 6, moss), Plat(9, 6.8f, 6, moss), Plat(0, 11, 6, moss)});
    }
    {   // Map24: slabs floating over nothing.
        const Color slab{0.55f, 0.5f, 0.8f};
        add("Map24", {Plat(-6, 0, 4, slab, 1), Plat(6, 0, 4, slab, 1), Plat(0, 1, 3, slab, 1), Plat(-12, 1.5f, 3, slab, 1),
                      Plat(12, 1.5f, 3, slab, 1), Plat(-3.5f, 7.5f, 2.5f, slab, 0.6f), Plat(3.5f, 7.5f, 2.5f, slab, 0.6f)});
    }
    {   // Map25: a station under a long roof; trains run along the roof and behind the platform.
        const Color rock{0.45f, 0.25f, 0.55f};
        add("Map25", {Ground(-17, 17, 0, rock), Plat(0, 7.5f, 14, rock, 1.5f), Deco(0, 3, 12, 4, Color(0.2f, 0.1f, 0.25f, 0.5f)),
                      Deco(0, 0.1f, 34, 0.2f, Color(1, 0.85f, 0.2f))},
            {[](Transform* t) { BuildGareManager(t, 7.5f, 0.4f, {4.5f, 3.6f}); }});
    }
    {   // Map26: a meadow with a spring in the middle.
        const Color grass{0.35f, 0.7f, 0.25f};
        std::vector<Piece> v{Ground(-18, 18, 0, grass), Bounce(0, 0.6f, 2.5f, Color(1, 0.8f, 0.2f))};
        Tree(v, -15, 0, 6, Color(0.25f, 0.6f, 0.2f));
        Tree(v, 15.5f, 0, 5, Color(0.25f, 0.6f, 0.2f));
        // A windmill's sails turn over the spring: a fighter sprung high meets them.
        v.push_back(Deco(0, 4.2f, 0.7f, 8.4f, Color(0.55f, 0.4f, 0.28f)));
        add("Map26", v, {[](Transform* t) { BuildRoundGo(t, {0, 9}, 4, 3.6f, 1.5f, Color(0.92f, 0.9f, 0.85f)); }});
    }
    {   // Map27: two towers at the field's ends.
        const Color stone{0.6f, 0.6f, 0.65f};
        add("Map27", {Ground(-17, 17, 0, stone), Ground(-16, -12, 6, stone, 6), Ground(12, 16, 6, stone, 6),
                      Deco(-14, 6.6f, 4.4f, 0.6f, Color(0.5f, 0.5f, 0.55f)), Deco(14, 6.6f, 4.4f, 0.6f, Color(0.5f, 0.5f, 0.55f))});
    }
    {   // Map28: islands high in the sky, with no walls around: two wide ones where the fighters
        // start, a low cloud between them to cross on, and a small one overhead.
        const Color cloud{0.92f, 0.95f, 1};
        add("Map28", {Plat(-6.5f, 0, 8, cloud, 1.2f), Plat(6.5f, 0, 8, cloud, 1.2f), Plat(0, -0.3f, 3, cloud, 0.8f),
                      Plat(0, 7.5f, 3, cloud, 0.8f), Disc(-10.5f, -0.6f, 1.8f, cloud), Disc(10.5f, -0.6f, 1.8f, cloud)});
    }
    {   // Map29: a narrow ridge, no walls.
        const Color ridge{0.45f, 0.3f, 0.35f};
        add("Map29", {Ground(-9, 9, 0, ridge, 10), Ramp(-13, -2.5f, -9, 0, ridge), Ramp(9, 0, 13, -2.5f, ridge)});
    }
    {   // Map30: an arch over the middle.
        const Color sandstone{0.8f, 0.6f, 0.4f};
        add("Map30", {Ground(-17, 17, 0, sandstone), Deco(-3.25f, 3.5f, 1.5f, 7, Color(0.7f, 0.5f, 0.32f)),
                      Deco(3.25f, 3.5f, 1.5f, 7, Color(0.7f, 0.5f, 0.32f)), Plat(0, 8, 8.5f, sandstone, 1)});
    }
    {   // Map31: two pits of lava.
        const Color dark{0.3f, 0.22f, 0.2f};
        add("Map31", {Ground(-17, -10, 0, dark), Ground(-8, 8, 0, dark), Ground(10, 17, 0, dark),
                      Pit(-10, -8, -1, kLava, 3), Pit(8, 10, -1, kLava, 3)});
    }
    return m;
}
}  // namespace

const std::vector<MapLayout>& Layouts() {
    static const std::vector<MapLayout> layouts = MakeLayouts();
    return layouts;
}

}  // namespace sk::duel::maps
