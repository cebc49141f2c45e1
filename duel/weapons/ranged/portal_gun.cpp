/*
 * Steers the gun by a force applied ahead of it and, on each accepted release, launches one of two
 * fixed portals, alternating between them. It reads the aim and arms the shot itself instead of
 * going through the combined helpers its sibling shooters use.
 */
#include "duel/weapons/ranged/portal_gun.h"

#include "duel/battle_game_manager.h"
#include "duel/control/player_direction.h"
#include "duel/duel_sounds.h"
#include "duel/weapons/effects/projectile_launch.h"
#include "duel/weapons/ranged/shooter_steps.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui/joystick.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::duel {

void PortalGun::Start() {
    if (!PowerAbility1) PowerAbility1 = sounds::Jump();
    if (!PowerAbility2) PowerAbility2 = sounds::Dash();
    weapons::FindShooterLinks(*this);
}

void PortalGun::FixedUpdate() {
    --Cooldown;
    ++timeFirsAtt;
    direction = weapons::ReadAim(PlayerOneOrTwo, gManag.get(), DirPlayer.get(), leftJoystick.get(),
                                 rightJoystick.get(), JoystickOnZero)
                    .Normalized();
    // Pulled at a point ahead of it, the gun turns to face the aim.
    if (Rigidbody2D* body = rb.get())
        body->AddForceAtPosition(direction * maniment * Time::fixedDelta(), body->position() + direction * kAimLever);
    if (direction.x != 0 || direction.y != 0) Power = direction;
    weapons::ShowReady(ImageIsReady.get(), isBlue, Cooldown <= 0);
    // Arming is skipped while cooling, so the flags stay as they were. Set to 20 on a shot, the
    // count is back at 0 twenty steps later, matching the gauge's test above.
    if (Cooldown > 0) return;
    weapons::ArmAndRelease(direction, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen);
    if (!directionChosen) return;
    // Cleared first, so one release fires one portal.
    directionChosen = false;
    FirePortal();
}

void PortalGun::FirePortal() {
    Cooldown = kUltimateCooldown;
    if (BattleGameManager* m = gManag.get()) m->CountUltimate(PlayerOneOrTwo);
    BulletSpeed.x = -Speed;
    GameObject* portal = nullptr;
    // TimePortal starts at 0, so SuperBullet2 goes first. The same portal comes round again after
    // two shots, and is relaunched without a check that it has closed.
    if (TimePortal == 1) {
        if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbility2);
        portal = SuperBullet1.get();
        TimePortal = 0;
    } else {
        if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbility1);
        portal = SuperBullet2.get();
        TimePortal = 1;
    }
    weapons::LaunchProjectile(portal, transform(), BulletSpeed);
}

}  // namespace sk::duel
