// The practice duel's weapons: two humans on one device, both holding the same weapon that no
// selection slot offers. Each row is a catalogue-style slot (its number, its objects' name, its
// class, the caption the menu shows, its builder); a new practice weapon is one more row.
#pragma once
#include <span>

#include "duel/weapons/catalogue.h"

namespace sk::duel::practice {

std::span<const WeaponSlot> Slots();   // by number, from 1
const WeaponSlot* Find(int number);    // null outside 1..Slots().size()
std::string HelpList();                // "1 old sword, …" for `--help`

}  // namespace sk::duel::practice
