/*
 * Counts, for the two fighters in turn, the physics steps in a row that Out finds them wholly
 * outside the map, and reports a fall to the `endgame` zone on the same object. Nothing is counted
 * once the zone has stopped or in a survival run.
 */
#include "duel/out_of_map.h"

#include "duel/battle_game_manager.h"
#include "duel/body/skinad.h"
#include "duel/endgame.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/game_object.h"

namespace sk::duel {

bool OutOfMap::Out(const GameObject* fighter) const {
    const auto* area = gameObject()->GetComponent<BoxCollider2D>();
    if (!fighter || !area) return false;
    // From the box as placed, not from the physics world: asking the world would settle its
    // pending colliders early and change the fight.
    const Vec2 scale = transform().lossyScale();
    // Only scale and offset are applied, so the box is taken as unrotated.
    const Vec2 half = Vec2::Scale(area->size(), scale) * 0.5f;
    const Vec2 center = transform().position() + Vec2::Scale(area->offset(), scale);
    int parts = 0, inside = 0;
    fighter->ForEachComponentInChildren<skinad>(false, [&](const skinad* part) {
        const Vec2 p = part->transform().position();
        ++parts;
        inside += p.y >= center.y + half.y && p.x >= center.x - half.x && p.x <= center.x + half.x;
    });
    // One part above the zone's top and between its ends keeps the fighter in; a fighter with no
    // parts found is not out.
    return parts > 0 && inside == 0;
}

void OutOfMap::FixedUpdate() {
    auto* zone = gameObject()->GetComponent<endgame>();
    const BattleGameManager* m = BattleGameManager::instance.get();
    if (!zone || zone->STOP || (m && m->Survival)) return;
    for (int side : {0, 1}) {
        if (!fighters_[side]) fighters_[side] = GameObject::Find(side ? "Perso 2" : "Perso");
        GameObject* fighter = fighters_[side].get();
        // A single step back inside, or a missing fighter, restarts the count from 0.
        stepsOut[side] = Out(fighter) ? stepsOut[side] + 1 : 0;
        if (stepsOut[side] < kSteps) continue;
        zone->Fallen(fighter);
        // At most one fall is reported per step; the left fighter is tested first.
        return;
    }
}

}  // namespace sk::duel
