/*
 * Keeps a fighter's hit points and turns blows into damage, stun, revival or death. Blows enter
 * through DoDamage, which ends a fatal one in Revive, in an offer that holds the hero at 0, or in
 * StartDeath, which breaks the body up and removes this component. Regeneration runs on a timer in
 * Update and heals through RestoreHp, so it obeys the same cap. maxHp has to be set before the
 * first regeneration tick. MainConfig supplies the fighter list and the battle clock, and is told
 * of deaths and of the hero's defeat.
 */
#include "arena/stats.h"

#include <algorithm>
#include <string>

#include "arena/body_point_fix.h"
#include "arena/camera_shake.h"
#include "arena/controll.h"
#include "arena/dmg_text_effect.h"
#include "arena/main_config.h"
#include "arena/content/arena_sounds.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/prefab.h"
#include "platform/scene/time.h"
#include "profile/player_profile.h"

namespace sk::arena {

namespace {
constexpr float kRegenSeconds = 5;
constexpr float kMinStunResist = -0.8f;
constexpr float kLimbLingerSeconds = 15;
constexpr float kHealTextAbove = 4;        // smaller heals pass quietly
// A story fight that drags on heals less and less and wounds more and more, so two fighters who
// regenerate or steal life faster than they wound each other (a late reserve opponent near zero
// against a sturdy hero) still finish: full regeneration for 45 s, none after a
// minute and a half; hits as they are for 75 s, then one more time as hard every 20 s.
constexpr float kStoryRegenFullSeconds = 45, kStoryRegenGoneSeconds = 90;
constexpr float kStoryHitsGrowAfter = 75, kStoryHitsDoubleIn = 20;

// Seconds the running story battle has lasted; 0 outside a story battle.
float StorySeconds() {
    MainConfig* config = MainConfig::Find();
    return config && config->StoryMode ? config->battleSeconds : 0;
}
const Vec2 kHealTextOffset{0, 3.5f};

// A copy of the scene object `name` (a template copy), or null when the scene lacks it.
GameObject* CopyOf(const char* name, Vec2 at, float rotation) {
    GameObject* original = GameObject::Find(name);
    return original ? Prefabs::Instantiate(original, at, rotation) : nullptr;
}
}  // namespace

// Senders reach these methods by string, so renaming an entry means renaming it at its senders
// too. SetHpMax and SetMaxHp are separate messages: the second leaves the bar's scale alone.
const MessageTable* Stats::messages() const {
    static const MessageTable table{
        {"SetHpBar", &Stats::SetHpBar},       {"RestoreHp", &Stats::RestoreHp},
        {"Revive", &Stats::Revive},           {"AddVelocity", &Stats::AddVelocity},
        {"DisarmCharacter", &Stats::DisarmCharacter}, {"SetHpMax", &Stats::SetHpMax},
        {"SetMaxHp", &Stats::SetMaxHp},       {"StartDeath", &Stats::StartDeath},
    };
    return &table;
}

bool Stats::isHero() const { return gameObject()->name == kHeroName; }

void Stats::Start() {
    parts_.reserve(transform().children().size());
    if (Transform* body = transform().Find("_BodyMain")) curPlayer = body->gameObject();
    // The fighter list must be filled by now; otherwise playerHero stays null and hits on the hero
    // do not shake the camera.
    if (MainConfig* config = MainConfig::Find(); config && !config->players.empty())
        playerHero = config->players[0];
}

void Stats::Update() {
    timerRegen += Time::delta();
    if (timerRegen > kRegenSeconds) {
        // At 60 s of a story fight the share is (90 - 60) / 45, about 0.67. Outside story mode the
        // clock reads 0, the quotient is 2 and the clamp makes it 1.
        const float share =
            std::clamp((kStoryRegenGoneSeconds - StorySeconds()) / (kStoryRegenGoneSeconds - kStoryRegenFullSeconds), 0.0f, 1.0f);
        if (share > 0) RestoreHp(regenHp * share);
        timerRegen = 0;
    }
}

void Stats::RestoreHp(float rest) {
    // A fighter at full health gets no text. A maxHp still at its default 0 also lands here and
    // would take hp down to 0.
    if (hp >= maxHp) {
        hp = maxHp;
        return;
    }
    if (rest > kHealTextAbove) {
        Vec2 at = (curPlayer ? curPlayer->transform().position() : transform().position()) + kHealTextOffset;
        if (GameObject* text = CopyOf("restoreHp", at, transform().rotation())) {
            // The text shows the heal as requested, in whole points, even where the cap grants
            // less: 20 points at 95 of 100 show "+20" and add 5.
            if (auto* mesh = text->GetComponent<TextMesh>()) mesh->text = "+" + std::to_string(static_cast<int>(rest));
            if (auto* effect = text->GetComponent<dmgTextEffect>()) effect->SetEnabled(true);
        }
    }
    hp = std::min(maxHp, hp + rest);
    UpdateBar();
}

// A hit of 12 with stunCoef 1 and stunResist -0.5 stuns for 1.2 x 0.5 = 0.6 s. Damage above 20
// adds no further stun.
float Stats::StunSeconds(float d, float stunCoef, float stunResist) {
    return std::min(d / 10, 2.0f) * stunCoef * (1 + stunResist);
}

void Stats::DoDamage(float d, float stunCoef) {
    // Destruction is deferred, so a second hit in the same step can still arrive here; without
    // this check it could count the death twice.
    if (destroyPending()) return;  // already dead this step
    // The raised d also feeds the sound, stun and camera shake below. At 95 s a hit of 10 counts
    // as 20, at 115 s as 30.
    if (d > 0) d *= 1 + std::max(0.0f, StorySeconds() - kStoryHitsGrowAfter) / kStoryHitsDoubleIn;
    hp -= d;
    PlayHitSound(d);
    if (hp < 0) {
        hp = 0;
        bool revived = false;
        if (chanceRevive > static_cast<float>(Random::RangeInt(0, 100))) {
            Revive();
            revived = true;
        }
        bool offered = false;
        MainConfig* config = MainConfig::Find();
        if (!revived && isHero() && chanceRev == 0 && config && config->StoryMode) {
            // Spent even if the opponent proves too healthy for an offer, so the hero's next fatal
            // hit goes straight to death unless the chanceRevive roll saves him.
            chanceRev = 1;
            // The offer needs an opponent close to defeat: at story level 10, one with fewer than
            // 42 hit points.
            float limit = static_cast<float>(PlayerProfile::StoryLevel()) * 2.7f + 15;
            Stats* opponent = nullptr;
            if (config->players.size() > 1 && config->players[1])
                if (Transform* root = config->players[1]->transform().parent())
                    opponent = root->gameObject()->GetComponent<Stats>();
            if (opponent && opponent->hp < limit) {
                if (GameObject* offer = GameObject::Find("reviveHero")) offer->SendMessage("DoScript");
                offered = true;  // held at 0 hit points until the offer is answered
            }
        }
        if (!revived && !offered) {
            if (isHero() && sendMetr == 0) {
                sendMetr = 1;
                if (config) config->Defeat();
            }
            StartDeath();
        }
    }
    if (curPlayer) {
        if (stunResist < kMinStunResist) stunResist = kMinStunResist;
        // The new stun replaces what was left of the old one; it is not added to it.
        if (auto* control = curPlayer->GetComponent<Controll>())
            control->stun = StunSeconds(d, stunCoef, stunResist);
        if (playerHero && curPlayer == playerHero) CameraShake::OnMainCamera(d * 0.05f);
    }
    UpdateBar();
}

void Stats::Revive() {
    hp = maxHp;
    GameObject* body = curPlayer.get();
    Vec2 at = body ? body->transform().position() : transform().position();
    if (GameObject* effect = CopyOf("effectRevive", at, transform().rotation()))
        effect->SendMessage("DoScript", body ? body : gameObject());
    UpdateBar();
}

void Stats::AddVelocity(Vec2 velo) {
    if (!curPlayer) return;
    if (auto* rb = curPlayer->GetComponent<Rigidbody2D>()) rb->AddForce(velo * 0.5f, ForceMode2D::Impulse);
    auto* control = curPlayer->GetComponent<Controll>();
    // The held weapon has its own rigid body and needs its own push: a velo of 10 gives the body 5
    // and the weapon 4.
    if (control && control->weapon)
        if (auto* wrb = control->weapon->GetComponent<Rigidbody2D>()) wrb->AddForce(velo * 0.4f, ForceMode2D::Impulse);
}

void Stats::DisarmCharacter() {
    if (!curPlayer) return;
    if (auto* control = curPlayer->GetComponent<Controll>()) control->ReleaseWeapon();
}

void Stats::SetHpBar(GameObject* hb) {
    // The first bar attached is kept; a later call just takes the current hp as the new full
    // value.
    if (!hpBar) hpBar = hb;
    SetHpMax();
}

void Stats::SetHpMax() {
    maxHp = hp;
    // With 80 hit points the factor is 0.0125, so 60 left draw the bar at 0.75 of its width. The
    // zero case avoids a division by 0.
    coefHp = hp > 0 ? 1 / hp : 0;
    UpdateBar();
}

void Stats::SetMaxHp() { maxHp = hp; }

void Stats::StartDeath() {
    sounds::FallApart();
    MainConfig* config = MainConfig::Find();
    if (!isHero()) {
        if (config) config->deathNum += 1;
    } else if (hpBar) {
        Transform* parent = hpBar->transform().parent();
        if (Transform* display = parent ? parent->parent() : nullptr) Object::Destroy(display->gameObject());
    }
    // Copy the list: destroying is deferred, but releasing a weapon may touch the hierarchy.
    parts_.assign(transform().children().begin(), transform().children().end());
    for (Transform* part : parts_) {
        GameObject* g = part->gameObject();
        if (g->name == "_BodyMain") {
            // The weapon is let go while the body holding it still exists.
            if (auto* control = g->GetComponent<Controll>()) control->ReleaseWeapon();
            Object::Destroy(g);
            continue;
        }
        // Without the pin and the hinge the limbs come loose and lie about until their delayed
        // removal.
        if (auto* pin = g->GetComponent<bodyPointFix>()) Object::Destroy(pin);
        if (auto* hinge = g->GetComponent<HingeJoint2D>()) Object::Destroy(hinge);
        Object::Destroy(g, kLimbLingerSeconds);
    }
    // Removes just this component, not the root; it also makes DoDamage ignore further hits.
    Object::Destroy(this);
}

void Stats::UpdateBar() {
    if (hpBar) hpBar->transform().SetLocalScale({hp * coefHp, 1});
}

void Stats::PlayHitSound(float damage) {
    if (auto* sound = gameObject()->GetComponent<AudioSource>()) {
        sound->pitch = Random::RangeFloat(0.79f, 1.15f);
        sound->volume = sounds::HitVolume(damage);  // a heavy blow sounds heavier
        sound->Play();
    }
}

}  // namespace sk::arena
