// Marks a weapon lying free and lets a fighter pick it up by touching it with a "Hero" part.
#pragma once
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace sk::arena {

class OnWeapon final : public Component {
public:
    // Hangs `weapon` on the cord of `body` (a "_BodyMain"): moves it there, tells the body
    // "SetWeapon", connects and enables the distance joint, and sets its holder. The one way a
    // weapon gets held, used by the pick-up and by fighters that start armed.
    static void AttachWeaponTo(GameObject* weapon, GameObject* body);
    // Where a fighter that wants `weapon` heads for: a little above the centre of its body (where
    // its colliders are), so that a fighter coming in at standing height sweeps it with its legs
    // rather than pushing its torso into the floor. The object's own position is the cord's end,
    // a haft's length away from anything a fighter can touch on a long weapon.
    static Vec2 GrabPoint(const GameObject& weapon);

private:
    void Start() override;
    void OnCollisionEnter2D(const Collision2D& c) override;
    void OnCollisionStay2D(const Collision2D& c) override;  // a weapon already lying against a fighter
    void TryPickUp(GameObject* touched);
};

}  // namespace sk::arena
