// The arena skin table: looks, names, gold prices and hit-point bonuses, on "_SkinCollector".
#pragma once

namespace sk {
class GameObject;
}

namespace sk::arena {

// Number of skins (at least 12); skin 0 is free.
int SkinCount();

// Places "_SkinCollector" in the running scene, once per scene.
GameObject* PlaceSkinCollector();

}  // namespace sk::arena
