// Drives an arena fighter from its central body "_BodyMain": joystick or bot steering, stun,
// the speed cap, skins, the player's character levels, and holding or letting go of the weapon.
#pragma once
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"

namespace sk {
class Rigidbody2D;
}

namespace sk::arena {

class Controll final : public Component {
public:
    float limitVelocity = 0;           // cap on each velocity component, units/s; 0 means 999
    float speed = 0;                   // steering factor: velocity = input x speed x step x 10
    Ref<GameObject> weapon;            // the held weapon, or null
    float stun = 0;                    // seconds of stun left; negative is free (0 until the fight starts)
    int massLow = 0;                   // 1 while the player steers
    Ref<Rigidbody2D> rb2D;             // this body
    Ref<GameObject> bashEffect;        // child "bashEffect", the stun indicator
    bool startFight = false;           // nothing moves before it
    bool bot = false;                  // computer-controlled
    Ref<GameObject> ButtonReleaseWeap; // the player's release button

    void StartFight();
    void SetSkin(int skn);             // dresses the fighter in skin `skn` and adds its hit points
    void SetCharStats();               // the player's character levels from the profile
    void SetWeapon(GameObject* gg);    // the fighter now holds `gg`
    void ReleaseWeapon();              // lets the held weapon go; nothing when none is held
    void MovePlayer(Vec2 move);        // steers like the joystick; nothing while stunned

    // The speed cap: each component limited to +-limit, the direction kept.
    static Vec2 CapVelocity(Vec2 v, float limit);

    const MessageTable* messages() const override;  // "StartFight", "SetSkin", "SetWeapon", ...

private:
    void Start() override;
    void FixedUpdate() override;
    void ShowReleaseButton(bool on);
};

}  // namespace sk::arena
