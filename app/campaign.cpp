#include "app/campaign.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/ad_closer.h"
#include "app/game_loop.h"
#include "arena/autoplay.h"
#include "arena/main_config.h"
#include "arena/weapon_collector.h"
#include "arena/weapon_main.h"
#include "menu/economy/content/craft_recipes.h"
#include "menu/economy/craft_item.h"
#include "menu/economy/spending_policy.h"
#include "menu/main/menu.h"
#include "platform/audio/audio_system.h"
#include "platform/core/log.h"
#include "platform/input/input_system.h"
#include "platform/scene/engine.h"
#include "platform/services/ad_network.h"
#include "platform/services/clock.h"
#include "profile/item_store.h"
#include "profile/number_text.h"
#include "profile/player_profile.h"
#include "shell/persistent_services.h"

namespace sk::app {
namespace {
constexpr int kBand = 10;          // story levels per band of the summary
constexpr int kMenuFrames = 10;    // the menu's starts have run and its pages are filled
constexpr int kBattlesPerDay = 10; // a day of play: the daily rewards and offers come round again
constexpr int kGapsFrom = 20;      // the run without purchases is counted from this battle on
// The highest character level whose level-up price (2 x level + 30 gems) is still an int.
constexpr int32_t kMaxCharLevel = (INT32_MAX - 30) / 2;

// In 64 bits: a damaged "StoryLevel" at either int limit still names a band.
int64_t BandOf(int32_t level) { return (int64_t{level} - 1) / kBand * kBand + 1; }
std::string BandName(int64_t first) { return std::to_string(first) + "-" + std::to_string(first + kBand - 1); }

// The crafting tiers by template number, weakest first.
constexpr const char* kTiers[] = {"plain", "blue", "magenta", "red"};
int TierOf(int32_t templateNumber) { return templateNumber >= 25 ? 3 : templateNumber >= 21 ? 2 : templateNumber >= 15 ? 1 : 0; }

// Each level-up costs more than the one before, so the spending stops once the gems run out; a
// level below 0 (damage) would give a negative price and level up some 2^31 times. The level
// goes back into range before the menu spends.
void KeepCharLevelInRange() {
    const int32_t level = PlayerProfile::GetIntInRange("charLevel", 0, kMaxCharLevel);
    if (level != PlayerProfile::GetInt("charLevel")) PlayerProfile::SetInt("charLevel", level);
}

// Steps the loaded battle until it has ended and its end screen has paid, or until the limit.
arena::BattleOutcome FightOut(Engine& engine, AdCloser& ads) {
    long endedAt = -1;
    for (long frame = 0; frame < kAutoplayDefaultFrames; ++frame) {
        ads.Frame(engine.GetSystem<InputSystem>());
        if (!AdNetwork::PumpWhilePaused(kHeadlessFrame)) engine.Frame(kHeadlessFrame);
        if (endedAt < 0 && arena::CurrentOutcome().ended()) endedAt = frame;
        if (endedAt >= 0 && frame >= endedAt + kEndScreenFrames) break;
    }
    return arena::CurrentOutcome();
}

// Opens the main menu (its first opening writes the first-start profile) and spends in it.
std::optional<menu::Spending> SpendInMenu(Engine& engine) {
    if (!engine.LoadSceneNow(menu::Menu::kSceneName)) {
        log::Error("campaign: the main menu could not be opened");
        return std::nullopt;
    }
    engine.Run(kMenuFrames, kHeadlessFrame);
    KeepCharLevelInRange();
    return menu::SpendLikeAPlayer();
}

nlohmann::ordered_json SpentJson(const menu::Spending& s) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    if (s.chests) j["chests"] = s.chests;
    if (!s.offers.empty()) j["offers"] = s.offers;
    if (s.levelUps) j["levelUps"] = s.levelUps;
    if (!s.crafted.empty()) j["crafted"] = s.crafted;
    if (!s.goods.empty()) j["goods"] = s.goods;
    if (s.upgrades) j["upgrades"] = s.upgrades;
    if (s.skin >= 0) j["skin"] = s.skin;
    return j;
}

// The strongest weapon a recipe makes, by its template's damage.
int32_t TopRecipeTemplate() {
    arena::WeaponCollector* catalogue = arena::WeaponCollector::Find();
    int32_t top = -1;
    float topDamage = 0;
    for (const menu::CraftRecipe& r : menu::CraftRecipes()) {
        if (r.itsResource) continue;
        const int32_t t = ParseInt32(r.identificator).value_or(-1);
        GameObject* w = catalogue ? catalogue->Template(t) : nullptr;
        auto* main = w ? w->GetComponent<arena::WeaponMain>() : nullptr;
        if (main && (top < 0 || main->damage > topDamage)) {
            top = t;
            topDamage = main->damage;
        }
    }
    return top;
}

// Notes the battle after which each tier of crafted weapons, and the strongest recipe's
// weapon, first stood in the inventory.
struct CraftTiers {
    std::optional<int> firstByTier[4];
    std::optional<int> firstTop;
    void Look(int afterBattle, int32_t topTemplate) {
        for (const std::string& item : ListedItems()) {
            const ItemCode code = ReadItemCode(item, INT32_MAX);
            if (!code.crafted) continue;
            std::optional<int>& tier = firstByTier[TierOf(code.templateNumber)];
            if (!tier) tier = afterBattle;
            if (code.templateNumber == topTemplate && !firstTop) firstTop = afterBattle;
        }
    }
};

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}
// To `places` decimals.
double Round(double v, int places) {
    const double k = std::pow(10.0, places);
    return std::round(v * k) / k;
}
}  // namespace

int RunCampaign(const Options& options, uint64_t seed) {
    Engine engine(EngineConfig{seed});
    AudioSystem::SetHeadless(true);
    arena::SetAutoplay(true);
    shell::CreatePersistentServices();
    // The days pass as the battles do; without a fixed date the run starts today.
    if (!Clock::fixed()) Clock::Fix(Clock::UnixNow());
    struct Tally {
        int battles = 0, wins = 0, purchases = 0;
        std::vector<double> seconds;
    };
    std::map<int64_t, Tally> bands;  // by first level of the band
    int wins = 0, gap = 0, longestGap = 0;
    CraftTiers tiers;
    AdCloser ads;
    std::optional<menu::Spending> start = SpendInMenu(engine);
    if (!start) return 1;
    const int32_t topTemplate = TopRecipeTemplate();
    tiers.Look(0, topTemplate);
    for (int played = 0; played < options.campaign; ++played) {  // no overflow at --campaign 2147483647
        const int b = played + 1;
        // Back in the menu after the last battle, spent, PLAY opens the story level reached.
        const int level = PlayerProfile::StoryLevel();
        menu::Menu* m = menu::Menu::Find();
        GameObject* play = GameObject::Find("b_play");
        if (!m || !play) {
            log::Error("campaign: the main menu has no PLAY button");
            return 1;
        }
        m->HitButton(play);
        engine.Frame(kHeadlessFrame);
        if (!arena::MainConfig::Find()) {
            log::Error("campaign: PLAY opened \"", engine.sceneName(), "\", not a story battle");
            return 1;
        }
        const arena::BattleOutcome outcome = FightOut(engine, ads);
        if (b % kBattlesPerDay == 0) Clock::Advance(24 * 60 * 60);
        const std::optional<menu::Spending> spent = SpendInMenu(engine);
        if (!spent) return 1;
        tiers.Look(b, topTemplate);

        const bool won = outcome.result == arena::BattleResult::Victory;
        const int purchases = spent->purchases();
        wins += won;
        Tally& t = bands[BandOf(level)];
        ++t.battles;
        t.wins += won;
        t.purchases += purchases;
        t.seconds.push_back(outcome.seconds);
        if (b >= kGapsFrom) {
            gap = purchases ? 0 : gap + 1;
            longestGap = std::max(longestGap, gap);
        }

        nlohmann::ordered_json line;
        line["battle"] = b;
        line["level"] = level;
        line["result"] = arena::ResultName(outcome.result);
        line["battle_seconds"] = Round(outcome.seconds, 1);
        line["gold"] = PlayerProfile::GetInt("gold");
        line["gem"] = PlayerProfile::GetInt("gem");
        nlohmann::ordered_json materials;
        for (const char* m : menu::kMaterials) materials[m] = PlayerProfile::GetInt(m);
        line["materials"] = materials;
        line["charLevel"] = PlayerProfile::GetInt("charLevel");
        line["weapon"] = PlayerProfile::ItemCodeText(PlayerProfile::GetString("weapon"));
        line["skin"] = PlayerProfile::GetInt("curSkin");
        line["spent"] = SpentJson(*spent);  // in the menu after this battle
        std::cout << line.dump() << std::endl;
    }
    nlohmann::ordered_json rates = nlohmann::ordered_json::object(), byBand = nlohmann::ordered_json::object();
    for (const auto& [first, t] : bands) {
        const double rate = Round(static_cast<double>(t.wins) / t.battles, 3);
        rates[BandName(first)] = rate;
        byBand[BandName(first)] = {{"battles", t.battles}, {"win_rate", rate},
                                   {"median_battle_seconds", Round(Median(t.seconds), 1)},
                                   {"purchases", t.purchases}};
    }
    nlohmann::ordered_json firstByTier = nlohmann::ordered_json::object();
    for (int i = 0; i < 4; ++i)
        firstByTier[kTiers[i]] = tiers.firstByTier[i] ? nlohmann::ordered_json(*tiers.firstByTier[i]) : nullptr;
    nlohmann::ordered_json summary;
    summary["campaign"] = {{"battles", options.campaign},
                           {"wins", wins},
                           {"seed", seed},
                           {"story_level", PlayerProfile::StoryLevel()},
                           {"win_rate_by_band", rates},
                           {"bands", byBand},
                           {"first_battle_by_tier", firstByTier},
                           {"first_battle_top_recipe", tiers.firstTop ? nlohmann::ordered_json(*tiers.firstTop) : nullptr},
                           {"longest_run_without_purchase", longestGap},
                           {"spent_before_first_battle", SpentJson(*start)}};
    std::cout << summary.dump() << std::endl;
    return 0;
}

}  // namespace sk::app
