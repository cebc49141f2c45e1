// The pieces weapon builders put together: the weapon's body on a hinge at the hand, a pale rim
// behind it, a pre-made projectile for a pool and a short-lived effect. Every piece is made
// inactive where it waits for the round's weapon choice or its shot.
#pragma once
#include <memory>
#include <string>

#include "duel/control/player_direction.h"
#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/scene/game_object.h"

namespace sk {
class GameObject;
class Rigidbody2D;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace sk

namespace sk::duel::weapons {

constexpr int kWeaponOrder = 18, kShotOrder = 30, kFxOrder = 40;  // sorting orders
constexpr int kBulletLifetime = 150;  // steps: a shot lost in the sky comes back to its pool

int WeaponLayer(bool right);

// A short-lived effect (flash, smoke, impact), inactive until shown.
GameObject* Effect(const char* name, Transform* parent, Vec2 at, Vec2 size, Color c, int steps);

// A short-lived effect of a side that strikes the other fighter (a blast, a blow), inactive
// under the fighter until the weapon shows it where it strikes.
GameObject* StrikingEffect(const char* name, GameObject* fighter, bool right, GameObject* tip, float radius, Color c,
                           int steps, float damage, float push);

// A projectile under the fighter, inactive: a round body that flies straight and fast and hits
// the other side.
GameObject* Projectile(const std::string& name, GameObject* fighter, bool right, GameObject* tip, float radius,
                       float mass, Color c, float damage, float push);

// The weapon's body on a hinge at the hand: its length points along its own up axis (or its -x
// axis, for a gun whose muzzle the aim turns, or its -y axis, for a tube hanging from the hand),
// so an aiming force turns it towards the aim. The hinge turns freely unless `limited` (its
// default limits on, until the weapon sets its own).
enum class BodyAxis { Up, MinusX, Down };
struct BodySize {
    float length, width, mass;
    BodyAxis along = BodyAxis::Up;
    bool limited = false;
};
GameObject* WeaponBody(const std::string& name, GameObject* fighter, bool right, GameObject* tip, BodySize size,
                       Rigidbody2D*& rb);

// A pale rim behind the weapon's body keeps it readable while it is dark (cooling down).
void Rim(GameObject* weapon, Vec2 at, Vec2 size, std::shared_ptr<Sprite> art);

// A weapon component's side, its display gauge and its aim links from the arm tip `tip`: the
// two joysticks and, for a weapon that follows the arm controller, `DirPlayer`.
template <typename W>
void Steer(W* w, bool right, GameObject* tip, SpriteRenderer* gauge) {
    w->PlayerOneOrTwo = right;
    w->isBlue = !right;
    w->ImageIsReady = gauge;
    if (auto* aim = tip->GetComponent<PlayerDirection>()) {
        w->leftJoystick = aim->leftJoystick;
        w->rightJoystick = aim->rightJoystick;
        if constexpr (requires { w->DirPlayer; }) w->DirPlayer = aim;
    }
}

}  // namespace sk::duel::weapons
