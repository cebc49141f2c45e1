// Pre-made projectiles and effects: a pool is scanned from index 0 for the first inactive one.
#pragma once
#include <span>

#include "platform/scene/game_object.h"
#include "platform/scene/object.h"

namespace sk::duel::weapons {

// The first inactive object of the pool, or null when all are in use (the shot is skipped).
inline GameObject* FirstInactive(std::span<const Ref<GameObject>> pool) {
    for (const Ref<GameObject>& g : pool)
        if (GameObject* o = g.get(); o && !o->activeSelf()) return o;
    return nullptr;
}

}  // namespace sk::duel::weapons
