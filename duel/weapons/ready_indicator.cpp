/*
 * Colours the sprites that report an ultimate's state and sizes a charge bar. ShowCharge colours
 * its bar through ShowReady, so both share one cooling grey; null sprites are skipped.
 */
#include "duel/weapons/ready_indicator.h"

#include <algorithm>

#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"

namespace sk::duel::weapons {
namespace {
const Color kCooling(0.35f, 0.35f, 0.38f, 0.9f);
}

Color SideColor(bool isBlue) { return isBlue ? Color(0, 1, 1, 1) : Color(1, 1, 0, 1); }
Color BlueRedReady(bool isBlue) { return isBlue ? Color(0, 0.7f, 1, 1) : Color(1, 0, 0, 1); }
Color CyanRedReady(bool isBlue) { return isBlue ? Color(0, 1, 1, 1) : Color(1, 0, 0, 1); }

void ShowReady(SpriteRenderer* indicator, bool isBlue, bool ready) {
    if (indicator) indicator->color = ready ? SideColor(isBlue) : kCooling;
}

void ShowCharge(SpriteRenderer* gauge, float fraction, bool isBlue, bool ready) {
    if (!gauge) return;
    const float f = std::clamp(fraction, 0.0f, 1.0f);
    Transform& t = gauge->transform();
    t.SetLocalScale({f, t.localScale().y});
    // Keeps the left edge still on a centred bar one unit wide: f = 0.25 puts the centre at
    // -0.375, spanning -0.5 to -0.25.
    t.SetLocalPosition({f * 0.5f - 0.5f, t.localPosition().y});
    ShowReady(gauge, isBlue, ready);
}

}  // namespace sk::duel::weapons
