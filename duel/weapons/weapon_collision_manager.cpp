/*
 * Turns a weapon's collisions into damage, sound, an effect and a push. `OnCollisionEnter2D`
 * filters the struck object, takes damage off the opponent's bar, then goes through the contact
 * points with a power that starts from the weapon's own speed and is reshaped by the struck tag.
 * Two countdowns, lowered each physics step, hold back repeated damage and repeated pushes
 * separately.
 */
#include "duel/weapons/weapon_collision_manager.h"

#include <algorithm>

#include "duel/barre.h"
#include "duel/battle_game_manager.h"
#include "duel/control/player_direction.h"
#include "duel/duel_layers.h"
#include "duel/duel_sounds.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"

namespace sk::duel {

// A damage of 0.06 takes 0.04 on "pointfaible", 0.03 on "membre" and 0.05 on "tete". Other tags
// give 0, so a clash of weapons costs no health.
float WeaponCollisionManager::DamageFor(const std::string& tag, float damage) {
    if (tag == "pointfaible") return damage / 1.5f;
    if (tag == "membre") return damage * 0.5f;
    if (tag == "tete") return damage / 1.2f;
    return 0;
}

// From a power of 60, "pointfaible" gives 61.7, "membre" 30 and "tete" 70. For "arme" the stun is
// half the incoming power, 30 here, and the result is 90 or `kClashCap` if that is lower.
float WeaponCollisionManager::PowerAfter(const std::string& tag, float power, float* armStun) {
    if (tag == "arme") {
        power += 30;
        if (armStun) *armStun = (power - 30) * 0.5f;
        return std::min(power, kClashCap);
    }
    if (tag == "pointfaible") return (power + 125) / 3;
    if (tag == "membre") return std::min((power + 30) / 3, 40.0f);
    if (tag == "tete") return (power + 150) / 3;
    return power;
}

void WeaponCollisionManager::Start() {
    gManag = BattleGameManager::instance;
    if (!Membre) Membre = gameObject()->GetComponent<Rigidbody2D>();
    if (!source)
        if (GameObject* cam = GameObject::Find("Main Camera")) source = cam->GetComponent<AudioSource>();
    const auto& clash = sounds::WeaponClash();
    const auto& body = sounds::BodyHit();
    if (!CoupArme) CoupArme = clash[0];
    if (!CoupArme2) CoupArme2 = clash[1];
    if (!CoupArme3) CoupArme3 = clash[2];
    if (!CoupStickman1) CoupStickman1 = body[0];
    if (!CoupStickman2) CoupStickman2 = body[1];
    if (!CoupStickman3) CoupStickman3 = body[2];
}

void WeaponCollisionManager::OnEnable() {
    // Below zero means ready for both countdowns, so a weapon that has just been switched on can
    // hit at once.
    TimeCollision = -1;
    TimeReCollision = -1;
    if (!Membre) Membre = gameObject()->GetComponent<Rigidbody2D>();
}

void WeaponCollisionManager::FixedUpdate() {
    if (BattleGameManager* m = gManag.get())
        if (AudioSource* s = source.get()) s->volume = m->Volume;
    --TimeCollision;
    --TimeReCollision;
}

void WeaponCollisionManager::Play(const AudioClipPtr& a, const AudioClipPtr& b, const AudioClipPtr& c) {
    AudioSource* s = source.get();
    if (!s) return;
    const int pick = Random::RangeInt(0, 3);
    s->PlayOneShot(pick == 0 ? a : pick == 1 ? b : c);
}

void WeaponCollisionManager::ShowEffect(Vec2 at, float power, float threshold) {
    GameObject* fx = collision.get();
    // An effect still showing is left where it is, so among several contacts the first one strong
    // enough places it.
    if (!fx || power <= threshold || fx->activeSelf()) return;
    fx->transform().SetPosition(at);
    fx->SetActive(true);
}

void WeaponCollisionManager::OnCollisionEnter2D(const Collision2D& c) {
    GameObject* struck = c.gameObject;
    if (!struck) return;
    // With this flag set, whatever is not on the opposing body layer is ignored, and the
    // countdowns stay as they were.
    if (AttackOnlyEnnemy) {
        const bool enemy = BlueObject ? struck->layer() == layers::kRightBody
                                      : RedObject && struck->layer() == layers::kLeftBody;
        if (!enemy) return;
    }
    const std::string& tag = struck->tag;
    if (TimeCollision < 0)
        if (barre* bar = AutreJoueur.get()) bar->Hp -= DamageFor(tag, DAMAGE);
    if (TimeReCollision >= 0) return;

    Rigidbody2D* own = Membre.get();
    float power = std::min(10 * (own ? own->velocity().Length() : 0.0f), kMaxPower);
    Rigidbody2D* hit = c.rigidbody;
    const Vec2 here = transform().position();
    BattleGameManager* m = gManag.get();
    const bool twoPlayerSurvival = m && m->TwoPlayerSurvival;
    // `power` carries over between contacts: two "membre" contacts starting from 60 push with 30
    // and then with 20.
    for (const ContactPoint2D& p : c.contacts) {
        const Vec2 offset = p.point - here;
        if (tag == "arme") {
            float stun = 0;
            power = PowerAfter(tag, power, &stun);
            if (GameObject* tip = PlayerBout.get())
                if (auto* aim = tip->GetComponent<PlayerDirection>()) aim->stunBras = stun;
            ShowEffect(p.point, power, 15);
            if (hit) hit->AddForce(offset.Normalized() * power * chocpowerWeapon);
            Play(CoupArme, CoupArme2, CoupArme3);
        } else if (tag == "pointfaible" || tag == "membre" || tag == "tete") {
            Play(CoupStickman1, CoupStickman2, CoupStickman3);
            power = PowerAfter(tag, power, nullptr);
            ShowEffect(p.point, power, 5);
            const float factor = tag == "pointfaible" ? chocpowerSmallMember
                                 : tag == "membre"    ? chocpowerMember
                                                      : chocpowerTete;
            // Unlike in a clash, the offset is not normalised, so a contact twice as far from the
            // weapon's origin pushes twice as hard.
            const Vec2 force = offset * power * factor;
            if (hit) hit->AddForce(force);
            if (tag == "membre" && !twoPlayerSurvival)
                if (Rigidbody2D* torso = CorpsDeAutreStick.get()) torso->AddForce(force * 1.5f);
        }
        rbAutreCollider = hit;
    }
    // Damage needs a count below zero, six steps from 5; pushes and sounds wait eleven steps from
    // 10.
    TimeCollision = 5;
    TimeReCollision = 10;
}

}  // namespace sk::duel
