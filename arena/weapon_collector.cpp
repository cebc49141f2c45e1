/*
 * Resolves a template number to a weapon object and makes live copies of it. Lookups go through
 * Template, which holds the range check, so SpawnCopy adds no warning of its own.
 */
#include "arena/weapon_collector.h"

#include "platform/core/log.h"
#include "platform/scene/prefab.h"

namespace sk::arena {

WeaponCollector* WeaponCollector::Find() {
    GameObject* g = GameObject::Find(kObjectName);
    return g ? g->GetComponent<WeaponCollector>() : nullptr;
}

GameObject* WeaponCollector::Template(int number) const {
    // The last test catches an entry inside the range whose reference is empty; the order keeps
    // the index valid before it is used.
    if (number < 0 || number >= count() || !Weapons[number]) {
        log::Warn("arena: weapon template ", number, " is not in the catalogue of ", count());
        return nullptr;
    }
    return Weapons[number].get();
}

GameObject* WeaponCollector::SpawnCopy(int number, Vec2 position, float rotation) const {
    GameObject* original = Template(number);
    if (!original) return nullptr;
    GameObject* copy = Prefabs::Instantiate(original, position, rotation);
    // Templates wait inactive inside the catalogue; a copy is a live weapon of the scene.
    if (copy) copy->SetActive(true);
    return copy;
}

}  // namespace sk::arena
