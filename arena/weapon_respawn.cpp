/*
 * Reads the equipped item once, spawns its weapon at this point's position and rotation, and then
 * removes the component. The same removal follows when there is no catalogue, so Start is its
 * whole working life.
 */
#include "arena/weapon_respawn.h"

#include "arena/additional_stats.h"
#include "arena/weapon_collector.h"
#include "platform/core/log.h"
#include "profile/item_store.h"
#include "profile/player_profile.h"

namespace sk::arena {

void weaponRespawn::Start() {
    WeaponCollector* collector = WeaponCollector::Find();
    if (!collector) {
        log::Warn("arena: no \"", WeaponCollector::kObjectName, "\" in the scene; the player's weapon is not placed");
        Object::Destroy(this);
        return;
    }
    weaponCollector = collector->gameObject();
    EquippedItem item = ReadEquippedItem(collector->count());
    weapon = PlayerProfile::ItemCodeText(item.number);
    if (GameObject* copy = collector->SpawnCopy(item.code.templateNumber, transform().position(), transform().rotation())) {
        auto* extra = copy->AddComponent<AdditionalStats>();
        // The copy carries the item's code text, which the template it came from does not supply.
        extra->weapon = weapon;
    }
    Object::Destroy(this);
}

}  // namespace sk::arena
