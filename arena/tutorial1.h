// The short form of the first battle's lesson, for a player who has seen the long one
// (TUTORIAL1new) in this run and plays the battle again: walk the arrow, and as the opponent
// appears the fight hint shows at once; 2.5 s later the prompt, and a tap starts the fight.
#pragma once
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk::arena {

class TUTORIAL1 final : public Component {
public:
    int step = 0;
    Ref<GameObject> HeroBody;     // the player's body
    Ref<GameObject> botBody;      // the first opponent, hidden until the arrow is walked
    Ref<GameObject> tut2;         // the fight hint
    Ref<GameObject> tapToContin;  // the prompt to tap and continue
    float timer = 0;              // unscaled seconds since the fight hint showed
    Vec2 arrowEnd{-25, 2};        // step 0 ends once the body is beyond both (x and y)

private:
    void Start() override;
    void Update() override;
    Ref<GameObject> moveHint_;    // "tutorial1"
};

}  // namespace sk::arena
