/*
 * Awake turns the run's kill count into a table row, has ApplyRow set up the bot, and adds random
 * bonuses for later opponents. It ends by calling Update, so a bot created in mid-fight starts
 * without waiting a frame; otherwise Update asks again each frame until the fight has started.
 */
#include "arena/set_bot_survival.h"

#include <algorithm>

#include "arena/controll.h"
#include "arena/main_config.h"
#include "arena/stats.h"
#include "arena/weapon_main.h"

namespace sk::arena {

using bot_tuning::kLast;
using bot_tuning::R;
using bot_tuning::Row;
using bot_tuning::U;

namespace {
// The first opponents are weaker than the template, so a run opens gently.
const Row kRows[] = {
    {{3, 3}, {1, 1}, {0, 0}, -60},     {{4, 4}, {1, 3}, {0, 0}, -50},     {{4, 4}, {1, 5}, {0, 1}, -40},
    {{4, 4}, {0, 6}, {0, 2}, -30},     {{5, 5}, {0, 14}, {0, 2}, -15},    {{6, 6}, {0, 14}, {0, 3}, 0},
    {{8, 8}, {0, 14}, {0, 4}, 0},      {{8, 8}, {0, 18}, {0, 4}, 0},      {{8, 8}, {5, 18}, {2, 6}, 0},
    {{8, 10}, {5, 21}, {3, kLast}, 0},
};
constexpr int kRowCount = sizeof(kRows) / sizeof(kRows[0]);
}  // namespace

// With 12 kills the weapon floor is 12; from 17 kills on it stays at 17.
Row SetBotSurvival::RowOf(int k) {
    k = std::max(k, 0);
    if (k < kRowCount) return kRows[k];
    return Row{{9, 10}, {std::min(k, 17), kLast}, {4, kLast}, 0};
}

void SetBotSurvival::Awake() {
    MainConfig* config = MainConfig::Find();
    // The count is copied once, so later deaths do not change this bot. Without a MainConfig it is
    // tuned as the first opponent.
    winCoef = config ? config->deathNum : 0;
    const int k = winCoef;
    const float kf = static_cast<float>(k);
    WeaponMain* weapon = bot_tuning::ApplyRow(gameObject(), RowOf(k), noweapon);
    if (k >= 10 && weapon) {
        // At 10 kills this adds between 2 and 17 damage.
        weapon->damage += U(kf - 8, 1.7f * kf);
        weapon->chanceDisarm += static_cast<float>(R(2, k + 3));
        weapon->chanceCrit += static_cast<float>(R(2, k + 4));
        weapon->critDamage += U(0.1f, 1.1f);
        weapon->stunCoeficient += U(0.1f, 1.3f);
        weapon->lifeSteal += static_cast<float>(R(1, k + 4));
        if (R(0, 4) == 0) weapon->fireDamage += static_cast<float>(R(k + 6, k + 28));
    }
    if (k >= 11) {
        if (Stats* stats = bot_tuning::RootStats(gameObject())) {
            bot_tuning::AddHp(*stats, static_cast<float>(R(k + 40, k * k)));
            // At 11 kills the draw lies between -0.65 and -0.8. From 14 kills the first end is
            // held at -0.78, so it does not pass the second.
            stats->stunResist += U(-std::min(kf / 20 + 0.1f, 0.78f), -0.8f);
            stats->chanceRevive += static_cast<float>(R(1, 7));
            stats->regenHp += static_cast<float>(R(k, 2 * k));
        }
    }
    Update();
}

// The bot starts at once, except while the countdown still holds the player: it does not get
// to strike a fighter that cannot move yet.
void SetBotSurvival::Update() {
    if (started_ || !bot_tuning::FightHasStarted()) return;
    // Set before the lookup, so StartFight is called at most once.
    started_ = true;
    if (auto* c = gameObject()->GetComponent<Controll>()) c->StartFight();
}

}  // namespace sk::arena
