#include "arena/set_bot_params.h"

#include <algorithm>

#include "arena/stats.h"
#include "arena/weapon_main.h"
#include "profile/player_profile.h"

namespace sk::arena {

using bot_tuning::kLast;
using bot_tuning::R;
using bot_tuning::Row;
using bot_tuning::U;

namespace {
// Rows 0..9; from 10 up the weapon floor rises with winCoef and bonuses take over.
const Row kRows[] = {
    {{8, 8}, {1, 1}, {0, 0}},          {{9, 9}, {1, 3}, {0, 0}},        {{9, 9}, {1, 3}, {0, 1}},
    {{9, 9}, {1, 3}, {0, 2}},          {{9, 9}, {0, 14}, {0, 2}},       {{9, 9}, {0, 14}, {0, 3}},
    {{9, 9}, {0, 14}, {0, 4}},         {{9, 9}, {0, 18}, {0, 4}},       {{10, 10}, {5, 18}, {2, 6}},
    {{8, 10}, {5, 21}, {3, kLast}},
};
constexpr int kRowCount = sizeof(kRows) / sizeof(kRows[0]);
}  // namespace

// Negative records read as row 0. Past the table only the weapon floor still moves: 12 gives a
// floor of 12, while 15 and 20 both give 15.
Row SetBotParams::RowOf(int w) {
    w = std::max(w, 0);
    if (w < kRowCount) return kRows[w];
    return Row{{9, 10}, {std::min(w, 15), kLast}, {4, kLast}};
}

void SetBotParams::Awake() { Tune(); }

void SetBotParams::Tune() {
    if (tuned_) return;
    tuned_ = true;
    // The battle's end keeps it within 0..15; anything else is damage, and at the int limits the
    // bonus ranges below would overflow.
    winCoef = PlayerProfile::GetIntInRange("winCoef", 0, kMaxWinCoef);
    // In a free-for-all with weapons the strong rows are mixed, so not every bot is a brute.
    if (mode5 && !noweapon && winCoef >= 10 && winCoef <= 13) winCoef = R(8, 14);

    WeaponMain* weapon = bot_tuning::ApplyRow(gameObject(), RowOf(winCoef), noweapon);
    const float w = static_cast<float>(winCoef);
    if (winCoef >= 10 && weapon) {
        weapon->damage += U(w - 8, w * 1.5f);
        weapon->chanceDisarm += static_cast<float>(R(2, winCoef + 3));
        weapon->chanceCrit += static_cast<float>(R(2, winCoef + 4));
        weapon->critDamage += U(0.1f, 1.1f);
        weapon->stunCoeficient += U(0.1f, 1.3f);
        weapon->lifeSteal += static_cast<float>(R(1, winCoef + 4));
        if (R(0, 4) == 0) weapon->fireDamage += static_cast<float>(R(6, 48));
    }
    if (winCoef >= 11) {
        if (Stats* stats = bot_tuning::RootStats(gameObject())) {
            bot_tuning::AddHp(*stats, static_cast<float>(R(winCoef + 40, winCoef * winCoef)));
            stats->stunResist += U(-0.1f, -0.8f);
            stats->chanceRevive += static_cast<float>(R(1, 7));
            stats->regenHp += static_cast<float>(R(1, 14));
        }
    }
}

}  // namespace sk::arena
