/*
 * Makes line renderers and sets their points: MakeRope fixes width, colour and order once and
 * gives no points, then each DrawRope call passes the full list from end to end.
 */
#include "duel/weapons/effects/rope.h"

#include "platform/render/line_renderer.h"
#include "platform/scene/game_object.h"

namespace sk::duel::weapons {

LineRenderer* MakeRope(const char* name, Transform* parent, float width, Color c, int order) {
    auto* rope = GameObject::Create(name, parent)->AddComponent<LineRenderer>();
    rope->SetWidth(width);
    rope->SetColor(c);
    rope->sortingOrder = order;
    return rope;
}

// A null rope is skipped in all three forms, so callers need not check.
void DrawRope(LineRenderer* rope, Vec2 from, Vec2 to) {
    if (rope) rope->SetPositions({from, to});
}

void DrawRope(LineRenderer* rope, Vec2 from, Vec2 bend, Vec2 to) {
    if (rope) rope->SetPositions({from, bend, to});
}

void DrawRope(LineRenderer* rope, Vec2 from, Vec2 bend1, Vec2 bend2, Vec2 to) {
    if (rope) rope->SetPositions({from, bend1, bend2, to});
}

}  // namespace sk::duel::weapons
