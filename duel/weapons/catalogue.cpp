/*
 * Keeps one constant row per weapon and derives its lookups and lists from them. Single lookups go
 * through Find, which turns a code into a row or null; the lists start from the rows that have a
 * builder. LiveCodes and BuildOrder compute their vectors on the first call and hand out
 * references to the same ones afterwards, while HelpList assembles a new string on each call.
 */
#include "duel/weapons/catalogue.h"

#include <algorithm>
#include <cctype>

#include "duel/weapons/axes/axes_gear.h"
#include "duel/weapons/ink/ink_gear.h"
#include "duel/weapons/melee/blade_gear.h"
#include "duel/weapons/melee/melee_gear.h"
#include "duel/weapons/melee/sabre_gear.h"
#include "duel/weapons/melee/spear_gear.h"
#include "duel/weapons/ranged/shooter_gear.h"
#include "duel/weapons/spells/stone_gear.h"
#include "duel/weapons/spells/wand_gear.h"
#include "duel/weapons/tethered/string_gear.h"
#include "duel/weapons/tethered/thrown_gear.h"

namespace sk::duel {

const char* FamilyName(WeaponFamily family) {
    switch (family) {
        case WeaponFamily::Melee: return "melee";
        case WeaponFamily::Ranged: return "ranged";
        case WeaponFamily::Tethered: return "tethered";
        case WeaponFamily::Spells: return "spells";
        case WeaponFamily::Axes: return "axes";
        case WeaponFamily::Ink: return "ink";
    }
    return "";
}

namespace catalogue {
namespace {

using F = WeaponFamily;

// By code. Slots 8, 9 and 11 hold two objects each: the boots (one per foot), the boxing gloves
// (one per hand) and the two boomerangs (one per hand). The classes of slots 23 and 24 follow
constexpr WeaponSlot kSlots[kCodes] = {
    {1, "Sword", "Sword", F::Melee, "Sword", BuildSword},
    {2, "Marteau", "Hammer", F::Melee, "Hammer", BuildHammer},
    {3, "Grappin", "grappin", F::Tethered, "Grappling hook", BuildGrappin},
    {4, "Shoot", "Gun", F::Ranged, "Gun", BuildGun},
    {5, "Baguette", "Baguette", F::Spells, "Magic wand", BuildBaguette},
    {6, "Yoyo", "Yoyo", F::Tethered, "Yo-yo", BuildYoyo},
    {7, "Arc", "Arc", F::Ranged, "Bow", BuildArc},
    {8, "Boot", "Boot", F::Tethered, "Boots", BuildBoot},
    {9, "Punch", "Gauntlet", F::Tethered, "Boxing gloves", BuildGauntlet},
    {10, "IceCream", "IceCream", F::Melee, "Ice cream", BuildIceCream},
    {11, "Chaussure", "Boomerang", F::Tethered, "Boomerang", BuildBoomerang},
    {12, "Knife", "Knife", F::Melee, "Knife", BuildKnife},
    {13, "Guitare", "Guitarre", F::Spells, "Guitar", BuildGuitarre},
    {14, "Katana", "katana", F::Melee, "Katana", BuildKatana},
    {15, "Bomb", "bomb", F::Ranged, "Bomb", BuildBomb},
    {16, "PortalGun", "PortalGun", F::Ranged, "Portal gun", BuildPortalGun},
    {17, "Faux", "Faux", F::Melee, "Scythe", BuildFaux},
    {18, "Scie", "SCi", F::Melee, "Saw", BuildSci},
    {19, "Hache", "Hache", F::Axes, "Axe", BuildHache},
    {20, "Lance", "Lance", F::Melee, "Spear", BuildLance},
    {21, "Sniper", "Sniper", F::Ranged, "Sniper", BuildSniper},
    {22, "Bouclier", "Bouclier", F::Tethered, "Shield", BuildBouclier},
    {23, "Gauntlet", "InfinityGauntlet", F::Spells, "Magic gauntlet", BuildInfinityGauntlet},
    {24, "Spear", "Lancier", F::Melee, "Two-handed spear", BuildLancier},
    {25, "Lightsaber", "lightsab", F::Melee, "Lightsaber", BuildLightsab},
    {26, "Bazouka", "Bazouka", F::Ranged, "Bazouka", BuildBazouka},
    {27, "Pioche", "Pioche", F::Spells, "Pickaxe", BuildPioche},
    {28, "Shuriken", "Shuriken", F::Melee, "Shuriken", BuildShuriken},
    {29, "IronHand", "IronHand", F::Spells, "Iron hand", BuildIronHand},
    {30, "Pinceau", "Pinceau", F::Ink, "Paintbrush", BuildPinceau},
    {31, "electricAxe", "DoubleAxe", F::Axes, "Electric axe", BuildDoubleAxe},
};

// The first weapons were built in this order; a scene's objects keep their creation order (and
// the run digests with it), so later weapons are built after these, by code.
constexpr int kFirstBuilt[] = {1, 7, 4, 21, 26, 15, 16, 19, 30, 31};

}  // namespace

std::span<const WeaponSlot> Slots() { return kSlots; }

// Rows are found by position, so row n must hold code n + 1 with no gaps: code 7 reads kSlots[6],
// the Arc row. Codes 0 and 32 give null.
const WeaponSlot* Find(int code) { return code >= 1 && code <= kCodes ? &kSlots[code - 1] : nullptr; }

// False for a code outside the table as well as for a row with a null builder.
bool IsLive(int code) {
    const WeaponSlot* s = Find(code);
    return s && s->live();
}

const std::vector<int>& LiveCodes() {
    // The lambda runs once, on the first call; the static vector then lives to the end of the
    // program, so callers may keep the reference.
    static const std::vector<int> codes = [] {
        std::vector<int> v;
        for (const WeaponSlot& s : kSlots)
            if (s.live()) v.push_back(s.code);
        return v;
    }();
    return codes;
}

const std::vector<int>& BuildOrder() {
    static const std::vector<int> codes = [] {
        std::vector<int> v;
        // The fixed codes go first, filtered like the rest, so taking away a row's builder drops
        // its code here without touching kFirstBuilt.
        for (int code : kFirstBuilt)
            if (IsLive(code)) v.push_back(code);
        // Appends what is left in code order, skipping codes already placed: with every row live
        // the list runs 1, 7, 4, 21, 26, 15, 16, 19, 30, 31, then 2, 3, 5, 6, 8 and on.
        for (int code : LiveCodes())
            if (std::find(v.begin(), v.end(), code) == v.end()) v.push_back(code);
        return v;
    }();
    return codes;
}

const char* ClassName(int code) {
    const WeaponSlot* s = Find(code);
    return s ? s->className : "none";
}

std::string HelpList() {
    std::string out;
    for (int code : LiveCodes()) {
        // The separator goes before each entry but the first, so an empty list gives an empty
        // string.
        if (!out.empty()) out += ", ";
        out += std::to_string(code) + ' ';
        // Find needs no null test, since these codes come from the table. The cast to unsigned
        // char matters because std::tolower is undefined for negative values other than EOF.
        for (const char* c = Find(code)->name; *c; ++c) out += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    }
    return out;
}

}  // namespace catalogue
}  // namespace sk::duel
