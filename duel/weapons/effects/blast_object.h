// The growing blast that rockets, bombs and the maps' time bombs go off with: inactive until
// shown; each showing starts at `start` units across and grows by one every physics step,
// with a bright ring and a white-hot flash, for 12 steps. It has no side and no hit of its own:
// the caller puts it on a layer and gives it the hits it deals.
#pragma once

namespace sk {
class GameObject;
class Transform;
}  // namespace sk

namespace sk::duel {

GameObject* BlastObject(Transform* parent, float start);
// A blast of a side's weapon under the fighter, inactive: it pushes (and hurts) the opposing
// fighter once; `tip` is the owner's arm tip.
GameObject* SideBlast(GameObject* fighter, bool right, GameObject* tip, float start, float damage, float push);

}  // namespace sk::duel
