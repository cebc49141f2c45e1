// The item code: the nine ";"-separated fields that describe one weapon item of the inventory,
// stored under the item's number. Also the "items" list format, the rarity tiers and the
// statistics an item gives its weapon.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"

namespace sk {

constexpr int kItemCodeFields = 9;

struct ItemCode {
    int32_t templateNumber = 0;  // field 0: index into the weapon catalogue
    bool crafted = false;        // field 1: "crafted", else "0"
    int32_t level = 0;           // field 2: upgrade level
    float damage = 0;            // field 3: added to damage
    float chanceCrit = 0;        // field 4: percent points added to the critical chance
    float stun = 0;              // field 5: hundredths added to the stun coefficient
    float chanceDisarm = 0;      // field 6: percent points added to the disarm chance
    float flight = 0;            // field 7: thousandths added to the rigid body's drag
    float weight = 0;            // field 8: tenths added to the rigid body's mass
    bool operator==(const ItemCode&) const = default;
};

// Reads a code. Damaged text never fails: missing fields read 0, extra fields are ignored,
// a numeric field that is not a number reads 0, an origin other than "0"/"crafted" reads as "0",
// and a template number outside 0..catalogueSize-1 reads 0. `problem`, when given, receives one
// line describing what was repaired ("" for a clean code). Nothing is logged here.
ItemCode ParseItemCode(std::string_view text, int catalogueSize, std::string* problem = nullptr);

// The code's text: integers for fields 0 and 2, the shortest float text for fields 3 to 8.
std::string FormatItemCode(const ItemCode& code);

// The code of a fresh copy of template `templateNumber`: "T;0;0;0;0;0;0;0;0".
std::string TemplateItemCode(int32_t templateNumber);

// The elements of an "items" list in order, empty elements skipped (a leading ";" is harmless).
// Elements are returned as written; ListedItems (item_store.h) also drops junk ones.
std::vector<std::string> SplitItemList(std::string_view items);

// Rarity shown by tints. Template numbers 0-14 plain, 15-20 blue, 21-24 magenta, 25 and up red;
// a crafted item is orange whatever its template.
enum class ItemTier { Plain, Blue, Magenta, Red, Crafted };
ItemTier TierOfTemplate(int32_t templateNumber);
ItemTier TierOf(const ItemCode& code);
// The tint of an inventory cell's sprites (alpha 0.3); nullopt for plain items, whose cells keep
// their own colours.
std::optional<Color> TierTint(ItemTier tier);

// A weapon template's statistics as the battle uses them.
struct WeaponStats {
    float damage = 0, chanceCrit = 0, critDamage = 0, stunCoeficient = 0, chanceDisarm = 0;
    float lifeSteal = 0, backDamage = 0, fireDamage = 0;
    float drag = 0;  // rigid body's linear drag
    float mass = 0;  // rigid body's mass
};

constexpr float kMinItemDrag = 0.001f;

// The template's statistics with the item's bonuses and fire level (the battle's weapon):
// damage, crit, disarm plus fields 3, 4, 6; stun plus field 5 / 100; drag plus field 7 / 1000,
// at least 0.001; mass plus field 8 / 10; fire damage plus 3 per fire level.
WeaponStats WithItem(const WeaponStats& base, const ItemCode& code, int32_t fireLevel);

// The characteristics panel's figures that differ from the battle's:
// weight in tenths, mass × 10 + field 8 / 10 × 10 in floating point;
float PanelWeight(float baseMass, const ItemCode& code);
// fire damage, 1.75 × base + (3d + 3d/2 + 3d/4) with truncating integer divisions.
float PanelFireDamage(float baseFireDamage, int32_t fireLevel);

}  // namespace sk
