// How the campaign simulator spends between battles: a fixed policy of a sensible player, run
// over the same operations the pages use.
//   1. Level up the character while the gems cover the price.
//   2. Craft the strongest weapon recipe it can pay whose template hits harder than the
//      equipped weapon's template, and equip the new weapon.
//   3. Upgrade the equipped weapon with runes while it can pay, preferring star, lightning, sun,
//      fire, then scroll runes (water runes lighten the swing and are left alone); then spend
//      spare scrolls on the scroll-only upgrade.
//   4. Buy and wear the skin with the most hit points it can pay, when that beats the worn one.
// Goods recipes and the shop's weapon offers are left alone: the gems go to skills.
#pragma once
#include <string>

namespace sk::menu {

struct Spending {
    int levelUps = 0;
    std::string crafted;   // item number of a crafted and equipped weapon, "" when none
    int upgrades = 0;      // rune and scroll upgrades of the equipped weapon
    int skin = -1;         // skin bought and worn, -1 when none
};

// Runs the policy once on the current profile. Reads the weapon and skin tables of the running
// scene ("_WeaponCollector", "_SkinCollector"); without them only steps 1 and 3 run.
Spending SpendLikeAPlayer();

}  // namespace sk::menu
