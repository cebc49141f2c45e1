// The picture of a weapon template on a display: a copy of the template's "weap2" drawing (and
// its grip), laid across the display's child "icon" (or the display itself) at `size` units,
// and the weapon's name in the display's text child "weaponName" when there is one. The drawing
// takes `sortingOrder` (its grip one more).
#pragma once

namespace sk {
class GameObject;
}

namespace sk::arena {

// False when the scene has no catalogue or no such template; the display is left as it was.
bool ShowWeaponIcon(GameObject* display, int templateNumber, float size = 3, int sortingOrder = 1300);

}  // namespace sk::arena
