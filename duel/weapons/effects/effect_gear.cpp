/*
 * Builds an electric wave: a glowing disc with a trigger circle, two jagged rings and the
 * component that shocks whoever it touches. ElectricWave wires all of it on one object, with the
 * rings as children, and leaves it inactive; once it is shown, DestroyerManager hides it again
 * after the given number of steps.
 */
#include "duel/weapons/effects/effect_gear.h"

#include <vector>

#include "duel/weapons/fighter_gear.h"
#include "duel/weapons/effects/destroyer_manager.h"
#include "duel/duel_layers.h"
#include "duel/duel_sounds.h"
#include "duel/weapons/effects/body_effects.h"
#include "duel/weapons/ready_indicator.h"
#include "duel/weapons/weapon_aim.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"

namespace sk::duel {
namespace {

constexpr int kWaveOrder = 42;

// A closed zigzag between `outer` and 0.7 × `outer` around the object's origin.
void Jagged(GameObject* wave, const char* name, float outer, float width, Color c) {
    GameObject* g = GameObject::Create(name, &wave->transform());
    auto* line = g->AddComponent<LineRenderer>();
    // Local coordinates make the zigzag follow the wave as it moves.
    line->useWorldSpace = false;
    line->loop = true;
    line->SetWidth(width);
    line->SetColor(c);
    line->sortingOrder = kWaveOrder + 1;
    constexpr int kTeeth = 14;
    std::vector<Vec2> points;
    for (int i = 0; i < 2 * kTeeth; ++i) {
        const float r = i % 2 ? outer * 0.7f : outer;
        // 28 points, 180 / 14 = 12.9 degrees apart, go once round; `loop` joins the last to the
        // first.
        points.push_back(Vec2::Rotate({r, 0}, 180.0f * static_cast<float>(i) / kTeeth));
    }
    line->SetPositions(points);
}

}  // namespace

electricity* ElectricWave(Transform* parent, bool right, float radius, int steps) {
    GameObject* g = SpriteObject("Electricite", parent, {0, 0}, Sprite::SoftCircle(0.3f), Vec2{2, 2} * radius,
                                 Color(0.55f, 0.85f, 1, 0.45f), kWaveOrder);
    g->SetLayer(right ? layers::kRightWeapon : layers::kLeftWeapon);
    g->AddComponent<Rigidbody2D>(Rigidbody2DDef{.gravityScale = 0, .isKinematic = true});
    // Must be a trigger, as electricity answers only OnTriggerEnter2D; the radius matches the
    // outer zigzag.
    g->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = radius, .isTrigger = true});
    Jagged(g, "eclair", radius, 0.09f, Color(0.9f, 0.97f, 1));
    Jagged(g, "eclair interieur", radius * 0.55f, 0.06f, weapons::SideColor(!right));
    g->AddComponent<DestroyerManager>()->timeToDesactive = steps;
    auto* shock = g->AddComponent<electricity>();
    // Without a source the shock would still act, but silently.
    shock->source = weapons::SoundEffectSource();
    shock->PowerAbility1 = sounds::Block();
    g->SetActive(false);
    return shock;
}

}  // namespace sk::duel
