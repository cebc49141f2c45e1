#include "duel/weapons/melee/sci.h"

#include "duel/battle_game_manager.h"
#include "duel/control/player_direction.h"
#include "duel/duel_sounds.h"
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
    if (!source) source = weapons::SoundEffectSource();
    if (!PowerAbility) PowerAbility = sounds::Dash();
    gManag = BattleGameManager::instance;
    if (!DirPlayer) DirPlayer = weapons::FindDirPlayer(PlayerOneOrTwo);
    if (SpriteRenderer* s = symboleUlt.get()) s->color = weapons::SideColor(isBlue);
}

void SCi::FixedUpdate() {
    if (Rigidbody2D* arm = Bras.get()) arm->AddForce(direction * maniment * Time::fixedDelta());
    direction = weapons::ReadAim(PlayerOneOrTwo, gManag.get(), DirPlayer.get(), leftJoystick.get(),
                                 rightJoystick.get(), JoystickOnZero)
                    .Normalized();
    if (direction.x != 0 || direction.y != 0) Power = direction;
    const bool ready = Cooldown <= 0;
    weapons::ShowReady(ImageIsReady.get(), isBlue, ready);
    if (ready) {
        if (SpriteRenderer* s = symboleUlt.get()) s->color = weapons::SideColor(isBlue);
        weapons::ArmAndRelease(direction, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen);
    }
    if (directionChosen) {
        directionChosen = false;
        if (BattleGameManager* m = gManag.get()) m->CountUltimate(PlayerOneOrTwo);
        if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbility);
        if (SpriteRenderer* s = symboleUlt.get()) s->color = Color::Black();
        Stretch(kGrowth);
        Cooldown = kCooldown;
    }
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
