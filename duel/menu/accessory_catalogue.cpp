/*
 * Holds one fixed accessory table, built on the first call and shared by reference afterwards, and
 * looks entries up by scanning it, so a pointer it returns stays good for the rest of the run.
 */
#include "duel/menu/accessory_catalogue.h"

namespace sk::duel {

const std::vector<AccessoryEntry>& Accessories() {
    static const std::vector<AccessoryEntry> table{
        {0, 0, "None"},          {1, 0, "Headband"},    {2, 1, "Cap"},        {3, 2, "Top hat"},
        {4, 3, "Viking helmet"}, {5, 4, "Crown"},       {6, 5, "Ninja mask"}, {7, 13, "Cape"},
        {8, 14, "Devil horns"},  {9, 15, "Halo"},       {10, 16, "Wizard hat"}, {11, 17, "Pirate hat"},
    };
    return table;
}

const AccessoryEntry* FindAccessory(int num) {
    for (const AccessoryEntry& e : Accessories())
        if (e.num == num) return &e;
    return nullptr;
}

}  // namespace sk::duel
