/*
 * Holds the practice duel's weapon table, looks a weapon up by its number and lists the choices as
 * text.
 */
#include "duel/weapons/practice.h"

#include <cctype>
#include <string>

#include "duel/weapons/melee/spear_gear.h"
#include "duel/weapons/tethered/string_gear.h"

namespace sk::duel::practice {
namespace {

using F = WeaponFamily;

// Codes must run from 1 in row order, because Find uses number - 1 as the index.
constexpr WeaponSlot kSlots[] = {
    {1, "EpeDouble", "EpeDoublePlayer", F::Melee, "Old sword", BuildEpeDoublePlayer},
    {2, "Fouet", "fouet", F::Tethered, "Whip", BuildFouet},
};

}  // namespace

std::span<const WeaponSlot> Slots() { return kSlots; }

const WeaponSlot* Find(int number) {
    return number >= 1 && number <= static_cast<int>(std::size(kSlots)) ? &kSlots[number - 1] : nullptr;
}

// With the two rows above this gives "1 old sword, 2 whip".
std::string HelpList() {
    std::string out;
    for (const WeaponSlot& s : kSlots) {
        if (!out.empty()) out += ", ";
        out += std::to_string(s.code) + ' ';
        for (const char* c = s.name; *c; ++c) out += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    }
    return out;
}

}  // namespace sk::duel::practice
