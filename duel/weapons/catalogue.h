// The duel's weapon catalogue: the only place a weapon slot lives. Each of the 31 slots has its
// code (the duel manager's `weaponB` / `weaponR` and `--duel-weapons`), the name of the objects it
// switches on, its class, its family, the name the menu and `--help` show, and the builder that
// puts it on a fighter; a slot without a builder is not in the game yet. The weapon manager, the
// duel menu, the command line and the league all read it, so a new weapon is its class file, its
// row here and its builder.
#pragma once
#include <array>
#include <span>
#include <string>
#include <vector>

#include "platform/scene/object.h"

namespace sk {
class GameObject;
class SpriteRenderer;
}  // namespace sk

namespace sk::duel {

enum class WeaponFamily { Melee, Ranged, Tethered, Spells, Axes, Ink };
const char* FamilyName(WeaponFamily family);  // "melee", "ranged", … (the folder under duel/weapons/)

struct WeaponSlot;

// What a builder gets: the fighter the weapon hangs on, its side, its arm tip ("bout"), the
// display's gauge for the ready state, and its row (whose `object` names the weapon's body).
struct WeaponGear {
    GameObject* fighter = nullptr;
    bool right = false;
    GameObject* tip = nullptr;
    SpriteRenderer* gauge = nullptr;
    const WeaponSlot* slot = nullptr;
};

// What one slot puts on each side (0: left, 1: right): the weapon's own objects and the
// projectile pools that only it uses. Its builder files them here.
struct WeaponObjects {
    std::array<std::vector<Ref<GameObject>>, 2> objects, pools;
};

using WeaponBuilder = void (*)(const WeaponGear& gear, WeaponObjects& out);

struct WeaponSlot {
    int code;
    const char* object;      // the slot's objects, without the side suffix ("Shoot": "Shoot", "Shoot d")
    const char* className;   // the weapon's component class
    WeaponFamily family;
    const char* name;        // shown in the duel menu; lower case in `--help`
    WeaponBuilder build;     // null: not in the game yet
    bool live() const { return build != nullptr; }
};

namespace catalogue {

constexpr int kCodes = 31;  // codes 1..31

std::span<const WeaponSlot> Slots();        // every slot, by code
const WeaponSlot* Find(int code);           // null outside 1..31
bool IsLive(int code);
const std::vector<int>& LiveCodes();        // the codes in the game, in code order
const std::vector<int>& BuildOrder();       // the same codes in the order the arena builds them
const char* ClassName(int code);            // "none" outside 1..31
std::string HelpList();                     // "1 sword, 4 gun, …": the live slots for `--help`

}  // namespace catalogue

}  // namespace sk::duel
