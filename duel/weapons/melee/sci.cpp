/*
 * Drives the saw step by step: it aims the arm, waits for a release, then lengthens the blade and
 * starts one counter that times both the shortening and the next use. The ready mark starts in the
 * side colour and turns black when the ultimate is spent.
 */
#include "duel/weapons/melee/sci.h"

#include "duel/battle_game_manager.h"
#include "duel/control/player_direction.h"
#include "duel/duel_sounds.h"
#include "duel/weapons/melee/melee_steps.h"
#include "duel/weapons/ranged/shooter_steps.h"
#include "duel/weapons/ready_indicator.h"
#include "duel/weapons/ultimate_release.h"
#include "duel/weapons/weapon_aim.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui/joystick.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::duel {

void SCi::Start() {
    weapons::FindMeleeLinks(*this);
    if (!PowerAbility) PowerAbility = sounds::Dash();
    if (SpriteRenderer* s = symboleUlt.get()) s->color = weapons::SideColor(isBlue);
}

void SCi::FixedUpdate() {
    weapons::AimMelee(*this, Bras.get());
    if (weapons::ReadyAndReleased(*this, symboleUlt.get(), weapons::SideColor(isBlue))) {
        if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbility);
        if (SpriteRenderer* s = symboleUlt.get()) s->color = Color::Black();
        Stretch(kGrowth);
        Cooldown = kCooldown;
    }
    // Set to 220 and lowered once a step, the counter reads 135 on the 85th step after the
    // release; the exact match makes the shrink happen once.
    if (Cooldown == kShortAgainAt) Stretch(1 / kGrowth);
    --Cooldown;
    ++timeFirsAtt;
}

void SCi::Stretch(float factor) {
    for (Transform* child : transform().children()) {
        GameObject* g = child->gameObject();
        if (!g || g->GetComponent<SCi>()) continue;
        Vec2 s = child->localScale();
        s.y *= factor;
        child->SetLocalScale(s);
    }
}

}  // namespace sk::duel
