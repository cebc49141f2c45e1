/*
 * Steers a fighter's body, holds its weapon and applies its skin and upgrades. Messages reach the
 * handlers by name, and FixedUpdate does nothing until StartFight has arrived. From then on each
 * physics step counts down the stun, reads the player's input unless the fighter is a bot, and
 * caps the speed last. Hit points and the other statistics live in a Stats component on the body's
 * parent.
 */
#include "arena/controll.h"

#include "arena/arena_layers.h"
#include "arena/desktop_controls.h"
#include "arena/on_weapon.h"
#include "arena/skin_collector.h"
#include "arena/stats.h"
#include "arena/tutorial2.h"
#include "arena/weapon_main.h"
#include "arena/content/arena_sounds.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/physics/distance_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/time.h"
#include "profile/player_profile.h"

namespace sk::arena {

namespace {
constexpr float kNoLimit = 999;
constexpr float kStunShownAbove = 0.5f;   // seconds: shorter stuns pass without the indicator
constexpr float kSteerMass = 1, kCoastMass = 0.5f;
constexpr float kWeaponHandOff = 0.63f;   // share of the weapon's swing the body keeps when steering stops

// Null when the body has no parent or the parent has no Stats, so callers check the result.
Stats* RootStats(const Component& c) {
    Transform* root = c.transform().parent();
    return root ? root->gameObject()->GetComponent<Stats>() : nullptr;
}

}  // namespace

const MessageTable* Controll::messages() const {
    static const MessageTable table{
        {"StartFight", &Controll::StartFight},     {"SetSkin", &Controll::SetSkin},
        {"SetCharStats", &Controll::SetCharStats}, {"SetWeapon", &Controll::SetWeapon},
        {"ReleaseWeapon", &Controll::ReleaseWeapon}, {"MovePlayer", &Controll::MovePlayer},
    };
    return &table;
}

void Controll::Start() {
    // Zero stands for no limit; passed on as it is, CapVelocity would scale every movement to
    // nothing.
    if (limitVelocity == 0) limitVelocity = kNoLimit;
    rb2D = gameObject()->GetComponent<Rigidbody2D>();
    if (Transform* t = transform().Find("bashEffect")) bashEffect = t->gameObject();
    // A bot gets no button, skin or profile upgrades here; SetSkin and SetCharStats can still
    // reach it as messages.
    if (bot) return;
    ButtonReleaseWeap = GameObject::FindIncludingInactive("ButtonReleaseWeap");
    // A weapon picked up before this Start keeps its button visible.
    ShowReleaseButton(static_cast<bool>(weapon));
    SetSkin(PlayerProfile::GetInt("curSkin"));
    SetCharStats();
}

void Controll::StartFight() { startFight = true; }

void Controll::SetSkin(int skn) {
    SkinCollector* skins = SkinCollector::Find();
    if (!skins || !skins->Has(skn)) {
        log::Warn("arena: skin ", skn, " is not in the skin table; the fighter keeps its look");
        return;
    }
    if (bot) skn = skins->OpponentSkin(skn);
    if (Stats* stats = RootStats(*this)) {
        // A skin beyond the end of the bonus list is worn without extra hit points.
        if (skn < static_cast<int>(skins->hpBonus.size())) stats->hp += static_cast<float>(skins->hpBonus[skn]);
        stats->SetHpMax();
    }
    if (Transform* root = transform().parent()) skins->Dress(root->gameObject(), skn);
}

// Hit points, stunResist and speed are added to, so a second call stacks them, while chanceRevive
// and regenHp are overwritten. With maxHp at 3 the fighter gains 30 hit points.
void Controll::SetCharStats() {
    Stats* stats = RootStats(*this);
    if (stats) {
        stats->hp += static_cast<float>(PlayerProfile::GetInt("maxHp")) * 10;
        stats->SetHpMax();
        stats->stunResist += static_cast<float>(PlayerProfile::GetInt("stunLess")) * -0.03f;
    }
    speed += static_cast<float>(PlayerProfile::GetInt("speed")) * 2;
    if (stats) {
        stats->chanceRevive = static_cast<float>(PlayerProfile::GetInt("chanceRevive"));
        stats->regenHp = static_cast<float>(PlayerProfile::GetInt("regenHp"));
    }
}

void Controll::FixedUpdate() {
    if (!startFight) return;
    const float dt = Time::delta();
    // Exactly 0 still counts as stunned; control returns once the value is negative. A 0.4 second
    // stun never lights the indicator, while a 1 second stun keeps it lit through its last half
    // second too.
    if (stun >= 0) {
        stun -= dt;
        if (stun > kStunShownAbove && bashEffect) bashEffect->SetActive(true);
    } else if (bashEffect) {
        bashEffect->SetActive(false);
    }
    Rigidbody2D* body = rb2D.get();
    if (!body) return;

    if (!bot) {
        // Comes before the steering, so a weapon dropped in this step takes no part in the
        // hand-off below. A stun does not prevent the drop.
        if (DropWeaponAsked()) ReleaseWeapon();
        Vec2 axes{Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")};
        if (axes.x != 0 || axes.y != 0) {
            // With speed 50 and a step of 0.02 s, a full axis gives 10 units per second.
            if (stun < 0) body->SetVelocity(axes * speed * dt * 10);
            body->SetMass(kSteerMass);
            massLow = 1;
        } else if (massLow == 1) {
            // Letting go of the stick throws the body after its weapon, so swings carry on.
            if (weapon) {
                if (auto* wrb = weapon->GetComponent<Rigidbody2D>()) {
                    Vec2 v = wrb->velocity() * kWeaponHandOff;
                    wrb->SetVelocity(v);
                    body->SetVelocity(v);
                }
            }
            // Clearing the mark makes the hand-off happen once per release of the stick.
            massLow = 0;
            body->SetMass(kCoastMass);
        }
    }
    body->SetVelocity(CapVelocity(body->velocity(), limitVelocity));
}

// Scales both components together to keep the direction: with L = 10, (20, 40) becomes (10, 20),
// then (5, 10). The limit is per axis, so (10, 10) passes unchanged.
Vec2 Controll::CapVelocity(Vec2 v, float L) {
    if (v.x > L) { v.y *= L / v.x; v.x = L; }
    if (v.x < -L) { v.y *= -L / v.x; v.x = -L; }
    if (v.y > L) { v.x *= L / v.y; v.y = L; }
    if (v.y < -L) { v.x *= -L / v.y; v.y = -L; }
    return v;
}

void Controll::MovePlayer(Vec2 move) {
    if (stun >= 0 || !rb2D) return;
    rb2D->SetVelocity(move * speed * Time::fixedDelta() * 10);
}

void Controll::SetWeapon(GameObject* gg) {
    weapon = gg;
    if (!bot) ShowReleaseButton(true);
}

void Controll::ReleaseWeapon() {
    GameObject* held = weapon.get();
    if (!held) return;
    sounds::Drop();
    // The joint is switched off, not removed, so it stays on the weapon.
    if (auto* joint = held->GetComponent<DistanceJoint2D>()) joint->SetEnabled(false);
    held->SetLayer(layers::kFreeWeapon);
    if (auto* main = held->GetComponent<WeaponMain>()) main->player = nullptr;
    if (!held->GetComponent<OnWeapon>()) held->AddComponent<OnWeapon>();
    weapon = nullptr;
    if (!bot) ShowReleaseButton(false);
    // The second tutorial waits for this drop; the weapon stays claimed by itself so that it
    // never lies free for the taking.
    if (TUTORIAL2* lesson = TUTORIAL2::Find(); lesson && lesson->WeaponDropped())
        if (auto* main = held->GetComponent<WeaponMain>()) main->player = held;
}

void Controll::ShowReleaseButton(bool on) {
    if (ButtonReleaseWeap) ButtonReleaseWeap->SetActive(on);
}

}  // namespace sk::arena
