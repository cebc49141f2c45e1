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
    {"Long Sword", false, "9", {{20, 20, 10, 0, 0, 0}, 1500, 0}},
    {"Pickaxe", false, "12", {{30, 40, 30, 0, 0, 0}, 3000, 0}},
    {"Halberd", false, "14", {{45, 55, 40, 20, 0, 0}, 5000, 0}},
    {"Lightning Rune", true, "lightningRune", {{0, 10, 0, 8, 0, 0}, 300, 0}},
    {"Star Rune", true, "starRune", {{0, 0, 10, 8, 0, 0}, 300, 0}},
    {"Scroll", true, "scrollUpgrade", {{15, 0, 15, 0, 0, 0}, 800, 0}},
    // page 2: blue weapons and the rarer runes
    {"Storm Hammer", false, "16", {{40, 80, 60, 40, 20, 0}, 8000, 5}},
    {"Tide Trident", false, "18", {{50, 100, 70, 60, 40, 10}, 11000, 10}},
    {"Sky Scythe", false, "20", {{60, 120, 80, 80, 60, 25}, 15000, 15}},
    {"Sun Rune", true, "sunRune", {{10, 0, 0, 0, 8, 0}, 400, 0}},
    {"Water Rune", true, "waterRune", {{10, 10, 0, 0, 0, 0}, 300, 0}},
    {"Fire Rune", true, "fireRune", {{0, 0, 0, 10, 10, 0}, 500, 0}},
    // page 3: magenta and red weapons
    {"Amethyst Maul", false, "22", {{70, 150, 100, 100, 90, 40}, 20000, 20}},
    {"Phantom Scythe", false, "24", {{80, 170, 110, 120, 110, 60}, 26000, 25}},
    {"Inferno Axe", false, "26", {{90, 200, 130, 140, 140, 80}, 34000, 30}},
    {"Titan Hammer", false, "29", {{100, 230, 150, 160, 170, 100}, 42000, 40}},
    {"Blood Sword", false, "27", {{100, 220, 140, 150, 160, 90}, 38000, 35}},
    {"Scroll", true, "scrollUpgrade", {{0, 0, 0, 20, 20, 10}, 1500, 0}},
};
}  // namespace

std::span<const CraftRecipe> CraftRecipes() { return kRecipes; }

}  // namespace sk::menu
