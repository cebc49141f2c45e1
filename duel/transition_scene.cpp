/*
 * Adds `SpeedTrans` to the alpha each physics step and caps it at 1; the default 0.05 takes about
 * 20 steps.
 */
#include "duel/transition_scene.h"

#include <algorithm>

#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"

namespace sk::duel {

void TransitionScene::FixedUpdate() {
    if (!Transition) return;
    Transparent = std::min(Transparent + SpeedTrans, 1.0f);
    if (auto* sprite = gameObject()->GetComponent<SpriteRenderer>()) sprite->color = Color(0, 0, 0, Transparent);
}

}  // namespace sk::duel
