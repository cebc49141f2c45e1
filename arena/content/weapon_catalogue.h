// The arena weapon catalogue: the tuning table of every weapon template, its drawn shape, and
// the "_WeaponCollector" object that holds the templates.
#pragma once
#include <string>

#include "platform/core/math.h"

namespace sk {
class GameObject;
}

namespace sk::arena {

// Number of templates in the catalogue (at least 34).
int WeaponTemplateCount();
// Template name of catalogue entry `number` ("weapon<number>"), for Prefabs::Instantiate.
std::string WeaponTemplateName(int number);

// Places "_WeaponCollector" with every template (inactive children) in the running scene,
// once per scene: a second call returns the existing object.
GameObject* PlaceWeaponCollector();

// Places a `weaponRespawn` spawn point at `position`: the player's equipped weapon appears
// there, lying free, when the battle starts.
GameObject* PlaceWeaponSpawnPoint(Vec2 position);

}  // namespace sk::arena
