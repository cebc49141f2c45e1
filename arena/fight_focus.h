// The point the battle camera follows: the hero and the nearest opponent framed together where
// the view allows, and the hero always. The camera trails this object (its `hero`) with the
// offset it had on start, so the scene puts the camera on the focus when it builds the battle.
#pragma once
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace sk::arena {

class FightFocus final : public Component {
public:
    Ref<GameObject> hero;      // the player's "_BodyMain"

    // Where the camera's centre should be for a hero at `hero` and its nearest opponent at
    // `opponent` (the hero alone when there is none), with a view of `view` world units.
    static Vec2 Frame(Vec2 hero, const Vec2* opponent, Vec2 view);

private:
    void Update() override;
    void FindNearest();
    Ref<GameObject> nearest_;  // the nearest opponent's "_BodyMain", refreshed a few times a second
    float refresh_ = 0;
    std::vector<GameObject*> found_;  // kept between searches: a frame allocates nothing
};

}  // namespace sk::arena
