// The recipes of the crafting page, as one table: weapons of every tier band and the goods
// (runes and scrolls), three pages of six.
#pragma once
#include <span>

#include "menu/economy/craft_item.h"

namespace sk::menu {

struct CraftRecipe {
    const char* title;          // shown on the recipe's card
    bool itsResource;           // a counted good, else a weapon
    const char* identificator;  // the good's profile key, or the weapon's template number
    CraftCost cost;
};

constexpr int kRecipesPerPage = 6;

// Every recipe, page by page (recipes 0-5 on page 1, 6-11 on page 2, 12-17 on page 3).
std::span<const CraftRecipe> CraftRecipes();

}  // namespace sk::menu
