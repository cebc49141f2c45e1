// One recipe of the crafting page: its cost in the six materials, gold and gems, and what it
// makes, either a weapon with random bonuses or one unit of a counted good.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "menu/economy/purchase.h"
#include "platform/scene/component.h"

namespace sk::menu {

// The six materials in the order their labels are refreshed.
constexpr std::array<const char*, 6> kMaterials = {"wood", "iron", "rock", "powder", "lava", "diamond"};

struct CraftCost {
    std::array<int, 6> materials{};  // in the order of kMaterials
    int gold = 0, gem = 0;
};

// True when the profile covers every part of `cost`.
bool CanPay(const CraftCost& cost);

// The code of a freshly crafted weapon of template `identificator`: "T;crafted;" followed by
// level 2..11, damage -5..20, critical chance 0..10, stun 10..109 hundredths, disarm 0..10,
// flight 0 and weight 0..9 tenths, drawn in that order from the global generator.
std::string CraftedWeaponCode(std::string_view identificator);

// Whether `key` is a counted good a recipe may raise: an integer key of the profile.
bool IsCountedGood(std::string_view key);

// The one craft the page's "b_craftItem" and the campaign make: checks every material, the gold
// and the gems now, then in one transaction takes them and adds one unit of the good
// `identificator` (with `itsResource`) or issues a crafted weapon of that template, not equipped.
// Refused, with nothing changed, when a part is short, when the good is no counted key or is
// already at its limit, or when no item number is left; `made` is the new item's number.
Purchase Craft(const CraftCost& cost, bool itsResource, std::string_view identificator);

class craftItem final : public Component {
public:
    bool targetFirst = false;    // selected when the page starts
    bool itsResource = false;    // true: raises the integer key `identificator` by one
    std::string identificator;   // that key, or the weapon's template number in decimal
    int wood = 0, iron = 0, rock = 0, powder = 0, lava = 0, diamond = 0, gold = 0, gem = 0;
    bool canCreate = false;      // the last affordability check

    CraftCost cost() const;
    // Writes "t_<material>" as "owned / cost", "t_goldNeed" and "t_gemNeed" as the cost, each red
    // or green against the profile, and gates "b_craftItem".
    void UpdateResourceView();
    // Craft with this recipe; the inventory view then shows a new weapon.
    Purchase CraftThisItem();

    const MessageTable* messages() const override;

private:
    void Start() override;
    void CraftThisItemMessage() { CraftThisItem(); }
};

}  // namespace sk::menu
