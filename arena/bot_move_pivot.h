// The rotating arm of a bot, centred on the bot: it faces the bot's target for a moment, then
// spins; the bot steers toward the arm's end, so it charges, then circles its target.
#pragma once
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"

namespace sk::arena {

class BotMovePivot final : public Component {
public:
    Ref<GameObject> target;            // the target's body
    Ref<GameObject> parents;           // the bot's body the arm is centred on
    Ref<GameObject> pivot;             // the arm's end point, a child set in the template
    float speedRot = 0;                // spin, degrees per second
    int side = 0;                      // spin direction: 0 counter-clockwise, 1 clockwise
    float timer = 0;                   // > 0 facing the target, < 0 spinning, seconds

    // The arm now belongs to the bot on `pr`; that bot steers toward this arm's `pivot`.
    void SetParent(GameObject* pr);
    void SetMove(float t);             // timer = t

    // The facing time the bot sets every frame while it charges from afar.
    static constexpr float kCharge = 0.4f;

    const MessageTable* messages() const override;  // "SetParent", "SetMove"

private:
    void Start() override;
    void Update() override;
};

}  // namespace sk::arena
