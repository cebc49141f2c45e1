// The second story battle's lesson, on the main camera: drop the weapon with the DROP button,
// pick one up from the floor, then meet the opponent. Hints freeze time until tapped.
#pragma once
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk::arena {

class TUTORIAL2 final : public Component {
public:
    Ref<GameObject> tutor1, tutor3;            // "tutorial1" (drop it), "tutorial3" (pick one up)
    Ref<GameObject> tapContin1, tapContin2;    // "tapContin1", "tapContin2"
    Ref<GameObject> canvButton;                // "ButtonReleaseWeap"
    Ref<GameObject> tapReleaseHand;            // "tapReleaseHand", pointing at the DROP button
    Ref<GameObject> weaponArrow;               // "weaponArrow", over a weapon lying in the arena
    Ref<GameObject> BOT;                       // "BOT", the opponent
    int step = 0;                              // 99: waiting for the drop; 999: for the pick-up
    float timer1 = 0, timer2 = 0, timer3 = 0, timer4 = 0;

    // The drop hook: true when this drop is the one the lesson waits for (it then moves on).
    bool WeaponDropped();
    static TUTORIAL2* Find();  // on the main camera of scene "2", or null

private:
    void Awake() override;
    void Update() override;
    bool firstFrame_ = true;
};

// Keeps the arrow over its weapon; once the weapon is held again (its distance joint is on) it
// tells the lesson (step 7) and goes away.
class TutorialWeaponArrow final : public Component {
public:
    Ref<GameObject> weapon;
    Vec2 offset{0, 2.2f};  // world units above the weapon

private:
    void LateUpdate() override;
};

}  // namespace sk::arena
