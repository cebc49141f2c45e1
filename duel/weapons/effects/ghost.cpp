#include "duel/weapons/effects/ghost.h"

#include "duel/battle_game_manager.h"
#include "duel/duel_layers.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"

namespace sk::duel::weapons {

void SetGhost(GameObject* fighter, bool right, const BattleGameManager* manager, bool on, float alpha) {
    if (!fighter) return;
    const int solid = right && !(manager && manager->TwoPlayerSurvival) ? layers::kRightBody : layers::kLeftBody;
    const int from = on ? solid : layers::kIntangible, to = on ? layers::kIntangible : solid;
    // Walked in place: a ghost dash comes with every bow ultimate, in the middle of a fight.
    fighter->ForEachComponentInChildren<Rigidbody2D>(false, [=](Rigidbody2D* body) {
        GameObject* part = body->gameObject();
        if (part->layer() != from) return;
        part->SetLayer(to);
        if (auto* s = part->GetComponent<SpriteRenderer>()) s->color.a = on ? alpha : 1;
    });
}

}  // namespace sk::duel::weapons
