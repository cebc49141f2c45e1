#include "arena/arena_layers.h"

#include "platform/physics/physics2d.h"
#include "platform/scene/game_object.h"

namespace sk::arena::layers {

int NextSlot(bool hero) {
    static int last = 0;
    if (hero) return 0;
    last = last % (kSlots - 1) + 1;
    return last;
}

int WeaponLayerFor(const GameObject* body) {
    const Transform* root = body ? body->transform().parent() : nullptr;
    if (!root) return kFreeWeapon;
    for (const Transform* part : root->children()) {
        int layer = part->gameObject()->layer();
        if (IsLimbLayer(layer)) return HeldWeaponLayer(layer - kFirstLimb);
    }
    return kFreeWeapon;
}

void ApplyArenaLayers() {
    for (int other = 0; other < 32; ++other) {
        // Buttons and effects are found by queries only; nothing may bump into an end screen.
        Physics2D::IgnoreLayerCollision(kButtons, other, true);
        Physics2D::IgnoreLayerCollision(kEffect, other, true);
    }
    // Fighters meet through their weapons only: bodies and limbs of different fighters pass
    // each other, and limbs of one figure overlapping at the hips never push each other apart.
    Physics2D::IgnoreLayerCollision(kFighter, kFighter, true);
    for (int a = 0; a < kSlots; ++a) {
        Physics2D::IgnoreLayerCollision(kFighter, LimbLayer(a), true);
        for (int b = 0; b < kSlots; ++b) Physics2D::IgnoreLayerCollision(LimbLayer(a), LimbLayer(b), true);
        Physics2D::IgnoreLayerCollision(HeldWeaponLayer(a), LimbLayer(a), true);
    }
}

}  // namespace sk::arena::layers
