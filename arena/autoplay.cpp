#include "arena/autoplay.h"

#include <string>
#include <vector>

#include "arena/bot.h"
#include "arena/controll.h"
#include "arena/content/bot_templates.h"
#include "arena/content/fighter_template.h"
#include "arena/main_config.h"
#include "arena/on_weapon.h"
#include "arena/reward_weapon_in_game.h"
#include "arena/weapon_main.h"
#include "platform/scene/component.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "profile/player_profile.h"

namespace sk::arena {

namespace {
bool gAutoplay = false;
int gDifficulty = kAutoplayDifficulty;

// On "_MainConfig": when the battle began and when MainConfig ended it.
class BattleClock final : public Component {
public:
    double started = 0, ended = -1;
    BattleResult result = BattleResult::None;
    void Awake() override { started = Time::time(); }
    void LateUpdate() override {
        if (result != BattleResult::None) return;
        auto* config = gameObject()->GetComponent<MainConfig>();
        if (!config || !config->gameEnd) return;
        ended = Time::time();
        result = PlayerProfile::GetInt("lastWin") == 1 ? BattleResult::Victory : BattleResult::Defeat;
    }
};

// Beside the hero's BOT: it sees every fighter alive (survival and reserve opponents join after
// the start); unarmed, it heads for the nearest weapon nobody holds (a bot may walk off toward a
// weapon in someone's hands, which keeps its "WeaponFree" tag, and a demo should not stall on
// that); and it says no to the revive and weapon offers, which would otherwise hold the battle
// still.
class Autopilot final : public Component {
public:
    void Update() override {
        BOT* bot = gameObject()->GetComponent<BOT>();
        if (!bot) return;
        SeeEveryFighter(*bot);
        auto* control = gameObject()->GetComponent<Controll>();
        if (control && !control->weapon) AimAtNearestWeapon(*bot);
        // The revive offer holds the game still while it is up: only then is there one to decline.
        if (Time::timeScale() != 0) return;
        if (GameObject* decline = GameObject::Find("b_notNeedRevive"))
            if (MainConfig* config = MainConfig::Find()) config->HitButton(decline);
        if (GameObject* offer = GameObject::Find(rewardWeaponInGame::kObjectName))
            if (auto* weapon = offer->GetComponent<rewardWeaponInGame>(); weapon && weapon->shown())
                if (Transform* no = offer->transform().Find("panel/b_notNeedWeap")) weapon->HitButton(no->gameObject());
    }

private:
    // The bot's fighter list becomes every other "_BodyMain" tagged "Hero", in the index's order;
    // most frames it already is, and is left as it stands.
    void SeeEveryFighter(BOT& bot) {
        // Strings made once: most limbs' names differ from the body's in length, which a
        // comparison of two strings sees first.
        static const std::string kHero = "Hero", kBody = "_BodyMain";
        GameObject::FindGameObjectsWithTag(kHero, found_);
        size_t n = 0;
        bool same = true;
        for (GameObject* g : found_) {
            if (g == gameObject() || g->name != kBody) continue;
            same = same && n < bot.players.size() && bot.players[n].get() == g;
            ++n;
        }
        if (same && n == bot.players.size()) return;
        bot.players.clear();
        for (GameObject* g : found_)
            if (g != gameObject() && g->name == kBody) bot.players.push_back(g);
    }

    void AimAtNearestWeapon(BOT& bot) {
        const Vec2 here = transform().position();
        GameObject* best = nullptr;
        float bestDistance = 0;
        GameObject::FindGameObjectsWithTag("WeaponFree", found_);
        for (GameObject* w : found_) {
            auto* main = w->GetComponent<WeaponMain>();
            if (!main || main->player) continue;
            float d = Vec2::Distance(w->transform().position(), here);
            if (!best || d < bestDistance) {
                best = w;
                bestDistance = d;
            }
        }
        // Aimed once per choice, not every frame: the bot's own stuck check must be able to
        // turn it round when a platform stands between it and the weapon.
        if (!best || bot.targetWeapon == best) return;
        bot.targetWeapon = best;
        bot.wayPos = OnWeapon::GrabPoint(*best) - here;
        bot.timerWeapon = 10;  // its own search would pick at random again
    }
    std::vector<GameObject*> found_;  // kept from frame to frame, so looking allocates nothing
};
}  // namespace

void SetAutoplay(bool on, int difficulty) {
    gAutoplay = on;
    gDifficulty = difficulty;
}

bool AutoplayOn() { return gAutoplay; }

const char* ResultName(BattleResult r) {
    switch (r) {
        case BattleResult::Victory: return "victory";
        case BattleResult::Defeat: return "defeat";
        default: return "none";
    }
}

BattleOutcome CurrentOutcome() {
    BattleOutcome out;
    MainConfig* config = MainConfig::Find();
    if (!config) return out;
    BattleClock* clock = config->gameObject()->GetComponent<BattleClock>();
    double start = clock ? clock->started : 0;
    out.seconds = Time::time() - start;
    if (!config->gameEnd) return out;
    if (clock && clock->result != BattleResult::None) {
        out.result = clock->result;
        out.seconds = clock->ended - start;
    } else {
        out.result = PlayerProfile::GetInt("lastWin") == 1 ? BattleResult::Victory : BattleResult::Defeat;
    }
    return out;
}

void PrepareBattle(GameObject* heroRoot, GameObject* mainConfigObject) {
    if (mainConfigObject && !mainConfigObject->GetComponent<BattleClock>()) mainConfigObject->AddComponent<BattleClock>();
    if (!gAutoplay || !heroRoot) return;
    BotSetup pilot;
    pilot.difficulty = gDifficulty;
    pilot.arrow = false;
    if (AddBotMind(heroRoot, pilot))
        if (GameObject* body = FighterBody(heroRoot)) body->AddComponent<Autopilot>();
}

}  // namespace sk::arena
