#include "profile/first_start.h"

#include <string>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/storage/store_transaction.h"
#include "profile/item_store.h"
#include "profile/player_profile.h"

namespace sk {
namespace {
// The keys the first start writes besides its marker and the inventory.
constexpr const char* kFirstStartKeys[] = {"winCoef", "RateTimer", "noads",     "DoWeapRew", "MultiplayerMode",
                                           "Name",    "gold",      "gem",       "charLevel", "s0",
                                           "StoryLevel", "rank"};
constexpr const char* kInventoryKeys[] = {"items", "lastItem", "weapon"};

bool HoldsAny(const auto& keys) {
    for (const char* k : keys)
        if (PlayerProfile::Has(k)) return true;
    return false;
}

void IntWhenAbsent(const char* key, int32_t value) {
    if (!PlayerProfile::Has(key)) PlayerProfile::SetInt(key, value);
}
void StringWhenAbsent(const char* key, const std::string& value) {
    if (!PlayerProfile::Has(key)) PlayerProfile::SetString(key, value);
}
}  // namespace

bool RunFirstStart() {
    KeyValueStore& store = PlayerProfile::Store();
    if (store.KindOf("firstStart") == ValueKind::Int && store.GetInt("firstStart") != 0) return false;

    const bool fresh = !HoldsAny(kFirstStartKeys) && !HoldsAny(kInventoryKeys);
    if (!fresh)
        log::Warn("profile: \"firstStart\" is ", store.HasKey("firstStart") ? "damaged" : "missing",
                  " but the profile holds progress; only the first-start values it lacks are written");
    // The name's number is drawn even when a name is kept, so the random sequence that follows
    // does not depend on what the profile held.
    const std::string name = "Player " + std::to_string(Random::Global().Range(3111, 9878));

    StoreTransaction transaction(store);
    IntWhenAbsent("winCoef", 6);
    IntWhenAbsent("RateTimer", -99999);
    IntWhenAbsent("noads", 1);
    IntWhenAbsent("DoWeapRew", -3);
    StringWhenAbsent("MultiplayerMode", "multiplayer1v1");
    StringWhenAbsent("Name", name);
    IntWhenAbsent("gold", 500);
    IntWhenAbsent("gem", 5);
    IntWhenAbsent("charLevel", 1);
    IntWhenAbsent("s0", 1);
    if (!HoldsAny(kInventoryKeys)) IssueStoredItem(TemplateItemCode(1), EquipRule::WhenNoneEquipped);
    StringWhenAbsent("StoryLevel", "1");
    PlayerProfile::SetInt("firstStart", 1);  // also mends a marker stored with another kind
    IntWhenAbsent("rank", 99);
    return fresh;
}

}  // namespace sk
