#include "duel/maps/props/meteore_apparition.h"

#include "duel/duel_layers.h"
#include "duel/maps/props/createrrain.h"
#include "duel/maps/props/time_bomb_prop.h"
#include "duel/weapons/effects/destroyer_manager.h"
#include "duel/weapons/fighter_gear.h"
#include "duel/weapons/pool.h"
#include "platform/core/random.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite.h"
#include "platform/scene/game_object.h"

namespace sk::duel {

const MessageTable MeteoreApparition::kMessages{{"Fire", &MeteoreApparition::Fire}};

MeteoreApparition* MeteoreApparition::OnMap() {
    GameObject* g = GameObject::FindIncludingInactive(kObjectName);
    return g ? g->GetComponent<MeteoreApparition>() : nullptr;
}

void MeteoreApparition::Start() { InvokeRepeating("Fire", fireTime, fireTime); }

void MeteoreApparition::Fire() {
    if (!Enable) return;
    // The meteors are made the first time a shower is called: every map has a spawner, and a
    // round that never calls one builds none.
    if (blocs.empty()) blocs = SpawnInactiveCopies(bloc, pooledAmount);
    GameObject* m = weapons::FirstInactive(blocs);
    if (!m) return;
    const float x = transform().position().x + Random::RangeFloat(MinPosition, MaxPosition);
    m->transform().SetPositionAndRotation({x, kDropHeight}, transform().rotation());
    m->SetActive(true);
}

void MeteoreChute::OnEnable() {
    if (auto* rb = gameObject()->GetComponent<Rigidbody2D>()) rb->SetVelocity({0, -kFallSpeed});
    for (Collider2D* c : gameObject()->GetComponents<Collider2D>()) c->SetIsTrigger(true);
}

void MeteoreChute::FixedUpdate() {
    if (transform().position().y > solidBelow) return;
    for (Collider2D* c : gameObject()->GetComponents<Collider2D>())
        if (c->isTrigger()) c->SetIsTrigger(false);
}

namespace maps {

GameObject* BuildMeteore() {
    constexpr float kRadius = 0.75f, kDamage = 0.12f, kPush = 1.2f;
    constexpr int kLifeSteps = 400;
    GameObject* g = SpriteObject("Meteore", nullptr, {}, Sprite::SoftCircle(0.35f), {4 * kRadius, 4 * kRadius},
                                 Color(1, 0.45f, 0.1f, 0.7f), 30);
    g->SetLayer(layers::kProp);
    // Upright, so that its trail stays above it.
    g->AddComponent<Rigidbody2D>(Rigidbody2DDef{
        .mass = 4, .gravityScale = 2, .constraints = RigidbodyConstraints2D::FreezeRotation, .continuous = true});
    g->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = kRadius, .friction = 0.6f, .bounciness = 0.2f});
    // A dark rock inside its fire, a hot core and a trail above it.
    SpriteObject("roche", &g->transform(), {}, Sprite::Circle(), {2 * kRadius, 2 * kRadius}, Color(0.35f, 0.15f, 0.1f), 31);
    SpriteObject("braise", &g->transform(), {0.15f, -0.1f}, Sprite::Circle(), {kRadius, kRadius}, Color(1, 0.75f, 0.2f), 32);
    SpriteObject("trainee", &g->transform(), {0, 2.2f * kRadius}, Sprite::Capsule(0.3f), {1.2f * kRadius, 4 * kRadius},
                 Color(1, 0.6f, 0.15f, 0.45f), 29);
    HurtsBothSides(g, kDamage, kPush);
    g->AddComponent<MeteoreChute>();
    g->AddComponent<DestroyerManager>()->timeToDesactive = kLifeSteps;
    return g;
}

GameObject* BuildMeteoreApparition(Transform* map) {
    GameObject* g = GameObject::Create(MeteoreApparition::kObjectName, map);
    // The shower lasts a few seconds of a gauntlet's cooldown: a meteor comes every 0.6 s.
    g->AddComponent<MeteoreApparition>()->fireTime = 0.6f;
    return g;
}

}  // namespace maps
}  // namespace sk::duel
