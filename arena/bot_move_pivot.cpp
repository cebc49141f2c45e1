/*
 * Alternates the arm between two phases by the sign of one countdown: above zero it faces the
 * target, below zero it spins, and after a long enough spin the timer goes back to 0.2 for another
 * look at the target.
 */
#include "arena/bot_move_pivot.h"

#include "arena/bot.h"
#include "platform/core/random.h"
#include "platform/scene/time.h"

namespace sk::arena {

const MessageTable* BotMovePivot::messages() const {
    static const MessageTable table{{"SetParent", &BotMovePivot::SetParent}, {"SetMove", &BotMovePivot::SetMove}};
    return &table;
}

void BotMovePivot::SetParent(GameObject* pr) {
    parents = pr;
    if (BOT* bot = pr ? pr->GetComponent<BOT>() : nullptr) bot->pivotMove = pivot;
}

void BotMovePivot::SetMove(float t) { timer = t; }

void BotMovePivot::Start() {
    timer = 0.5f;
    speedRot = 300;
}

void BotMovePivot::Update() {
    if (!parents) {
        // SetParent stores only a reference, so the arm has to remove itself once its bot is gone.
        Object::Destroy(gameObject());
        return;
    }
    transform().SetPosition(parents->transform().position());
    // Exactly the charge value: the bot holds the arm on its target and each charge may end
    // in a new spin.
    if (timer == kCharge) {
        side = 1 - side;
        speedRot = static_cast<float>(Random::RangeInt(20, 470));
    }
    const float dt = Time::delta();
    timer -= dt;
    // Without a target the countdown still runs, but the arm keeps its angle.
    if (!target) return;
    if (timer > 0) {
        Vec2 to = target->transform().position() - transform().position();
        if (to.SqrLength() > 0) transform().SetRotation(mathf::Atan2Deg(to.y, to.x));
    } else if (timer < 0) {
        // At 300 degrees per second a spin lasts 3.1 - 300 / 200 = 1.6 s, about 480 degrees.
        float turn = speedRot * dt * (side == 0 ? 1.0f : -1.0f);
        transform().SetRotation(transform().rotation() + turn);
    }
    // Faster spins are shorter.
    if (timer < -(3.1f - speedRot / 200)) timer = 0.2f;
}

}  // namespace sk::arena
