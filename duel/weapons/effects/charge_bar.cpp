/*
 * Builds and redraws a charge bar and steps the dash that spends its charge. Levels run from 0
 * down to a negative full value, which decides the signs below.
 */
#include "duel/weapons/effects/charge_bar.h"

#include "duel/weapons/ready_indicator.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/game_object.h"

namespace sk::duel::weapons {

LineRenderer* MakeChargeBar(const char* name, Transform* parent, Vec2 at, float length, float full, float width,
                            Color start, int order) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform().SetLocalPosition(at);
    // With length 2 and full -4 the scale is 0.5, so level -4 reaches 2 units down.
    g->transform().SetLocalScale({1, length / -full});
    auto* bar = g->AddComponent<LineRenderer>();
    bar->useWorldSpace = false;
    bar->positions = {{0, 0}, {0, 0}};
    bar->SetWidth(width);
    bar->startColor = start;
    bar->endColor = Color(1, 1, 1, 0.9f);
    bar->sortingOrder = order;
    return bar;
}

void DrawChargeBar(LineRenderer* bar, SpriteRenderer* gauge, float level, float full, bool isBlue, bool charged) {
    if (bar) {
        if (bar->positionCount() < 2) bar->SetPositionCount(2);
        bar->SetPosition(1, {0, level});
    }
    // Both are negative, so the share comes out positive.
    ShowCharge(gauge, level / full, isBlue, charged);
}

bool DashStep(int& RecupHit, float& Propulsion, Vec2& Powerhit, bool& zeroAtteintGaz, GameObject* Gaz, float drain) {
    if (RecupHit <= 0) return false;
    --RecupHit;
    // From -3 with a drain of 2, two calls return true (-1, then 1); the third finds the bar above
    // 0 and ends the dash.
    if (Propulsion <= 0) {
        Propulsion += drain;
        return true;
    }
    Propulsion = 0;
    Powerhit = {};
    if (Gaz) Gaz->SetActive(false);
    zeroAtteintGaz = true;
    return false;
}

}  // namespace sk::duel::weapons
