#include "arena/set_bot_story_mode.h"

#include <algorithm>

#include "arena/bot_tuning.h"
#include "arena/controll.h"
#include "arena/stats.h"
#include "arena/weapon_main.h"
#include "platform/core/log.h"
#include "profile/player_profile.h"

namespace sk::arena {

using bot_tuning::R;
using bot_tuning::U;

namespace {
constexpr int kFirstTunedLevel = 16;  // w counts the levels past this one
constexpr int kFirstWeapon = 14;      // the weakest template a tuned opponent holds
constexpr int kHighestFirstWeapon = 30;
constexpr float kBonusPerLevel = 0.75f;  // w per level past kFirstTunedLevel
}

void SetBotStoryMode::Awake() {
    const int32_t level = PlayerProfile::StoryLevel();
    winCoef = level > kFirstTunedLevel ? level - kFirstTunedLevel : 0;  // no wrap at the lowest level
    if (winCoef < 1) {
        // A late level opened with an early profile (a test or a demo run): negative bonuses
        // would make the weapon heal, so it is fought as the first tuned level.
        log::Info("story bot: \"StoryLevel\" ", level, " is below ", kFirstTunedLevel + 1,
                  "; tuned as level ", kFirstTunedLevel + 1);
        winCoef = 1;
    }
    // The bonuses follow three quarters of the levels past 16: grown by one w a level, they outran
    // what a player earns between two levels from the low twenties on, and a spending player
    // won fewer than half of the story battles from there to the end.
    const float w = kBonusPerLevel * static_cast<float>(winCoef);
    // The weapons climb the tiers with the levels rather than all at once: the plain tier's top
    // and the first blues at level 17, every template from level 161 on. Drawn from the whole
    // catalogue at once, a level-17 opponent could swing the strongest weapon of all.
    const int top = kFirstWeapon + 3 + winCoef / 8;  // past the catalogue's end reads as its last
    const bot_tuning::Span weapons{std::min(kFirstWeapon + winCoef / 15, kHighestFirstWeapon), top};
    const bot_tuning::Row row{{9, 10}, weapons, {1, bot_tuning::kLast}};
    if (WeaponMain* weapon = bot_tuning::ApplyRow(gameObject(), row, noweapon)) {
        weapon->damage += U(0.3f * w, 1.1f * w);
        weapon->chanceDisarm += U(1, std::min(w, 30.0f));
        weapon->chanceCrit += U(1, std::min(w, 70.0f));
        weapon->critDamage += U(0.1f, std::min(w / 20.1f, 1.5f));
        weapon->stunCoeficient += U(0.1f, std::min(w / 30.1f, 1.5f));
        weapon->lifeSteal += U(1, static_cast<float>(static_cast<int>(w) / 3));
        if (R(0, 4) == 0) weapon->fireDamage += U(2, w);
    }
    if (Stats* stats = bot_tuning::RootStats(gameObject())) {
        bot_tuning::AddHp(*stats, U(4 * w, 6 * w) + 10);
        stats->stunResist += U(-std::min(w / 30 + 0.1f, 0.78f), std::max(-(w + 3) / 20, -0.8f));
        stats->chanceRevive += static_cast<float>(R(1, 7));
        stats->regenHp += U(0.14f * w, 0.7f * w);
    }
    Update();
}

// The bot starts at once, except while the countdown still holds the player: it does not get
// to strike a fighter that cannot move yet.
void SetBotStoryMode::Update() {
    if (started_ || !bot_tuning::FightHasStarted()) return;
    started_ = true;
    if (auto* c = gameObject()->GetComponent<Controll>()) c->StartFight();
}

}  // namespace sk::arena
