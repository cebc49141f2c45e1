/*
 * Compares the hero's body with the arrow's end and, once it is past, freezes time and swaps the
 * hint for the opponent.
 */
#include "arena/tutorial_move_step.h"

#include "arena/tutorial_input.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::arena {

bool WalkTheArrow(GameObject* heroBody, Vec2 arrowEnd, const Ref<GameObject>& moveHint, const Ref<GameObject>& opponent) {
    ShowIf(moveHint, !PointerHeld());
    if (!heroBody) return false;
    const Vec2 p = heroBody->transform().position();
    // Both coordinates must be strictly greater: for an end at (2, 1), a body at (3, 1) has not
    // arrived.
    if (p.x <= arrowEnd.x || p.y <= arrowEnd.y) return false;
    Time::SetTimeScale(0);
    if (GameObject* arrow = GameObject::Find("ARROW_move")) GameObject::Destroy(arrow);
    if (GameObject* hint = moveHint.get()) GameObject::Destroy(hint);
    ShowIf(opponent, true);
    return true;
}

}  // namespace sk::arena
