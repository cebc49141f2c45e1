/*
 * Steers the gauntlet by the player's aim and spends one drawn stone per cooldown. FixedUpdate
 * reads the aim, lets Release start the stone's effect, then ends the two lasting effects, meteors
 * and confusion, when `Cooldown` counts down to their marks. Release moves `StatePower` into
 * `used_` before drawing the next stone, so later steps can still tell which stone is running.
 * Those marks are tested for equality, which works because `Cooldown` falls by exactly one per
 * step.
 */
#include "duel/weapons/spells/infinity_gauntlet.h"

#include "duel/battle_game_manager.h"
#include "duel/control/player_direction.h"
#include "duel/duel_sounds.h"
#include "duel/maps/props/meteore_apparition.h"
#include "duel/weapons/effects/projectile_launch.h"
#include "duel/weapons/ready_indicator.h"
#include "duel/weapons/ultimate_release.h"
#include "duel/weapons/weapon_aim.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui/joystick.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::duel {

// The crystal, its glow and the small stones on the glove share these colours. The ray's orange is
// the default, so a value outside the enum gives orange too.
Color InfinityGauntlet::StoneColor(int stone) {
    switch (stone) {
        case kShield: return Color(1, 0, 0, 1);
        case kBlackHole: return Color(0, 1, 1, 1);
        case kMeteors: return Color(1, 0, 1, 1);
        case kSlow: return Color(0, 1, 0, 1);
        case kConfusion: return Color(1, 1, 0, 1);
        default: return Color(1, 0.5f, 0, 1);
    }
}

void InfinityGauntlet::Start() {
    // What the builder has already set is kept; these lookups fill the gaps. The meteor shower may
    // still be null afterwards, and then that stone just spends its cooldown.
    if (!source) source = weapons::SoundEffectSource();
    if (!PowerAbility) PowerAbility = sounds::Dash();
    gManag = BattleGameManager::instance;
    if (!DirPlayer) DirPlayer = weapons::FindDirPlayer(PlayerOneOrTwo);
    if (!DirCode) DirCode = weapons::FindDirPlayer(PlayerOneOrTwo);
    if (!rb) rb = gameObject()->GetComponent<Rigidbody2D>();
    if (!MeteorLOL) MeteorLOL = MeteoreApparition::OnMap();
    StatePower = Random::RangeInt(0, kStones);
}

void InfinityGauntlet::FixedUpdate() {
    if (Rigidbody2D* body = rb.get()) body->AddForce(direction * maniment * Time::fixedDelta());
    direction = weapons::ReadAim(PlayerOneOrTwo, gManag.get(), DirPlayer.get(), leftJoystick.get(),
                                 rightJoystick.get(), JoystickOnZero)
                    .Normalized();
    if (direction.x != 0 || direction.y != 0) Power = direction;
    const bool ready = Cooldown <= 0;
    if (ready) {
        weapons::ArmAndRelease(direction, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen);
        // Runs before Release, which paints the crystal white, so a step that releases ends with
        // it white.
        if (SpriteRenderer* crystal = ImageCrystale.get()) crystal->color = StoneColor(StatePower);
    }
    weapons::ShowReady(ImageIsReady.get(), isBlue, ready);
    if (directionChosen) Release();
    // The glow needs a count below zero, so it comes one step after the gauntlet is ready and goes
    // out in the step of the release.
    if (SpriteRenderer* glow = ImageReflet.get())
        glow->color = Cooldown < 0 ? StoneColor(StatePower) * Color(1, 1, 1, 0.3f) : Color::Clear();

    if (ChangePlayer) {
        // The deviations are written anew in each step from 200 down to 101. At 100 they are set
        // to zero before the list is emptied, since Confuse reaches the aims through that list.
        if (Cooldown > kConfusionUntil) {
            Confuse(DirxLol, DiryLol);
        } else if (Cooldown == kConfusionUntil) {
            Confuse(0, 0);
            confused_.clear();
            ChangePlayer = false;
        }
    }
    // Comes 170 steps after the release. `StatePower` would be wrong here, as it already holds the
    // next stone.
    if (used_ == kMeteors && Cooldown == kMeteorsUntil)
        if (MeteoreApparition* sky = MeteorLOL.get()) sky->Enable = false;
    --Cooldown;
    ++timeFirsAtt;
}

void InfinityGauntlet::Place(GameObject* effect) const {
    // A launch without impulse: the effect starts from the gauntlet and is given no push.
    weapons::LaunchProjectile(effect, transform(), {}, 0, true);
}

void InfinityGauntlet::Confuse(float x, float y) {
    for (const Ref<PlayerDirection>& aim : confused_)
        if (PlayerDirection* d = aim.get()) {
            d->Devx = x;
            d->Devy = y;
        }
}

void InfinityGauntlet::Release() {
    directionChosen = false;
    if (BattleGameManager* m = gManag.get()) m->CountUltimate(PlayerOneOrTwo);
    if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbility, 0.4f);
    Cooldown = kCooldown;
    used_ = StatePower;
    switch (StatePower) {
        case kShield: Place(Protection.get()); break;
        case kBlackHole:
            if (GameObject* hole = TrouNoir.get())
                weapons::LaunchProjectile(hole, transform(), {0, kBlackHoleImpulse}, 0, true);
            break;
        case kMeteors:
            if (MeteoreApparition* sky = MeteorLOL.get()) sky->Enable = true;
            break;
        case kSlow: Place(Ralentissement.get()); break;
        case kConfusion: {
            // One pair of deviations is drawn for the whole confusion, so the affected aims are
            // all bent the same way.
            DirxLol = Random::RangeFloat(-kConfusionSpread, kConfusionSpread);
            DiryLol = Random::RangeFloat(-kConfusionSpread, kConfusionSpread);
            confused_.clear();
            const PlayerDirection* own = DirCode.get();
            // The aims are gathered once, at the release; a fighter that appears later is not
            // affected. The wielder is told apart by comparing with `DirCode`, which therefore has
            // to be its own aim.
            for (const auto& g : Engine::Current().objects()) {
                if (!g || g->destroyPending()) continue;
                if (auto* aim = g->GetComponent<PlayerDirection>(); aim && aim != own) confused_.emplace_back(aim);
            }
            ChangePlayer = true;
            Confuse(DirxLol, DiryLol);
            break;
        }
        default:
            if (GameObject* ray = Rayon.get()) {
                Place(ray);
                if (auto* body = ray->GetComponent<Rigidbody2D>()) {
                    // The ray's art is long in y, hence the -90: an aim of (1, 0) gives 0 - 90 =
                    // -90, which turns its +y to the right.
                    body->SetRotation(mathf::Atan2Deg(Power.y, Power.x) - 90);  // the beam drawn along its flight
                    body->AddForce(Power * kRayImpulse, ForceMode2D::Impulse);
                }
            }
            break;
    }
    StatePower = Random::RangeInt(0, kStones);
    if (SpriteRenderer* crystal = ImageCrystale.get()) crystal->color = Color::White();
}

}  // namespace sk::duel
