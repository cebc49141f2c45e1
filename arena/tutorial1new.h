// The first battle's lesson: walk along the arrow, see the opponent arrive, get the fight hint,
// tap to fight. Time stands still (time scale 0) from reaching the arrow's end until the tap.
#pragma once
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk::arena {

class TUTORIAL1new final : public Component {
public:
    int step = 0;
    Ref<GameObject> HeroBody;        // the player's body
    Ref<GameObject> botBody;         // the first opponent, hidden until the arrow is walked
    Ref<GameObject> weapSword;       // the sword's reveal
    Ref<GameObject> Joystick;        // "Joystick"
    Ref<GameObject> tutorial1;       // the move hint, "tutorial1"
    Ref<GameObject> tut2;            // the fight hint, "tutorial2"
    Ref<GameObject> tapToContin;     // "tapToContin"
    float timer = 0, timer2 = 0, timer3 = -1;  // unscaled seconds
    Vec2 arrowEnd{-25, 2};           // step 0 ends once the body is beyond both (x and y)
    Vec2 botView{-14.5f, 6.5f};      // where the camera looks while the opponent arrives

private:
    void Start() override;
    void Update() override;
    void Glide(Vec2 to);
};

}  // namespace sk::arena
