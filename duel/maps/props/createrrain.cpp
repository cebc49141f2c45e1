/*
 * Drops crates from a small reused pool instead of creating one per drop. `Start` fills the pool
 * with inactive copies of a template and starts a repeating timer; a tick takes an inactive copy,
 * places it at a random height and x, and activates it. A crate counts as free again once it is
 * inactive, which its own life counter brings about.
 */
#include "duel/maps/props/createrrain.h"

#include <algorithm>

#include "duel/duel_layers.h"
#include "duel/weapons/effects/destroyer_manager.h"
#include "duel/weapons/fighter_gear.h"
#include "duel/weapons/pool.h"
#include "platform/core/random.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite.h"
#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"

namespace sk::duel {

PropCopies SpawnInactiveCopies(const std::string& name, int count) {
    PropCopies pool;
    if (!Prefabs::Has(name)) return pool;
    // A negative `count` would turn into a huge size_t in the cast; clamped to 0 it reserves
    // nothing, and the loop does not run either.
    pool.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        if (GameObject* copy = Prefabs::Instantiate(name)) {
            copy->SetActive(false);
            pool.push_back(copy);
        }
    return pool;
}

const MessageTable Createrrain::kMessages{{"CreateBloc", &Createrrain::CreateBloc}};

void Createrrain::Start() {
    blocs = SpawnInactiveCopies(bloc, pooledAmount);
    // The timer names its method by string, so this must match the key in `kMessages`.
    InvokeRepeating("CreateBloc", TimeDepartBloc, fireTime);
}

void Createrrain::CreateBloc() {
    GameObject* b = weapons::FirstInactive(blocs);
    if (!b) return;
    const float x = Random::RangeFloat(MinPosition, MaxPosition);
    const float y = Random::RangeFloat(hauteurObjectmin, hauteurObjectmax);
    // Placed while still inactive, so that it does not show up for a moment where it last lay.
    b->transform().SetPositionAndRotation({x, y}, transform().rotation());
    b->SetActive(true);
}

namespace maps {

GameObject* BuildDroppedCrate() {
    constexpr float kSide = 1.3f;
    constexpr int kLifeSteps = 700;   // then it clears away and may drop again
    const Color wood{0.72f, 0.5f, 0.24f}, plank{0.5f, 0.33f, 0.15f};
    GameObject* g = SpriteObject("blocChute", nullptr, {}, Sprite::RoundedBox(0.1f), {kSide, kSide}, plank, 3);
    g->tag = "sol";
    g->SetLayer(layers::kProp);
    g->AddComponent<Rigidbody2D>(Rigidbody2DDef{.mass = 3, .angularDrag = 0.5f});
    g->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {kSide, kSide}, .friction = 0.8f});
    // A framed face crossed by planks: it reads as a crate even at a glance.
    SpriteObject("face", &g->transform(), {}, Sprite::Box(), {kSide * 0.8f, kSide * 0.8f}, wood, 4);
    for (float turn : {45.0f, -45.0f})
        SpriteObject("planche", &g->transform(), {}, Sprite::Box(), {kSide * 1.05f, kSide * 0.13f}, plank, 5)
            ->transform().SetLocalRotation(turn);
    g->AddComponent<DestroyerManager>()->timeToDesactive = kLifeSteps;
    return g;
}

GameObject* BuildCreaterrain(Transform* map, float minX, float maxX) {
    GameObject* g = GameObject::Create("Createrrain", map);
    auto* dropper = g->AddComponent<Createrrain>();
    // `CreateBloc` reads the x range at the moment of a drop. The timing keeps its defaults: first
    // drop due at 5 seconds, the next at 15.
    dropper->MinPosition = minX;
    dropper->MaxPosition = maxX;
    return g;
}

}  // namespace maps
}  // namespace sk::duel
