// The off-screen arrow of a bot: it rides on the player's body and points at its bot while the
// bot is more than 20 units away; nearer, it waits out of view.
#pragma once
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"

namespace sk::arena {

class arrowEnemy final : public Component {
public:
    Ref<GameObject> parentBot;         // the bot's body it belongs to (its parent at start)
    Ref<GameObject> Hero;              // the player's body, "_BodyMain" of "HERO"

    static constexpr float kShowBeyond = 20;  // units between player and bot

private:
    void Start() override;
    void Update() override;
};

}  // namespace sk::arena
