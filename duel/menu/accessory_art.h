// The accessories' art and their place on a fighter: hats, masks and horns on the head, the
// cape on the upper torso. They are sprites only (no body, no collider), so wearing one never
// changes how a fighter moves or is hit.
#pragma once
#include <vector>

#include "platform/core/math.h"

namespace sk {
class GameObject;
class Transform;
}  // namespace sk

namespace sk::duel {

class PlayerDirection;

struct AccessoryMount {
    Transform* head = nullptr;      // the head, its centre at the origin
    Transform* back = nullptr;      // the upper torso
    Vec2 backCenter{0, 0};          // where the upper torso's centre lies in `back`'s frame
    bool right = false;             // the right fighter's: marked SkinRouge, drawn facing left
    PlayerDirection* aim = nullptr; // turns them with the fighter's aim; null keeps them facing
    bool withNone = false;          // also place accessory 0 (nothing to draw), for the menu's lock
};

// Places every accessory on one fighter, each inactive with its marker (number and unlock bit)
// and marked Effacable; returns them in number order.
std::vector<GameObject*> PlaceAccessories(const AccessoryMount& mount);
// The same on the arena fighter of one side (found by its part names), turning with its aim.
std::vector<GameObject*> PlaceAccessoriesOnFighter(bool right);

}  // namespace sk::duel
