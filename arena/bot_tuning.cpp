/*
 * Turns a tuning row into one fighter's difficulty, weapon, skin and health. ApplyRow draws each
 * number through Draw, applies it to the body's components and returns the weapon copy, or null if
 * none was made. Health goes to the Stats on the body's parent, not on the body itself.
 */
#include "arena/bot_tuning.h"

#include <algorithm>

#include "arena/bot.h"
#include "arena/controll.h"
#include "arena/main_config.h"
#include "arena/skin_collector.h"
#include "arena/stats.h"
#include "arena/weapon_collector.h"
#include "arena/weapon_main.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace sk::arena::bot_tuning {

float U(float a, float b) { return a + Random::Global().Value() * (b - a); }

int R(int a, int b) { return Random::RangeInt(a, b); }

// Both ends are inclusive: 3..kLast with last 5 calls R(3, 6) and gives 3 to 5. A reversed span
// yields its low end: 5..2 with last 9 calls R(5, 6).
int Draw(Span s, int last) {
    int lo = s.lo == kLast ? last : s.lo;
    int hi = s.hi == kLast ? last : s.hi;
    lo = std::min(lo, last);  // a short catalogue still yields its last entry
    hi = std::min(hi, last);  // and never one past it
    return R(lo, std::max(lo, hi) + 1);
}

Stats* RootStats(GameObject* body) {
    Transform* root = body ? body->transform().parent() : nullptr;
    return root ? root->gameObject()->GetComponent<Stats>() : nullptr;
}

bool FightHasStarted() {
    MainConfig* config = MainConfig::Find();
    // With no config or first player to ask, the fight counts as started.
    if (!config || config->players.empty() || !config->players[0]) return true;
    auto* hero = config->players[0]->GetComponent<Controll>();
    return !hero || hero->startFight;
}

void AddHp(Stats& stats, float x) {
    stats.hp += x;
    stats.SetMaxHp();
}

WeaponMain* ApplyRow(GameObject* body, const Row& row, bool noweapon) {
    if (!body) return nullptr;
    // Only the level is stored here; BOT::Start loads its table row, so this must run before Start
    // to take effect.
    if (BOT* bot = body->GetComponent<BOT>()) bot->Difficult = Draw(row.difficulty, BOT::kMaxDifficult);
    WeaponMain* weapon = nullptr;
    if (!noweapon) {
        if (WeaponCollector* catalogue = WeaponCollector::Find(); catalogue && catalogue->count() > 0) {
            int n = Draw(row.weapon, catalogue->count() - 1);
            if (GameObject* copy = catalogue->SpawnCopy(n, body->transform().position(), catalogue->Template(n)->transform().rotation()))
                weapon = copy->GetComponent<WeaponMain>();
        } else {
            log::Warn("bot tuning: no \"", WeaponCollector::kObjectName, "\"; \"", body->name, "\" starts unarmed");
        }
    }
    if (SkinCollector* skins = SkinCollector::Find(); skins && skins->count() > 0) {
        if (auto* c = body->GetComponent<Controll>()) c->SetSkin(Draw(row.skin, skins->count() - 1));
    }
    if (Stats* stats = RootStats(body); stats && row.hp != 0) AddHp(*stats, row.hp);
    return weapon;
}

}  // namespace sk::arena::bot_tuning
