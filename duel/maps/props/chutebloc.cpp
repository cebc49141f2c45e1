#include "duel/maps/props/chutebloc.h"

#include "duel/duel_layers.h"
#include "duel/weapons/fighter_gear.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite.h"
#include "platform/scene/game_object.h"

namespace sk::duel {

void chutebloc::OnCollisionEnter2D(const Collision2D&) {
    if (touched_) return;
    touched_ = true;
    time = kFullScale;
}

void chutebloc::FixedUpdate() {
    if (!touched_) return;
    transform().SetLocalScale({time, time});
    time -= kShrink;
    if (time < kGone) gameObject()->SetActive(false);
}

namespace maps {

GameObject* BuildChutebloc(Transform* map, Vec2 center, Vec2 size, Color color) {
    // Built at unit size and shown at full scale, so that shrinking is the scale counting down.
    const Vec2 unit = size / chutebloc::kFullScale;
    GameObject* g = SpriteObject("chutebloc", map, center, Sprite::RoundedBox(0.12f), unit, color, 0);
    g->tag = "sol";
    g->SetLayer(layers::kGround);
    g->transform().SetLocalScale({chutebloc::kFullScale, chutebloc::kFullScale});
    g->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = unit, .friction = 0.9f});
    // Cracks across the face tell it from the solid ground.
    const Color crack = Color::Lerp(color, Color::Black(), 0.55f);
    SpriteObject("fissure", &g->transform(), {-unit.x * 0.12f, 0}, Sprite::Box(), {unit.x * 0.05f, unit.y * 0.8f}, crack, 1)
        ->transform().SetLocalRotation(25);
    SpriteObject("fissure", &g->transform(), {unit.x * 0.2f, unit.y * 0.1f}, Sprite::Box(), {unit.x * 0.04f, unit.y * 0.6f},
                 crack, 1)
        ->transform().SetLocalRotation(-35);
    g->AddComponent<chutebloc>();
    return g;
}

}  // namespace maps
}  // namespace sk::duel
