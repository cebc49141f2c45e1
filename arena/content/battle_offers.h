// The rewards a story battle offers besides its payout: the weapon offer "rewardWeapon" (with the
// pointer "weaponHere" it leaves at the weapon), and the chest dialog "Dialog" that replaces the
// victory screen: a weapon chest after story levels 5 (template 3) and 10 (template 6), the
// scroll chest after levels 20, 28, 40, 55, 70, 85 and 100 (played in the scenes from 18 on).
#pragma once

namespace sk::arena {

class MainConfig;

// The chest dialog of story scene `level`: the weapon chest row it gives, or 0 for none.
int WeaponChestOfStoryScene(int level);

// Places the offers of story scene `level`; `config` is the scene's battle controller.
void PlaceStoryOffers(int level, MainConfig& config);

}  // namespace sk::arena
