/*
 * Fades a sprite by moving its alpha a fixed amount each physics step, up while Transition is set
 * and down otherwise. The neon sign uses the one-time form on its halo and bars, over a board that
 * doesn't fade.
 */
#include "duel/maps/props/transition_in_scene.h"

#include <algorithm>

#include "duel/weapons/fighter_gear.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"

namespace sk::duel {

// Replaces the value OnEnable has set before it: a one-time fade goes on brightening, while a
// flash stays dark until it is enabled again.
void transitionInScene::Start() { Transition = OneTime; }

void transitionInScene::OnEnable() { Transition = true; }

void transitionInScene::FixedUpdate() {
    if (Transition) {
        Transparent = std::min(Transparent + SpeedTrans, 1.0f);
        // A flash turns back when its next step would pass kTurn: at a speed of 0.04 it climbs to
        // 0.88, and since 0.92 is over 0.9 it then dims.
        if (!OneTime && Transparent + SpeedTrans > kTurn) Transition = false;
    } else {
        Transparent = std::max(Transparent - SpeedTrans, 0.0f);
    }
    if (auto* sprite = gameObject()->GetComponent<SpriteRenderer>()) sprite->color.a = Transparent;
}

namespace maps {

GameObject* BuildNeonSign(Transform* map, Vec2 center, Vec2 size, Color color) {
    // The dark board stays; what glows on it fades in.
    GameObject* board = SpriteObject("enseigne", map, center, Sprite::RoundedBox(0.2f), size, Color(0.08f, 0.03f, 0.12f, 0.85f),
                                     -15);
    auto glow = [&](const char* name, Vec2 at, std::shared_ptr<Sprite> art, Vec2 s, float speed) {
        Color c = color;
        c.a = 0;
        GameObject* g = SpriteObject(name, &board->transform(), at, std::move(art), s, c, -14);
        auto* fade = g->AddComponent<transitionInScene>();
        // Has to be set before Start, which copies it into Transition.
        fade->OneTime = true;
        fade->SpeedTrans = speed;
    };
    glow("halo", {0, 0}, Sprite::Ring(0.08f), size * 1.08f, 0.01f);
    // The bars sit at -0.28, 0 and 0.28 of the width and light up from left to right, in about 67,
    // 40 and 29 steps, so the right one is full first.
    for (int i = 0; i < 3; ++i)
        glow("neon", {(static_cast<float>(i) - 1) * size.x * 0.28f, 0}, Sprite::Capsule(3), {size.x * 0.22f, size.y * 0.22f},
             0.015f + 0.01f * static_cast<float>(i));
    return board;
}

}  // namespace maps
}  // namespace sk::duel
