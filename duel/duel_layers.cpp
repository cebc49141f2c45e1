#include "duel/duel_layers.h"

#include "platform/physics/physics2d.h"

namespace sk::duel::layers {

void ApplyDuelLayers() {
    for (int a = 0; a < 32; ++a)
        for (int b = a; b < 32; ++b) Physics2D::IgnoreLayerCollision(a, b, false);
    auto ignore = [](int a, int b) { Physics2D::IgnoreLayerCollision(a, b, true); };
    for (int other = 0; other < 32; ++other) ignore(kButtons, other);
    // A figure's parts overlap at the hips and shoulders: they never push each other apart, and
    // a side's weapons pass through their own fighter.
    for (int side : {kLeftBody, kLeftWeapon, kLeftSpecial})
        for (int same : {kLeftBody, kLeftWeapon, kLeftSpecial}) ignore(side, same);
    for (int side : {kRightBody, kRightWeapon, kRightSpecial})
        for (int same : {kRightBody, kRightWeapon, kRightSpecial}) ignore(side, same);
    // An intangible part meets only the scenery.
    for (int other = 0; other < 32; ++other)
        if (other != kGround && other != kProp && other != 0) ignore(kIntangible, other);
}

}  // namespace sk::duel::layers
