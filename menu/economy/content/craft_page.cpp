/*
 * Builds the crafting page in three parts: a strip of recipe cards, the arrows with the page
 * number, and the cost panel with its button. Each card carries a craftItem filled from the recipe
 * table, so the card itself holds what it makes and what that costs. The mainCraftSystem goes on
 * the page last, once the strip, texts and button it shares the page with exist.
 */
#include "menu/economy/content/craft_page.h"

#include <string>

#include "arena/content/currency_icons.h"
#include "arena/content/scene_art.h"
#include "menu/economy/content/craft_recipes.h"
#include "menu/economy/content/economy_art.h"
#include "menu/economy/craft_item.h"
#include "menu/economy/main_craft_system.h"
#include "platform/render/sprite.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"
#include "profile/number_text.h"

namespace sk::menu {
namespace {
using namespace art;
constexpr int O = kPageOrder;
constexpr float kColumns[] = {-6.3f, -3.5f, -0.7f};
constexpr float kRows[] = {1.35f, -1.55f};
constexpr Vec2 kCardSize{2.6f, 2.7f};

void RecipeCard(Transform* strip, const CraftRecipe& r, int index) {
    const int page = index / kRecipesPerPage, slot = index % kRecipesPerPage;
    // Later pages lie to the left of the first, one kPageWidth each. Recipe 8 is page 1, slot 2:
    // column 2 and row 0, so x = -0.7 - kPageWidth and y = 1.35.
    const Vec2 at{kColumns[slot % 3] - mainCraftSystem::kPageWidth * static_cast<float>(page), kRows[slot / 3]};
    const Color body = r.itsResource ? Color::Bytes(52, 66, 92) : Color::Bytes(70, 58, 92);
    GameObject* card = Pressable("recipe" + std::to_string(index), "CraftItem", strip, at, kCardSize, body, "", O + 10, false);
    auto* item = card->AddComponent<craftItem>();
    // The first recipe is the starting target, and the selection frame is built over the same
    // cell; the two have to agree.
    item->targetFirst = index == 0;
    item->itsResource = r.itsResource;
    item->identificator = r.identificator;
    const CraftCost& c = r.cost;
    // The cost array is read by position, in the order wood, iron, rock, powder, lava, diamond;
    // the recipe table must keep that order.
    item->wood = c.materials[0], item->iron = c.materials[1], item->rock = c.materials[2];
    item->powder = c.materials[3], item->lava = c.materials[4], item->diamond = c.materials[5];
    item->gold = c.gold, item->gem = c.gem;
    Transform* t = &card->transform();
    // The identificator is a currency key for a good but a number in text form for a weapon. Text
    // that does not parse becomes template 0, and a template the catalogue lacks leaves the card
    // without a picture.
    if (r.itsResource) arena::art::CurrencyIcon(r.identificator, t, {0, 0.3f}, 1.3f, O + 14);
    else WeaponIcon("icon", t, {0, 0.3f}, ParseInt32(r.identificator).value_or(0), 1.7f, O + 14);
    Text("title", t, {0, -0.95f}, r.title, 0.3f, kInk, O + 18);
}

void CostRow(Transform* panel, const std::string& key, const std::string& label, Vec2 at) {
    arena::art::CurrencyIcon(key, panel, at, 0.62f, O + 14);
    TextMesh* text = Text(label, panel, at + Vec2{0.45f, 0}, "0 / 0", 0.34f, kInk, O + 16);
    // Anchored at its left edge, so longer amounts grow away from the icon instead of over it.
    text->anchor = TextAnchor::MiddleLeft;
}
}  // namespace

void BuildCraftPage(Transform* p) {
    RegisterEffectTemplate();
    GameObject* page = p->gameObject();
    Card("craftBg", p, {-3.5f, -0.4f}, {9.6f, 7.4f}, Color::Bytes(34, 38, 56), O);
    Text("t_craftHeading", p, {-3.5f, 2.9f}, "FORGE", 0.5f, Color::Bytes(255, 206, 90), O + 5);

    GameObject* strip = GameObject::Create("_CraftView", p);
    Transform* s = &strip->transform();
    GameObject* frame = GameObject::Create("selectCraft", s);
    frame->transform().SetLocalPosition({kColumns[0], kRows[0]});
    // Larger than a card by 0.3 in both directions, which leaves a rim of 0.15 showing around it.
    // It sorts at O + 9, just below the cards that start at O + 10, so it never covers their
    // content.
    arena::art::Shape("ring", &frame->transform(), {0, 0}, Sprite::RoundedBox(0.14f), Color::Bytes(255, 206, 60),
                      kCardSize + Vec2{0.3f, 0.3f}, O + 9);
    const auto recipes = CraftRecipes();
    for (size_t i = 0; i < recipes.size(); ++i) RecipeCard(s, recipes[i], static_cast<int>(i));

    Arrow("b_craftListL", p, {-6.6f, -3.7f}, -1, O + 10);
    // Placeholder for the table's 18 recipes at six to a page.
    Text("t_craftListNum", p, {-3.5f, -3.7f}, "1 / 3", 0.42f, kInk, O + 12);
    Arrow("b_craftListR", p, {-0.4f, -3.7f}, 1, O + 10);

    GameObject* panel = Card("costPanel", p, {5.2f, -0.4f}, {6.2f, 7.4f}, Color::Bytes(44, 40, 60), O);
    Transform* c = &panel->transform();
    Text("t_costHeading", c, {0, 3.2f}, "COST", 0.42f, kMutedInk, O + 5);
    for (size_t i = 0; i < kMaterials.size(); ++i) {
        // Two columns, filled row by row: index 3 lands in the right column of the second row, at
        // x = 0.45 and y = 1.2.
        const float x = i % 2 == 0 ? -2.55f : 0.45f, y = 2.2f - 1.0f * static_cast<float>(i / 2);
        CostRow(c, kMaterials[i], std::string("t_") + kMaterials[i], {x, y});
    }
    // Gold and gems use "t_goldNeed" and "t_gemNeed", not the "t_" plus key pattern of the
    // materials above.
    CostRow(c, "gold", "t_goldNeed", {-2.55f, -0.95f});
    CostRow(c, "gem", "t_gemNeed", {0.45f, -0.95f});
    Pressable("b_craftItem", "Untagged", c, {0, -2.5f}, {4.6f, 1.3f}, Color::Grey(), "CRAFT", O + 10);

    auto* system = page->AddComponent<mainCraftSystem>();
    system->createEffect = kEffectTemplate;
    SoundObject("s_click", p, Jingle::Click);
    SoundObject("s_blacksmith", p, Jingle::Anvil);
}

}  // namespace sk::menu
