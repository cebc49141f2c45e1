/*
 * Gives a one-time size boost and builds the pickup that grants it. The builder sets up a trigger
 * circle with its artwork and attaches the component. On contact, the handler filters by layer,
 * spends the pickup, and then scales the rigid bodies found under the touching object's parent.
 */
#include "duel/maps/props/colide_reset_jump.h"

#include "duel/duel_layers.h"
#include "duel/weapons/fighter_gear.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite.h"
#include "platform/scene/game_object.h"

namespace sk::duel {

void ColideResetJump::OnTriggerEnter2D(Collider2D* other) {
    GameObject* g = other ? other->gameObject() : nullptr;
    if (!g || !mutation) return;
    if (g->layer() != layers::kLeftWeapon && g->layer() != layers::kRightBody) return;
    // An object without a parent leaves the power-up unspent, since this return comes before
    // `mutation` is cleared.
    Transform* parent = g->transform().parent();
    if (!parent) return;
    mutation = false;
    gameObject()->SetActive(false);
    Stickman = parent->gameObject();
    parent->gameObject()->ForEachComponentInChildren<Rigidbody2D>(true, [](Rigidbody2D* rb) {
        Transform& t = rb->transform();
        t.SetLocalScale({t.localScale().x * kGrowth, t.localScale().y * kGrowth});
    });
}

namespace maps {

GameObject* BuildColideResetJump(Transform* map, Vec2 center) {
    constexpr float kRadius = 0.7f;
    // The glow is 3.2 * 0.7 = 2.24 wide and the orb 1.4, so the glow reaches 0.42 past the trigger
    // circle, which matches the orb.
    GameObject* g = SpriteObject("ColideResetJump", map, center, Sprite::SoftCircle(0.4f), {3.2f * kRadius, 3.2f * kRadius},
                                 Color(0.3f, 1, 0.4f, 0.55f), 20);
    g->SetLayer(layers::kProp);
    g->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = kRadius, .isTrigger = true});
    // A green orb with a white arrow pointing up: bigger.
    SpriteObject("orbe", &g->transform(), {}, Sprite::Circle(), {2 * kRadius, 2 * kRadius}, Color(0.15f, 0.7f, 0.25f), 21);
    SpriteObject("fleche", &g->transform(), {0, 0.12f},
                 Sprite::Polygon({{-0.45f, -0.05f}, {0, 0.5f}, {0.45f, -0.05f}, {0.17f, -0.05f}, {0.17f, -0.5f}, {-0.17f, -0.5f},
                                  {-0.17f, -0.05f}}),
                 {}, Color::White(), 22);
    g->AddComponent<ColideResetJump>();
    return g;
}

}  // namespace maps
}  // namespace sk::duel
