/*
 * Each enabling restarts a cycle on the object's scale: it returns to the x scale read in Awake,
 * physics steps enlarge it, and weapon hits then shrink it with no regrowth.
 */
#include "duel/body/defend_ability.h"

#include "platform/physics/collision.h"
#include "platform/scene/game_object.h"

namespace sk::duel {

void DefendAbility::Awake() { baseSize = transform().localScale().x; }

void DefendAbility::Rescale() { transform().SetLocalScale({size, size}); }

void DefendAbility::OnEnable() {
    size = baseSize;
    Rescale();
    attackedShield = false;
    reachMaxSize = false;
}

void DefendAbility::FixedUpdate() {
    if (size < sizeMax && !attackedShield) {
        size += growFactor;
        Rescale();
    }
    // With sizeMax 6 this passes above 5; the flag stays set while hits shrink the bubble.
    if (size > sizeMax / 1.2f) reachMaxSize = true;
}

void DefendAbility::OnCollisionEnter2D(const Collision2D& c) {
    if (!reachMaxSize || !c.gameObject || c.gameObject->tag != "arme") return;
    attackedShield = true;
    if (size > 0) {
        size -= 1;
        Rescale();
    }
}

}  // namespace sk::duel
