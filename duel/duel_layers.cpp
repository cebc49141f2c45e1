#include "duel/duel_layers.h"

#include "platform/physics/physics2d.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace sk::duel::layers {
namespace {

void CollideAll() {
    for (int a = 0; a < 32; ++a)
        for (int b = a; b < 32; ++b) Physics2D::IgnoreLayerCollision(a, b, false);
}

// Lives as long as the duel scene: the matrix goes back to "everything collides" with it.
class DuelLayerScope final : public Component {
    void OnDestroy() override { CollideAll(); }
};

}  // namespace

void ApplyDuelLayers() {
    CollideAll();
    GameObject::Create("DuelLayers")->AddComponent<DuelLayerScope>();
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
