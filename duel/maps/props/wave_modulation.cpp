/*
 * Makes a soft band shimmer by letting its x scale wander between two limits in small random
 * steps, leaving its height alone. The builder sets the starting scale, which Start reads back
 * into Mod.
 */
#include "duel/maps/props/wave_modulation.h"

#include "duel/weapons/fighter_gear.h"
#include "platform/core/random.h"
#include "platform/render/sprite.h"
#include "platform/scene/game_object.h"

namespace sk::duel {

void waveModulation::Start() { Mod = transform().localScale().x; }

void waveModulation::FixedUpdate() {
    Mod += Grow ? Random::RangeFloat(0.0f, kStep) : Random::RangeFloat(-kStep, 0.0f);
    // Tested after the step, so Mod can overshoot a limit by at most one kStep before it turns
    // round.
    if (Mod > kWidest) Grow = false;
    if (Mod < kNarrowest) Grow = true;
    transform().SetLocalScale({Mod, transform().localScale().y});
}

namespace maps {

GameObject* BuildWaveModulation(Transform* map, Vec2 center, float width, float height, Color color) {
    constexpr float kMiddle = 0.04f;
    // Divided by the starting scale so that the band first appears `width` wide: a width of 2
    // gives a size of 50, and 50 times 0.04 is 2 again.
    GameObject* g = SpriteObject("waveModulation", map, center, Sprite::SoftCircle(0.2f), {width / kMiddle, height}, color,
                                 45);
    g->transform().SetLocalScale({kMiddle, 1});
    g->AddComponent<waveModulation>();
    return g;
}

}  // namespace maps
}  // namespace sk::duel
