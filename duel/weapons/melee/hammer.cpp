#include "duel/weapons/melee/hammer.h"

#include "duel/control/player_direction.h"
#include "duel/weapons/effects/knock_back.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/point_effector.h"
#include "duel/weapons/melee/charge_dash.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/time.h"

namespace sk::duel {

static_assert(Hammer::kFull == weapons::kBarFull && Hammer::kRecupSteps == weapons::kDashSteps);

const MessageTable Hammer::kMessages{{"recupstate", &Hammer::recupstate}};

void Hammer::Start() {
    weapons::StartChargeDash(*this);
    if (LineRenderer* bar = SwordCharge.get()) bar->sortingOrder = kForegroundOrder;
    weapons::SetKnockBack(KnockBack.get(), KnockBackTaille.get(), kKnockBackForce, kKnockBackRadius);
}

void Hammer::recupstate() { weapons::RechargeDashBar(*this); }

// Outside a dash the hammer pushes itself towards the aim; during one it spins, the way the
// last aim leaned. An emptied bar holds the spin still until it is full again.
void Hammer::FixedUpdate() {
    const float step = Time::fixedDelta();
    weapons::ChargeDashStep(
        *this, weapons::DashHold::WhileEmptied,
        [this, step](Rigidbody2D& rb) {
            if (Powerhit.x < 0) rb.AddRelativeForce(Vec2{0, speed2 * step});
            else if (Powerhit.x > 0) rb.AddRelativeForce(Vec2{0, -speed2 * step});
        },
        [this, step] {
            if (Rigidbody2D* rb = rbSword.get()) rb->AddForce(direction * maniment * step);
        });
}

}  // namespace sk::duel
