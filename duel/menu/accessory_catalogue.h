// The accessories a duel fighter may wear, by number: what the menu calls each one and which
// bit of the skin mask unlocks it. Number 0 is none; 0 and 1 are everyone's from the start,
// the others come with the skins the rounds unlock (bits 13..17 also with the survival record).
#pragma once
#include <vector>

namespace sk::duel {

struct AccessoryEntry {
    int num;             // as the duel manager's AccesorieB / AccesorieR
    int UnlockNum;       // bit of the skin mask
    const char* name;    // the menu's caption
};

// Every accessory, in number order from 0.
const std::vector<AccessoryEntry>& Accessories();
// The entry of accessory `num`, or null when there is none of that number.
const AccessoryEntry* FindAccessory(int num);

}  // namespace sk::duel
