/*
 * Pushes the guitar's body along the player's aim in each physics step and, once the cooldown is
 * over, plays the spell that was drawn for it. FixedUpdate sets the pace: Release places and
 * starts one effect, Follow keeps the laser and the updraft on the guitar afterwards, and
 * `Cooldown` and `CountLaserBlock` count the steps. `StatePower` carries the draw from one release
 * to the next, so Release has to use it before drawing again.
 */
#include "duel/weapons/spells/guitarre.h"

#include "duel/battle_game_manager.h"
#include "duel/control/player_direction.h"
#include "duel/duel_sounds.h"
#include "duel/weapons/effects/projectile_launch.h"
#include "duel/weapons/ready_indicator.h"
#include "duel/weapons/spells/wand_gear.h"
#include "duel/weapons/ultimate_release.h"
#include "duel/weapons/weapon_aim.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui/joystick.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::duel {

namespace {

// Puts `effect` where the guitar is, turned by `turn`, body and all.
void PlaceAt(GameObject* effect, const Transform& guitar, float turn) {
    if (!effect) return;
    const Vec2 at = guitar.position();
    const float angle = guitar.rotation() + turn;
    // Transform and body get the same pose, so neither stays where the effect was last used. With
    // the guitar at 30 degrees, a turn of -90 puts the laser at -60.
    effect->transform().SetPosition(at);
    effect->transform().SetRotation(angle);
    if (auto* body = effect->GetComponent<Rigidbody2D>()) {
        body->SetPosition(at);
        body->SetRotation(angle);
    }
}

}  // namespace

void Guitarre::Start() {
    if (!source) source = weapons::SoundEffectSource();
    if (!PowerAbilityATTACK) PowerAbilityATTACK = sounds::Dash();
    if (!PowerAbilityMONTE) PowerAbilityMONTE = sounds::Jump();
    if (!PowerAbilitySTAGNE) PowerAbilitySTAGNE = sounds::Block();
    gManag = BattleGameManager::instance;
    if (!DirPlayer) DirPlayer = weapons::FindDirPlayer(PlayerOneOrTwo);
    if (!rb) rb = gameObject()->GetComponent<Rigidbody2D>();
    StatePower = Random::RangeInt(0, kSpells);
    if (SpriteRenderer* mark = symboleUlt.get()) mark->color = SpellColor(StatePower);
}

void Guitarre::FixedUpdate() {
    const float step = Time::fixedDelta();
    // Pushes along the aim read in the previous step; the new one is read just after.
    if (Rigidbody2D* body = rb.get()) body->AddForce(direction * maniment * step);
    direction = weapons::ReadAim(PlayerOneOrTwo, gManag.get(), DirPlayer.get(), leftJoystick.get(),
                                 rightJoystick.get(), JoystickOnZero)
                    .Normalized();
    if (direction.x != 0 || direction.y != 0) Power = direction;
    const bool ready = Cooldown <= 0;
    weapons::ShowReady(ImageIsReady.get(), isBlue, ready);
    if (ready) {
        if (SpriteRenderer* mark = symboleUlt.get()) mark->color = SpellColor(StatePower);
        weapons::ArmAndRelease(direction, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen);
    }
    // Release sets 150 and the end of that step takes one off, so the effects follow for the 89
    // steps that start with `Cooldown` at 149 down to 61.
    if (Cooldown > kFollowAbove) Follow();
    if (directionChosen) Release();
    // The release step itself takes 80 to 79, and the aim is freed 78 steps later, when the count
    // falls to 1. One bit is cleared, so the body's other constraints stay.
    if (CountLaserBlock > 0 && --CountLaserBlock == 1)
        if (Rigidbody2D* body = rb.get()) body->SetConstraints(body->constraints() & ~RigidbodyConstraints2D::FreezeRotation);
    --Cooldown;
    ++timeFirsAtt;
}

void Guitarre::Follow() {
    // The notes are not moved here, which is why they stay where Release put them.
    if (GameObject* wind = UpSouffle.get(); wind && wind->activeSelf()) PlaceAt(wind, transform(), 0);
    if (GameObject* beam = Laser.get(); beam && beam->activeSelf()) PlaceAt(beam, transform(), kLaserTurn);
}

void Guitarre::Release() {
    directionChosen = false;
    if (BattleGameManager* m = gManag.get()) m->CountUltimate(PlayerOneOrTwo);
    Cooldown = kCooldown;
    AudioSource* s = source.get();
    if (StatePower == kUpdraft) {
        if (s) s->PlayOneShot(PowerAbilityMONTE);
        PlaceAt(UpSouffle.get(), transform(), 0);
        weapons::Flash(UpSouffle.get());
    } else if (StatePower == kNotes) {
        if (s) s->PlayOneShot(PowerAbilitySTAGNE);
        PlaceAt(RandomAttackNote.get(), transform(), 0);
        weapons::Flash(RandomAttackNote.get());
    } else {
        if (s) s->PlayOneShot(PowerAbilityATTACK);
        PlaceAt(Laser.get(), transform(), kLaserTurn);
        weapons::Flash(Laser.get());
        if (Rigidbody2D* body = rb.get()) body->SetConstraints(body->constraints() | RigidbodyConstraints2D::FreezeRotation);
        CountLaserBlock = kLaserBlock;
    }
    // The next spell is drawn at once but not shown: the mark stays white until FixedUpdate finds
    // the cooldown over.
    StatePower = Random::RangeInt(0, kSpells);
    if (SpriteRenderer* mark = symboleUlt.get()) mark->color = Color::White();
}

}  // namespace sk::duel
