/*
 * Builds a cross of blades around a hub and turns it at a fixed number of degrees per physics step
 * once a wait has passed. The blades are children of one root that carries the kinematic body and
 * the roundGo component, so turning the root turns them all. The builder stores the speed on the
 * component and Start may flip its sign, so the speed has to be in place before Start runs.
 */
#include "duel/maps/props/round_go.h"

#include "duel/duel_layers.h"
#include "duel/weapons/fighter_gear.h"
#include "platform/core/random.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite.h"
#include "platform/scene/game_object.h"

namespace sk::duel {

void roundGo::Start() {
    // Only the sign of the draw counts: a positive one reverses the given speed, while zero or a
    // negative one keeps it.
    sens = Random::RangeInt(-5, 5);
    if (sens > 0) turnSpeed = -turnSpeed;
}

void roundGo::FixedUpdate() {
    // The first 150 steps only count up, and the step after them is the first to turn.
    if (time < kWait) {
        ++time;
        return;
    }
    // Turned through its body, so that what it sweeps is pushed rather than passed through.
    const float to = transform().rotation() + turnSpeed;
    if (auto* rb = gameObject()->GetComponent<Rigidbody2D>()) {
        rb->MoveRotation(to);
    } else {
        transform().SetRotation(to);
    }
}

namespace maps {

GameObject* BuildRoundGo(Transform* map, Vec2 center, int arms, float length, float turnSpeed, Color color) {
    GameObject* g = GameObject::Create("roundGo", map);
    g->transform().SetLocalPosition(center);
    g->tag = "rebond";
    g->SetLayer(layers::kGround);
    g->AddComponent<Rigidbody2D>(Rigidbody2DDef{.isKinematic = true});
    constexpr float kThick = 0.45f;
    for (int i = 0; i < arms; ++i) {
        // Each blade reaches out from the hub along its own x.
        GameObject* blade = GameObject::Create("pale", &g->transform());
        blade->tag = "rebond";
        blade->SetLayer(layers::kGround);
        // Spreads the blades evenly over the circle: 4 arms stand at 0, 90, 180 and 270 degrees.
        // With 0 arms the loop body never runs, so nothing is divided by zero.
        blade->transform().SetLocalRotation(360.0f * static_cast<float>(i) / static_cast<float>(arms));
        // The offset of half the length makes the box run from the hub's centre out to `length`,
        // not straddle the hub.
        blade->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {length, kThick}, .offset = {length / 2, 0}, .friction = 0.3f});
        SpriteObject("lame", &blade->transform(), {length / 2, 0}, Sprite::RoundedBox(0.45f), {length, kThick}, color, 2);
        SpriteObject("bout", &blade->transform(), {length - kThick / 2, 0}, Sprite::Circle(), {kThick * 1.5f, kThick * 1.5f},
                     Color(1, 0.85f, 0.2f), 3);
    }
    // The hub over the blades.
    SpriteObject("moyeu", &g->transform(), {}, Sprite::Circle(), {1.1f, 1.1f}, Color(0.25f, 0.25f, 0.3f), 4);
    SpriteObject("axe", &g->transform(), {}, Sprite::Circle(), {0.45f, 0.45f}, Color(0.8f, 0.8f, 0.85f), 5);
    g->AddComponent<roundGo>()->turnSpeed = turnSpeed;
    return g;
}

}  // namespace maps
}  // namespace sk::duel
