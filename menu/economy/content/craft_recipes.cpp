#include "menu/economy/content/craft_recipes.h"

namespace sk::menu {
namespace {
// Priced from what battles pay. A story victory brings 6 to 12 of every material, about
// 1500 + 75 x level gold and 4 to 9 gems; a defeat about half the materials. So the first plain
// weapon takes three or four victories, each tier band about twice the one before, and a good
// costs about one battle's worth of two materials. A crafted weapon beats the shop's copy of its
// template (random bonuses, levels 2 to 11), which is why the weapons cost gold and gems too.
//                                                     wood iron rock powder lava diamond   gold  gem
constexpr CraftRecipe kRecipes[] = {
    // page 1: plain weapons and the cheap goods
    {"Long Sword", false, "9", {{12, 12, 6, 0, 0, 0}, 500, 0}},
    {"Pickaxe", false, "12", {{15, 18, 15, 6, 0, 0}, 1000, 0}},
    {"Halberd", false, "14", {{18, 22, 18, 12, 0, 0}, 1500, 0}},
    {"Lightning Rune", true, "lightningRune", {{0, 10, 0, 8, 0, 0}, 300, 0}},
    {"Star Rune", true, "starRune", {{0, 0, 10, 8, 0, 0}, 300, 0}},
    {"Scroll", true, "scrollUpgrade", {{15, 0, 15, 0, 0, 0}, 800, 0}},
    // page 2: blue weapons and the rarer runes
    {"Storm Hammer", false, "16", {{14, 21, 18, 14, 8, 0}, 2000, 0}},
    {"Tide Trident", false, "18", {{18, 24, 21, 18, 14, 6}, 2500, 0}},
    {"Sky Scythe", false, "20", {{21, 28, 21, 21, 21, 10}, 3000, 0}},
    {"Sun Rune", true, "sunRune", {{10, 0, 0, 0, 8, 0}, 400, 0}},
    {"Water Rune", true, "waterRune", {{10, 10, 0, 0, 0, 0}, 300, 0}},
    {"Fire Rune", true, "fireRune", {{0, 0, 0, 10, 10, 0}, 500, 0}},
    // page 3: magenta and red weapons
    {"Amethyst Maul", false, "22", {{14, 20, 16, 16, 16, 12}, 4000, 0}},
    {"Phantom Scythe", false, "24", {{16, 23, 18, 18, 18, 14}, 5000, 0}},
    {"Inferno Axe", false, "26", {{18, 25, 20, 20, 20, 16}, 6000, 0}},
    {"Titan Hammer", false, "29", {{21, 29, 23, 23, 23, 18}, 7000, 0}},
    {"Doom Pick", false, "34", {{23, 32, 26, 26, 26, 22}, 8500, 0}},
    {"Ragnarok", false, "35", {{26, 36, 29, 29, 29, 26}, 10000, 0}},
};
}  // namespace

std::span<const CraftRecipe> CraftRecipes() { return kRecipes; }

}  // namespace sk::menu
