// The knock-back aura some weapons carry: a point effector on a circle trigger around the
// weapon that pushes the other side away; weapons set its force and radius on start.
#pragma once

namespace sk {
class CircleCollider2D;
class PointEffector2D;
}  // namespace sk

namespace sk::duel::weapons {

void SetKnockBack(PointEffector2D* KnockBack, CircleCollider2D* KnockBackTaille, float force, float radius);

}  // namespace sk::duel::weapons
