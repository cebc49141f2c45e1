// The scene objects that weapons and fighters copy at run time: the statistic effects
// "fireWeapon", "electicWeapon", "sunWeapon", the burn "flameEffect", the floating numbers
// "dmgText" and "restoreHp", and "effectRevive". They wait far outside the arena.
#pragma once

namespace sk::arena {

// Places all seven in the running scene, once per scene.
void PlaceWeaponSceneObjects();

// Places everything of this file and of the catalogue and skin table: the collectors and the
// scene objects above. What every battle scene calls first.
void PlaceArenaContent();

}  // namespace sk::arena
