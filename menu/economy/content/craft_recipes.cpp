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
// about a battle's worth of three or four materials and little gold, since the upgrades they
// feed cost 1000 gold a rune.
//                                                     wood iron rock powder lava diamond   gold  gem
constexpr CraftRecipe kRecipes[] = {
    // page 1: plain weapons and the cheap goods
    {"Long Sword", false, "9", {{14, 14, 8, 0, 0, 0}, 800, 0}},
    {"Pickaxe", false, "12", {{24, 30, 24, 10, 0, 0}, 2000, 0}},
    {"Halberd", false, "14", {{34, 40, 34, 20, 0, 0}, 3500, 0}},
    {"Lightning Rune", true, "lightningRune", {{6, 10, 0, 6, 0, 4}, 500, 0}},
    {"Star Rune", true, "starRune", {{6, 0, 10, 6, 4, 0}, 500, 0}},
    {"Scroll", true, "scrollUpgrade", {{12, 8, 12, 0, 0, 6}, 900, 0}},
    // page 2: blue weapons and the rarer runes
    {"Storm Hammer", false, "16", {{36, 60, 48, 36, 36, 0}, 5000, 0}},
    {"Tide Trident", false, "18", {{36, 50, 44, 40, 30, 15}, 6500, 0}},
    {"Sky Scythe", false, "20", {{40, 60, 45, 45, 45, 30}, 8000, 0}},
    {"Sun Rune", true, "sunRune", {{10, 6, 0, 0, 6, 4}, 600, 0}},
    {"Water Rune", true, "waterRune", {{10, 10, 0, 0, 0, 0}, 300, 0}},
    {"Fire Rune", true, "fireRune", {{0, 6, 6, 8, 8, 4}, 600, 0}},
    // page 3: magenta and red weapons
    {"Amethyst Maul", false, "22", {{40, 60, 50, 50, 55, 55}, 11000, 0}},
    {"Phantom Scythe", false, "24", {{45, 65, 55, 55, 60, 65}, 14000, 0}},
    {"Inferno Axe", false, "26", {{50, 70, 60, 60, 70, 75}, 18000, 0}},
    {"Titan Hammer", false, "29", {{55, 80, 65, 65, 80, 85}, 22000, 0}},
    {"Doom Pick", false, "34", {{60, 90, 70, 70, 90, 95}, 27000, 0}},
    {"Ragnarok", false, "35", {{70, 100, 80, 80, 100, 115}, 33000, 0}},
};
}  // namespace

std::span<const CraftRecipe> CraftRecipes() { return kRecipes; }

}  // namespace sk::menu
