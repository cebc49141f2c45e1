// The knock-back aura some weapons carry: a point effector on a circle trigger around the
// weapon that pushes the other side away; weapons set its force and radius on start.
#pragma once
#include "platform/core/math.h"
#include "platform/scene/object.h"

namespace sk {
class CircleCollider2D;
class GameObject;
class PointEffector2D;
}  // namespace sk

namespace sk::duel::weapons {

// Builds the aura on a weapon's striking body at `at` (a trigger circle whose point effector
// pushes only the other fighter's parts) and hands back its effector and circle.
void KnockBackAura(GameObject* weapon, bool right, Vec2 at, Ref<PointEffector2D>& effector,
                   Ref<CircleCollider2D>& circle);

void SetKnockBack(PointEffector2D* KnockBack, CircleCollider2D* KnockBackTaille, float force, float radius);

}  // namespace sk::duel::weapons
