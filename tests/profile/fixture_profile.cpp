/*
 * Fills the current profile by a fixed sequence of first start, item, key and currency calls, with
 * the shared random generator seeded first so that anything drawn from it repeats.
 */
#include "tests/profile/fixture_profile.h"

#include "profile/weapon_inventory.h"
#include "platform/core/random.h"
#include "profile/currency.h"
#include "profile/first_start.h"
#include "profile/player_profile.h"

namespace sk::test {

void WriteFixtureProfile() {
    Random::Global().Seed(20260101);
    RunFirstStart();
    inventory::AddWeaponItem(12);                              // item 2
    inventory::CreateWeaponItem("5;crafted;7;-3;4;55;0;0;6");  // item 3
    inventory::AddWeaponItemHere(30);                          // item 4
    // Removed after 3 and 4 exist, so the numbering keeps a gap.
    inventory::DeleteWeaponItem("2");
    PlayerProfile::SetFireLevel("3", 3);
    PlayerProfile::SetFloat("HighScore", 1234.5f);
    SetGoldGemKeys(-120, 7);
    PlayerProfile::SetInt("skin", 5);
    PlayerProfile::SetIntText("StoryLevel", 18);
}

}  // namespace sk::test
