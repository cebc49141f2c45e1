/*
 * Runs a weapon's life from pick-up through blows to release, driven by countdown timers and the
 * pair `player` and `lastPlayer`. FixedUpdate records the speed before each physics step,
 * OnCollisionEnter2D turns that speed into damage, and DoDamage passes the result to the victim's
 * Stats and rewards the attacker. Hits are credited to `lastPlayer`, not `player`, so a weapon
 * that has just been let go still counts for its owner. Update runs the timers down, draws the
 * cord and ends that ownership when the grace time is over.
 */
#include "arena/weapon_main.h"

#include <cmath>
#include <string>

#include "arena/camera_shake.h"
#include "arena/controll.h"
#include "arena/dmg_text_effect.h"
#include "arena/fire_damage.h"
#include "arena/main_config.h"
#include "arena/stats.h"
#include "arena/content/arena_sounds.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/prefab.h"
#include "platform/scene/time.h"

namespace sk::arena {

namespace {
constexpr float kCooldown = 0.5f;          // seconds between two hits of one weapon
constexpr float kReleaseGrace = 2;         // seconds a released weapon still hits for its owner
constexpr float kFlameSeconds = 10;
const Vec2 kEffectOffset{0, -1};

GameObject* Child(GameObject* g, const char* name) {
    Transform* t = g->transform().Find(name);
    return t ? t->gameObject() : nullptr;
}

// Stats sit on the fighter root, while collisions and `lastPlayer` name a body below it. Going up
// one level gives the root for both, so only direct children of a fighter resolve to it.
GameObject* ParentOf(GameObject* g) {
    Transform* p = g ? g->transform().parent() : nullptr;
    return p ? p->gameObject() : nullptr;
}

// Attaches a copy of the scene object `name` to `weapon` below its grip end.
void ShowEffect(GameObject* weapon, const char* name) {
    GameObject* original = GameObject::Find(name);
    if (!original) return;
    GameObject* copy = Prefabs::Instantiate(original, weapon->transform().position());
    if (!copy) return;
    copy->transform().SetParent(&weapon->transform(), false);
    copy->transform().SetLocalPosition(kEffectOffset);
}
}  // namespace

// -15 lies outside the -10 to 0 window that Update watches, so an idle weapon does not trigger
// StopEffect there.
WeaponMain::WeaponMain() : timerHitEffect(-15) {}

const MessageTable* WeaponMain::messages() const {
    static const MessageTable table{
        {"SetPlayer", &WeaponMain::SetPlayer},
        {"StartEffect", &WeaponMain::StartEffect},
        {"StopEffect", &WeaponMain::StopEffect},
    };
    return &table;
}

// At 20 units/s with a factor of 10 this gives 20 / 10 * 10 * 0.7 = 14.
float WeaponMain::HitDamage(float impactSpeed, float damageFactor) { return impactSpeed / 10 * damageFactor * 0.7f; }

void WeaponMain::SetPlayer(GameObject* pl) {
    // The sound marks only the change from free to held; passing the weapon from one holder
    // straight to another is silent.
    if (pl && !player) sounds::PickUp();
    player = pl;
    // Null clears the owner too, so no grace time follows; the grace runs only when `player` alone
    // becomes empty.
    lastPlayer = pl;
}

void WeaponMain::Start() {
    timerEffectApply = 1;
    // The field holds a bonus until now: 0.5 becomes a multiplier of 2. Code reading it before
    // Start sees the bare bonus.
    critDamage += 1.5f;
    body_ = gameObject()->GetComponent<Rigidbody2D>();
    cord_ = gameObject()->GetComponent<LineRenderer>();
    if (cord_) cord_->positions.reserve(2);  // the cord to the holder, set every frame it is held
    if (GameObject* g = Child(gameObject(), "freeWeapon")) freeWeapon = g;
    if (GameObject* g = Child(gameObject(), "effectHitWeapon")) hitEffect = g;
    GameObject* picture = Child(gameObject(), "weap2");
    if (!picture) picture = gameObject();
    if (GameObject* smoke = Child(gameObject(), "Smoke")) {
        auto* particles = smoke->GetComponent<ParticleSystem>();
        auto* sprite = picture->GetComponent<SpriteRenderer>();
        if (particles && sprite) particles->sprite = sprite->sprite;
    }
    // Detaches the hit effect, which is why it has to be looked up as a child first.
    StopEffect();
    dmgText = GameObject::Find("dmgText");
    if (MainConfig* config = MainConfig::Find(); config && !config->players.empty()) playerHero = config->players[0];
}

void WeaponMain::FixedUpdate() {
    // Sampled before the step because the collision callback runs after the solver has already
    // changed the body's velocity.
    if (body_) impactVelocity_ = body_->velocity();
    // A held weapon is heard each time it speeds past a swing, and not again within a moment.
    const float speed = impactVelocity_.Length();
    const bool fast = player && speed > sounds::kSwingSpeed;
    swingRest_ -= Time::fixedDelta();
    // Only the moment of crossing the threshold counts. A swing that begins during the rest stays
    // silent however long it lasts, since `swinging_` is set regardless.
    if (fast && !swinging_ && swingRest_ <= 0) {
        sounds::Swing(speed);
        swingRest_ = 0.25f;
    }
    swinging_ = fast;
}

void WeaponMain::Update() {
    const float dt = Time::delta();
    timerHitEffect -= dt;
    timerDamage -= dt;
    timerEffectApply -= dt;

    // Runs once, about a second after Start, which leaves other code time to set the statistics.
    // The jump to -500 puts the timer below the window for good.
    if (timerEffectApply > -100 && timerEffectApply < 0) {
        timerEffectApply = -500;
        if (fireDamage > 0) ShowEffect(gameObject(), "fireWeapon");
        if (stunCoeficient > 1.5f) ShowEffect(gameObject(), "electicWeapon");
        if (chanceDisarm > 15) ShowEffect(gameObject(), "sunWeapon");
    }
    // Same window scheme: a hit sets 0.1 or 0.5, the effect is detached on the first frame below
    // zero, and -11 keeps this from repeating.
    if (timerHitEffect > -10 && timerHitEffect < 0) {
        StopEffect();
        timerHitEffect = -11;
    }

    LineRenderer* cord = cord_.get();
    if (player) {
        if (freeWeapon) freeWeapon->SetActive(false);
        if (cord) {
            cord->SetEnabled(true);
            cord->SetPositions({transform().position(), player->transform().position()});
        }
    } else if (cord) {
        cord->SetEnabled(false);
    }

    // Refilled while held or ownerless, so the countdown starts from the full 2 seconds at
    // release.
    if (player || !lastPlayer) {
        timerLastPlayer = kReleaseGrace;
    } else {
        timerLastPlayer -= dt;
        if (timerLastPlayer < 0) {
            // From here on the weapon only bumps fighters, until someone holds it again.
            lastPlayer = nullptr;
            if (freeWeapon) freeWeapon->SetActive(true);
        }
    }
}

void WeaponMain::StartEffect() {
    GameObject* fx = hitEffect.get();
    if (!fx) return;
    fx->transform().SetParent(&transform(), false);
    fx->transform().SetLocalPosition(kEffectOffset);
    // Switching off and on restarts an effect that is still active from the previous hit.
    fx->SetActive(false);
    fx->SetActive(true);
    if (auto* sparks = fx->GetComponent<ParticleSystem>()) sparks->Play();
}

void WeaponMain::StopEffect() {
    // Keeps the world position, so the effect stays where it was instead of following the weapon;
    // it is not hidden.
    if (hitEffect) hitEffect->transform().SetParent(nullptr, true);
}

void WeaponMain::OnCollisionEnter2D(const Collision2D& c) {
    StartEffect();
    timerHitEffect = 0.1f;
    // The contact effect above has already started, so touches during the cool-down still show it
    // but do no damage.
    if (timerDamage >= 0) return;  // cool-down running; not extended
    Vec2 v = impactVelocity_;
    if (auto* sound = gameObject()->GetComponent<AudioSource>()) sound->volume = 1;

    GameObject* struck = c.gameObject;
    if (struck && (struck->CompareTag("Hero") || struck->CompareTag("ForHit"))) {
        GameObject* victim = ParentOf(struck);
        if (!lastPlayer) {
            // Lying free: it bumps, it does not hurt.
        } else if (victim && victim == ParentOf(lastPlayer.get())) {
            timerHitEffect = -15;
            StopEffect();
        } else {
            PlaySound();
            GameObject* number = nullptr;
            if (dmgText) {
                number = Prefabs::Instantiate(dmgText.get(), transform().position(), dmgText->transform().rotation());
                if (number)
                    if (auto* effect = number->GetComponent<dmgTextEffect>()) effect->SetEnabled(true);
            }
            TextMesh* text = number ? number->GetComponent<TextMesh>() : nullptr;
            float dd = HitDamage(v.Length(), damage);
            // The comparison is strict and the roll starts at 0, so a chance of 0 never gives a
            // critical hit.
            const bool crit = chanceCrit > static_cast<float>(Random::RangeInt(0, 100));
            if (crit) {
                if (text) text->color = Color::Red();
                if (number) number->transform().SetLocalScale(number->transform().localScale() * 1.2f);
                dd *= critDamage;
            }
            if (victim) DoDamage(dd, victim);
            // The type needs its full name because the member `fireDamage` hides it here. A victim
            // already burning gets neither a second burn nor another flame.
            if (fireDamage > 0 && victim && !victim->GetComponent<sk::arena::fireDamage>()) {
                victim->AddComponent<sk::arena::fireDamage>()->dmg = fireDamage;
                if (GameObject* flame = GameObject::Find("flameEffect"))
                    if (GameObject* copy = Prefabs::Instantiate(flame, struck->transform().position(), 0, &struck->transform())) {
                        copy->transform().SetLocalPosition({0, 0});
                        Object::Destroy(copy, kFlameSeconds);
                    }
            }
            // A critical hit reads "!" and the damage; a plain one adds the damage to the template's text.
            if (text) text->text = (crit ? std::string("!") : text->text) + std::to_string(static_cast<int>(dd));
            // Replaces the 0.1 set on contact, so a damaging hit keeps its effect longer.
            timerHitEffect = 0.5f;
        }
    } else if (struck && struck->CompareTag("Weapon")) {
        PlaySound();
        sounds::Clash(v.Length());
    }
    // Reached by every contact that passed the cool-down test, walls and the owner's body
    // included, so those also delay the next hit.
    timerDamage = kCooldown;
}

void WeaponMain::DoDamage(float dd, GameObject* pp) {
    if (!pp) return;
    auto* stats = pp->GetComponent<Stats>();
    if (!stats) return;
    stats->DoDamage(dd, stunCoeficient);
    // Uses the velocity after the collision, unlike the damage, which comes from the speed before
    // it.
    stats->AddVelocity(body_ ? body_->velocity() : Vec2{});
    if (chanceDisarm > static_cast<float>(Random::RangeInt(0, 100))) stats->DisarmCharacter();
    // Life steal is a share of the `dd` passed in: 20 percent of 14 restores 2.8. It goes to the
    // last holder, even after a throw.
    if (lastPlayer)
        if (GameObject* attacker = ParentOf(lastPlayer.get()))
            if (auto* own = attacker->GetComponent<Stats>()) own->RestoreHp(lifeSteal / 100 * dd);
    // Only blows by the first player's body shake the camera, in proportion to damage: 14 gives
    // 0.7.
    if (playerHero && lastPlayer == playerHero) CameraShake::OnMainCamera(dd * 0.05f);
}

void WeaponMain::PlaySound() {
    if (auto* sound = gameObject()->GetComponent<AudioSource>()) {
        // A random pitch keeps repeated hits from sounding identical.
        sound->pitch = Random::RangeFloat(0.79f, 1.15f);
        sound->Play();
    }
}

}  // namespace sk::arena
