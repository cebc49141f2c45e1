/*
 * Runs the scythe's aim and its ultimate from a single countdown. A release sets Cooldown to 370,
 * opens the ring at full radius and makes the wielder a ghost; the following steps shrink the ring
 * and end the ghosting as the countdown passes fixed values. The ring's collider holds the current
 * radius, so no separate copy is kept.
 */
#include "duel/weapons/melee/faux.h"

#include <algorithm>

#include "duel/battle_game_manager.h"
#include "duel/control/player_direction.h"
#include "duel/duel_sounds.h"
#include "duel/weapons/effects/ghost.h"
#include "duel/weapons/melee/melee_steps.h"
#include "duel/weapons/ranged/shooter_steps.h"
#include "duel/weapons/ready_indicator.h"
#include "duel/weapons/ultimate_release.h"
#include "duel/weapons/weapon_aim.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui/joystick.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::duel {

void Faux::Start() {
    weapons::FindMeleeLinks(*this);
    if (!PowerAbility) PowerAbility = sounds::Dash();
    if (!rb) rb = gameObject()->GetComponent<Rigidbody2D>();
    if (SpriteRenderer* s = symboleUlt.get()) s->color = weapons::SideColor(isBlue);
}

// Gives 0 when the ring or its circle collider is absent, which SetRing's clamp then keeps at 0
// while shrinking.
float Faux::ringRadius() const {
    const GameObject* ring = ObjectEnvoi.get();
    const auto* circle = ring ? ring->GetComponent<CircleCollider2D>() : nullptr;
    return circle ? circle->radius() : 0;
}

// The ring's reach and its look together; it closes down to nothing, never below.
void Faux::SetRing(float radius) {
    GameObject* ring = ObjectEnvoi.get();
    if (!ring) return;
    radius = std::max(radius, 0.0f);
    if (auto* circle = ring->GetComponent<CircleCollider2D>()) circle->SetRadius(radius);
    // The look is sized by diameter: radius 15 draws 30 by 30.
    if (auto* look = ring->GetComponent<SpriteRenderer>()) look->size = {radius * 2, radius * 2};
}

void Faux::FixedUpdate() {
    weapons::AimMelee(*this, rb.get());
    GameObject* ring = ObjectEnvoi.get();
    if (weapons::ReadyAndReleased(*this, symboleUlt.get(), weapons::SideColor(isBlue))) {
        if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbility);
        if (ring) {
            ring->transform().SetPosition(transform().position());
            ring->transform().SetRotation(transform().rotation());
            ring->SetActive(true);
            // The last cast left the ring shrunk, so each cast has to restore the full radius.
            SetRing(kRingRadius);
        }
        if (SpriteRenderer* s = symboleUlt.get()) s->color = Color::Black();
        weapons::SetGhost(PlayerParent.get(), PlayerOneOrTwo, gManag.get(), true);
        Cooldown = kCooldown;
    } else if (Cooldown > kRingUntil && ring) {
        // Shrinking 0.16 a step from 15 leaves 0.12 after 93 steps, and the 94th clamps to 0.
        SetRing(ringRadius() - kShrink);
        ring->transform().SetPosition(transform().position());
    }
    // An exact match ends the ghosting once per countdown, 50 steps after the release; Cooldown
    // goes on falling below zero afterwards.
    if (Cooldown == kSolidAgainAt) weapons::SetGhost(PlayerParent.get(), PlayerOneOrTwo, gManag.get(), false);
    --Cooldown;
    ++timeFirsAtt;
}

}  // namespace sk::duel
