// How the campaign simulator spends between battles: a fixed policy of a sensible player, run
// over the same operations the pages use.
//   1. Take the shop's free offers of the day (their chests pay at once).
//   2. Buy a weapon offer of the day that hits harder than the equipped weapon, when the gems
//      cover it, and equip it; then level up the character while the gems cover the price.
//   3. Craft the strongest weapon recipe it can pay whose template hits harder than the
//      equipped weapon's template, and equip the new weapon.
//   4. Buy and wear the skin with the most hit points it can pay, when that beats the worn one.
//   5. Turn the materials and gold left over into runes and scrolls by the goods recipes,
//      keeping back what the next stronger weapon recipe needs (water runes lighten the swing
//      and are not made).
//   6. Upgrade the equipped weapon with runes while it can pay and keep the gold of the next
//      stronger weapon recipe, preferring star, lightning, sun, fire, then scroll runes; then
//      spend spare scrolls on the scroll-only upgrade.
#pragma once
#include <map>
#include <string>
#include <vector>

namespace sk::menu {

struct Spending {
    int chests = 0;                     // free offers of the day taken
    std::vector<std::string> offers;    // items bought from the weapon offers (equipped)
    int levelUps = 0;
    std::string crafted;                // item number of a crafted and equipped weapon, "" when none
    std::map<std::string, int> goods;   // goods crafted, by profile key
    int upgrades = 0;                   // rune and scroll upgrades of the equipped weapon
    int skin = -1;                      // skin bought and worn, -1 when none

    // Every purchase counted once (a level-up, a crafted good, an upgrade, ...).
    int purchases() const;
};

// Runs the policy once on the current profile. Reads the weapon and skin tables of the running
// scene ("_WeaponCollector", "_SkinCollector") and its offers; without them those steps do
// nothing.
Spending SpendLikeAPlayer();

}  // namespace sk::menu
