/*
 * Builds a round bumper whose face flashes green when struck and then fades. The bounce itself
 * comes from the collider; the component only handles the light, raised by a collision and lowered
 * on physics steps.
 */
#include "duel/maps/props/blockrepul.h"

#include "duel/duel_layers.h"
#include "duel/weapons/fighter_gear.h"
#include "platform/physics/circle_collider.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"

namespace sk::duel {

void blockrepul::OnCollisionEnter2D(const Collision2D&) {
    colorIntensity = 1;
    Show();
}

void blockrepul::FixedUpdate() {
    // At rest this returns at once, so the colour is written only during a fade. The last step may
    // end slightly under kRest.
    if (colorIntensity <= kRest) return;
    colorIntensity -= kFade;
    Show();
}

void blockrepul::Show() {
    if (SpriteRenderer* face = Bloc.get()) face->color = Color(0, colorIntensity, 0, 1);
}

namespace maps {

GameObject* BuildBlockrepul(Transform* map, Vec2 center, float d) {
    GameObject* g = SpriteObject("blockrepul", map, center, Sprite::Circle(), {d, d}, Color(0.85f, 0.85f, 0.9f), 0);
    g->tag = "rebond";
    g->SetLayer(layers::kGround);
    // The radius matches the drawn disc: a d of 1.7 gives 0.85.
    g->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = d / 2, .friction = 0.2f, .bounciness = 1});
    // A steel rim around a face that rests almost black and lights up green when struck.
    GameObject* face = SpriteObject("face", &g->transform(), {0, 0}, Sprite::Circle(), {d * 0.78f, d * 0.78f},
                                    Color(0, blockrepul::kRest, 0, 1), 1);
    SpriteObject("reflet", &g->transform(), {-d * 0.15f, d * 0.18f}, Sprite::SoftCircle(0.3f), {d * 0.3f, d * 0.22f},
                 Color(1, 1, 1, 0.45f), 2);
    auto* bumper = g->AddComponent<blockrepul>();
    bumper->Bloc = face->GetComponent<SpriteRenderer>();
    // Starting at rest keeps the bumper from fading before its first hit.
    bumper->colorIntensity = blockrepul::kRest;
    return g;
}

}  // namespace maps
}  // namespace sk::duel
