#include "menu/economy/content/craft_recipes.h"

namespace sk::menu {
namespace {
// Priced from what battles pay. A story victory brings 6 to 12 of every material, about
// 1500 + 75 x level gold and 4 to 9 gems; a defeat about half the materials; a day's free chests
// and reward add some more. Each weapon recipe costs a few battles more than the one before
// (2, 3, 4 ... 12 battles of its scarcest material), and a player crafts them one after another,
// so the strongest weapon comes after some 70 battles and no step is saved for longer than a
// dozen. Lava and diamond come in with the blue tier and grow fastest. A crafted weapon beats
// the shop's copy of its template (random bonuses, levels 2 to 11), which is why the weapons
// cost gold too. The goods turn what the weapons leave over into runes and scrolls: each takes
// five of every material, as the battles pay them all alike (a good that took more of one
// would leave the others piling up once that one ran short), and little gold, since the
// upgrades they feed cost 1000 gold a rune.
//                                                     wood iron rock powder lava diamond   gold  gem
constexpr CraftRecipe kRecipes[] = {
    // page 1: plain weapons and the cheap goods
    {"Long Sword", false, "9", {{14, 14, 8, 0, 0, 0}, 500, 0}},
    {"Pickaxe", false, "12", {{24, 30, 24, 10, 0, 0}, 1000, 0}},
    {"Halberd", false, "14", {{34, 40, 34, 20, 0, 0}, 1500, 0}},
    {"Lightning Rune", true, "lightningRune", {{5, 5, 5, 5, 5, 5}, 500, 0}},
    {"Star Rune", true, "starRune", {{5, 5, 5, 5, 5, 5}, 500, 0}},
    {"Scroll", true, "scrollUpgrade", {{5, 5, 5, 5, 5, 5}, 900, 0}},
    // page 2: blue weapons and the rarer runes
    {"Storm Hammer", false, "16", {{36, 60, 48, 36, 36, 0}, 2000, 0}},
    {"Tide Trident", false, "18", {{44, 66, 52, 44, 40, 15}, 2500, 0}},
    {"Sky Scythe", false, "20", {{50, 72, 56, 50, 50, 30}, 3000, 0}},
    {"Sun Rune", true, "sunRune", {{5, 5, 5, 5, 5, 5}, 600, 0}},
    {"Water Rune", true, "waterRune", {{10, 10, 0, 0, 0, 0}, 300, 0}},
    {"Fire Rune", true, "fireRune", {{5, 5, 5, 5, 5, 5}, 600, 0}},
    // page 3: magenta and red weapons
    {"Amethyst Maul", false, "22", {{70, 110, 90, 90, 95, 95}, 4000, 0}},
    {"Phantom Scythe", false, "24", {{85, 120, 100, 100, 110, 120}, 5000, 0}},
    {"Inferno Axe", false, "26", {{95, 130, 115, 115, 130, 140}, 6000, 0}},
    {"Titan Hammer", false, "29", {{130, 170, 140, 140, 170, 175}, 7000, 0}},
    {"Doom Pick", false, "34", {{165, 225, 180, 180, 225, 245}, 8500, 0}},
    {"Ragnarok", false, "35", {{200, 300, 215, 215, 275, 310}, 10000, 0}},
};
}  // namespace

std::span<const CraftRecipe> CraftRecipes() { return kRecipes; }

}  // namespace sk::menu
