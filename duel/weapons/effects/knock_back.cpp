#include "duel/weapons/effects/knock_back.h"

#include "platform/physics/circle_collider.h"
#include "platform/physics/point_effector.h"

namespace sk::duel::weapons {

void SetKnockBack(PointEffector2D* KnockBack, CircleCollider2D* KnockBackTaille, float force, float radius) {
    if (KnockBack) KnockBack->forceMagnitude = force;
    if (KnockBackTaille) KnockBackTaille->SetRadius(radius);
}

}  // namespace sk::duel::weapons
