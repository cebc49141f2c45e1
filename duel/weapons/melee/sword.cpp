#include "duel/weapons/melee/sword.h"

#include "duel/control/player_direction.h"
#include "duel/weapons/melee/charge_dash.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/time.h"

namespace sk::duel {

static_assert(Sword::kFull == weapons::kBarFull && Sword::kRecupSteps == weapons::kDashSteps);

const MessageTable Sword::kMessages{{"recupstate", &Sword::recupstate}};

void Sword::Start() { weapons::StartChargeDash(*this); }

void Sword::recupstate() { weapons::RechargeDashBar(*this); }

// The sword's dash is a kinematic move of the blade along the dash vector.
void Sword::FixedUpdate() {
    weapons::ChargeDashStep(
        *this, weapons::DashHold::UntilPartRefilled,
        [this](Rigidbody2D& rb) { rb.MovePosition(rb.position() + Powerhit * speed2 * Time::fixedDelta()); }, [] {});
}

}  // namespace sk::duel
