/*
 * Builds each currency's picture from a few flat shapes laid over one another, picked by comparing
 * the profile key in one if-chain. Offsets and sizes are fractions of `s`, so one recipe serves
 * small and large icons alike. Circles, boxes and capsules get their extent from the size argument
 * of Shape, while polygons have `s` worked into their points and pass a zero size. Nothing is kept
 * between calls: a call with a known key adds new child objects under the parent.
 */
#include "arena/content/currency_icons.h"

#include <array>
#include <cmath>

#include "arena/content/scene_art.h"
#include "platform/core/color.h"
#include "platform/render/sprite.h"

namespace sk::arena::art {
namespace {
std::shared_ptr<Sprite> Poly(std::initializer_list<Vec2> pts) { return Sprite::Polygon(pts); }
}  // namespace

// Walks ten points counter-clockwise in 36-degree steps from straight up, even ones on the outer
// radius and odd ones on the inner. Star(0.36, 0.15) starts at (0, 0.36) and goes on to about
// (-0.09, 0.12). `inner` must stay below `outer`, or tips and notches change places.
std::shared_ptr<Sprite> Star(float outer, float inner) {
    std::array<Vec2, 10> pts;
    for (int i = 0; i < 10; ++i) {
        float a = (90 + 36 * static_cast<float>(i)) * kDeg2Rad;
        float r = i % 2 == 0 ? outer : inner;
        pts[static_cast<size_t>(i)] = {std::cos(a) * r, std::sin(a) * r};
    }
    return Sprite::Polygon(pts);
}

// Does not clear what an earlier call drew: to change an icon in place, remove its old children
// first.
void CurrencyIcon(const std::string& key, Transform* parent, Vec2 at, float s, int order) {
    // Backing of the coin and the runes, a full `s` wide at the lowest order, so that their marks
    // go on top from `order` + 1.
    auto disc = [&](Color c) { Shape("disc", parent, at, Sprite::Circle(), c, {s, s}, order); };
    const Color gold = Color::Bytes(255, 206, 60);
    if (key == "gold") {
        disc(Color::Bytes(220, 160, 30));
        // At 0.78 of the width the face leaves a darker rim of 0.11 * s all round.
        Shape("face", parent, at, Sprite::Circle(), gold, {0.78f * s, 0.78f * s}, order + 1);
        Shape("mark", parent, at, Sprite::RoundedBox(0.3f), Color::Bytes(220, 160, 30), {0.16f * s, 0.46f * s}, order + 2);
    } else if (key == "gem") {
        Shape("gem", parent, at, Poly({{-0.45f * s, 0.12f * s}, {-0.25f * s, 0.4f * s}, {0.25f * s, 0.4f * s}, {0.45f * s, 0.12f * s}, {0, -0.45f * s}}),
              Color::Bytes(60, 220, 120), {0, 0}, order);
        // Hangs down from its own origin, so it covers 0.18 * s to -0.02 * s and stays inside the
        // gem.
        Shape("shine", parent, at + Vec2{-0.1f * s, 0.18f * s}, Poly({{-0.12f * s, 0}, {0.12f * s, 0}, {0, -0.2f * s}}),
              Color(1, 1, 1, 0.6f), {0, 0}, order + 1);
    } else if (key == "diamond") {
        Shape("diamond", parent, at, Poly({{-0.45f * s, 0.15f * s}, {-0.22f * s, 0.4f * s}, {0.22f * s, 0.4f * s}, {0.45f * s, 0.15f * s}, {0, -0.48f * s}}),
              Color::Bytes(190, 240, 255), {0, 0}, order);
        // Lies at the height of the outline's two widest points, 0.15 * s, and is exactly as wide
        // as the gap between them, 0.9 * s. Move those points and this bar has to follow.
        Shape("facet", parent, at + Vec2{0, 0.15f * s}, Sprite::Box(), Color::Bytes(120, 200, 240), {0.9f * s, 0.05f * s}, order + 1);
    } else if (key == "fireRune") {
        disc(Color::Bytes(200, 50, 40));
        // Circle and triangle share one colour and one order, so they read as a single flame: the
        // triangle's base cuts the circle just above its centre, where both are about equally
        // wide.
        Shape("flame", parent, at + Vec2{0, -0.12f * s}, Sprite::Circle(), Color::Bytes(255, 150, 40), {0.4f * s, 0.4f * s}, order + 1);
        Shape("tongue", parent, at + Vec2{0, -0.02f * s}, Poly({{-0.19f * s, 0}, {0.19f * s, 0}, {0.02f * s, 0.4f * s}}),
              Color::Bytes(255, 150, 40), {0, 0}, order + 1);
    } else if (key == "starRune") {
        disc(Color::Bytes(120, 70, 200));
        Shape("star", parent, at, Star(0.36f * s, 0.15f * s), gold, {0, 0}, order + 1);
    } else if (key == "sunRune") {
        disc(Color::Bytes(240, 130, 30));
        // The inner radius is close to the outer, which gives short, broad rays rather than a
        // star; the core then covers the middle.
        Shape("rays", parent, at, Star(0.42f * s, 0.28f * s), Color::Bytes(255, 220, 100), {0, 0}, order + 1);
        Shape("core", parent, at, Sprite::Circle(), Color::Bytes(255, 240, 170), {0.36f * s, 0.36f * s}, order + 2);
    } else if (key == "lightningRune") {
        disc(Color::Bytes(50, 110, 220));
        Shape("bolt", parent, at, Poly({{0.05f * s, 0.42f * s}, {-0.22f * s, -0.04f * s}, {0, -0.04f * s}, {-0.08f * s, -0.42f * s},
                                        {0.22f * s, 0.06f * s}, {0.02f * s, 0.06f * s}}),
              Color::Bytes(255, 236, 80), {0, 0}, order + 1);
    } else if (key == "waterRune") {
        disc(Color::Bytes(20, 150, 160));
        // Built like the flame, a round bottom with a triangle set into it, but with the tip
        // centred.
        Shape("drop", parent, at + Vec2{0, -0.08f * s}, Sprite::Circle(), Color::Bytes(150, 230, 255), {0.42f * s, 0.42f * s}, order + 1);
        Shape("dropTip", parent, at + Vec2{0, 0.02f * s}, Poly({{-0.2f * s, 0}, {0.2f * s, 0}, {0, 0.36f * s}}),
              Color::Bytes(150, 230, 255), {0, 0}, order + 1);
    } else if (key == "scrollUpgrade") {
        Shape("sheet", parent, at, Sprite::Box(), Color::Bytes(240, 222, 180), {0.64f * s, 0.7f * s}, order);
        // The rolls reach from 0.28 * s to 0.48 * s on either side and so hide the sheet's ends at
        // 0.35 * s. The capsule's 4.5 is its width over its height, 0.9 / 0.2; keep the two in
        // step when resizing.
        for (float dy : {-0.38f, 0.38f})
            Shape("roll", parent, at + Vec2{0, dy * s}, Sprite::Capsule(4.5f), Color::Bytes(196, 150, 90), {0.9f * s, 0.2f * s}, order + 1);
        for (float dy : {-0.12f, 0.06f, 0.22f})
            Shape("line", parent, at + Vec2{0, dy * s - 0.04f * s}, Sprite::Box(), Color::Bytes(150, 110, 70), {0.42f * s, 0.05f * s}, order + 1);
    } else if (key == "wood") {
        Shape("log", parent, at, Sprite::Capsule(2.4f), Color::Bytes(150, 96, 50), {0.96f * s, 0.4f * s}, order);
        // The cut face ends flush with the log: 0.3 + 0.18 = 0.48, half of the log's 0.96.
        Shape("end", parent, at + Vec2{0.3f * s, 0}, Sprite::Circle(), Color::Bytes(214, 170, 110), {0.36f * s, 0.36f * s}, order + 1);
        Shape("log2", parent, at + Vec2{-0.1f * s, 0.32f * s}, Sprite::Capsule(2.4f), Color::Bytes(130, 82, 42), {0.8f * s, 0.34f * s}, order - 1);
    } else if (key == "rock") {
        Shape("rock", parent, at, Poly({{-0.45f * s, -0.3f * s}, {-0.32f * s, 0.18f * s}, {-0.05f * s, 0.38f * s}, {0.32f * s, 0.25f * s},
                                        {0.46f * s, -0.18f * s}, {0.2f * s, -0.36f * s}}),
              Color::Bytes(150, 150, 158), {0, 0}, order);
        Shape("crack", parent, at + Vec2{0.05f * s, 0.05f * s}, Sprite::Box(), Color::Bytes(110, 110, 118), {0.05f * s, 0.4f * s}, order + 1);
    } else if (key == "iron") {
        Shape("ingot", parent, at, Poly({{-0.46f * s, -0.25f * s}, {0.46f * s, -0.25f * s}, {0.3f * s, 0.2f * s}, {-0.3f * s, 0.2f * s}}),
              Color::Bytes(176, 186, 200), {0, 0}, order);
        Shape("top", parent, at + Vec2{0, 0.12f * s}, Sprite::Box(), Color::Bytes(220, 228, 238), {0.56f * s, 0.08f * s}, order + 1);
    } else if (key == "powder") {
        Shape("sack", parent, at + Vec2{0, -0.08f * s}, Sprite::Circle(), Color::Bytes(90, 80, 74), {0.78f * s, 0.7f * s}, order);
        // Starts at 0.19 * s, below the sack's top at 0.27 * s, so no gap shows between them.
        Shape("neck", parent, at + Vec2{0, 0.3f * s}, Sprite::RoundedBox(0.3f), Color::Bytes(70, 62, 58), {0.3f * s, 0.22f * s}, order + 1);
        Shape("spark", parent, at + Vec2{0.18f * s, 0.42f * s}, Star(0.14f * s, 0.06f * s), Color::Bytes(255, 210, 80), {0, 0}, order + 2);
    } else if (key == "lava") {
        Shape("blob", parent, at, Sprite::Circle(), Color::Bytes(220, 60, 20), {0.9f * s, 0.8f * s}, order);
        Shape("hot", parent, at + Vec2{-0.08f * s, 0.08f * s}, Sprite::SoftCircle(0.3f), Color::Bytes(255, 200, 60), {0.5f * s, 0.46f * s}, order + 1);
    }
}

}  // namespace sk::arena::art
