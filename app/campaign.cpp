#include "app/campaign.h"

#include <cstdint>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "app/game_loop.h"
#include "arena/autoplay.h"
#include "arena/main_config.h"
#include "menu/economy/spending_policy.h"
#include "menu/main/menu.h"
#include "platform/audio/audio_system.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/services/ad_network.h"
#include "profile/player_profile.h"
#include "shell/persistent_services.h"

namespace sk::app {
namespace {
constexpr int kBand = 5;        // story levels per band of the summary
constexpr int kMenuFrames = 10;  // the menu's starts have run and its pages are filled
// The highest character level whose level-up price (2 x level + 30 gems) is still an int.
constexpr int32_t kMaxCharLevel = (INT32_MAX - 30) / 2;

// In 64 bits: a damaged "StoryLevel" at either int limit still names a band.
int64_t BandOf(int32_t level) { return (int64_t{level} - 1) / kBand * kBand + 1; }
std::string BandName(int64_t first) { return std::to_string(first) + "-" + std::to_string(first + kBand - 1); }

// Each level-up costs more than the one before, so the spending stops once the gems run out; a
// level below 0 (damage) would give a negative price and level up some 2^31 times. The level
// goes back into range before the menu spends.
void KeepCharLevelInRange() {
    const int32_t level = PlayerProfile::GetIntInRange("charLevel", 0, kMaxCharLevel);
    if (level != PlayerProfile::GetInt("charLevel")) PlayerProfile::SetInt("charLevel", level);
}

// Steps the loaded battle until it has ended and its end screen has paid, or until the limit.
arena::BattleOutcome FightOut(Engine& engine) {
    long endedAt = -1;
    for (long frame = 0; frame < kAutoplayDefaultFrames; ++frame) {
        if (!AdNetwork::PumpWhilePaused(kHeadlessFrame)) engine.Frame(kHeadlessFrame);
        if (endedAt < 0 && arena::CurrentOutcome().ended()) endedAt = frame;
        if (endedAt >= 0 && frame >= endedAt + kEndScreenFrames) break;
    }
    return arena::CurrentOutcome();
}
}  // namespace

int RunCampaign(const Options& options, uint64_t seed) {
    Engine engine(EngineConfig{seed});
    AudioSystem::SetHeadless(true);
    arena::SetAutoplay(true);
    shell::CreatePersistentServices();
    struct Tally {
        int battles = 0, wins = 0;
    };
    std::map<int64_t, Tally> bands;  // by first level of the band
    int wins = 0;
    for (int played = 0; played < options.campaign; ++played) {  // no overflow at --campaign 2147483647
        const int b = played + 1;
        // Back in the main menu (its first opening writes the first-start profile): spend, then
        // press PLAY, which opens the story level the profile has reached.
        if (!engine.LoadSceneNow(menu::Menu::kSceneName)) {
            log::Error("campaign: the main menu could not be opened");
            return 1;
        }
        engine.Run(kMenuFrames, kHeadlessFrame);
        KeepCharLevelInRange();
        const menu::Spending spent = menu::SpendLikeAPlayer();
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
        const arena::BattleOutcome outcome = FightOut(engine);
        const bool won = outcome.result == arena::BattleResult::Victory;
        wins += won;
        Tally& t = bands[BandOf(level)];
        ++t.battles;
        t.wins += won;

        nlohmann::ordered_json line;
        line["battle"] = b;
        line["level"] = level;
        line["result"] = arena::ResultName(outcome.result);
        line["battle_seconds"] = std::round(outcome.seconds * 10.0) / 10.0;
        line["gold"] = PlayerProfile::GetInt("gold");
        line["gem"] = PlayerProfile::GetInt("gem");
        line["charLevel"] = PlayerProfile::GetInt("charLevel");
        line["weapon"] = PlayerProfile::ItemCodeText(PlayerProfile::GetString("weapon"));
        line["skin"] = PlayerProfile::GetInt("curSkin");
        line["spent"] = {{"levelUps", spent.levelUps}, {"crafted", spent.crafted}, {"upgrades", spent.upgrades},
                         {"skin", spent.skin}};
        std::cout << line.dump() << std::endl;
    }
    nlohmann::ordered_json rates = nlohmann::ordered_json::object();
    for (const auto& [first, t] : bands) rates[BandName(first)] = std::round(1000.0 * t.wins / t.battles) / 1000.0;
    nlohmann::ordered_json summary;
    summary["campaign"] = {{"battles", options.campaign}, {"wins", wins}, {"seed", seed},
                           {"story_level", PlayerProfile::StoryLevel()}, {"win_rate_by_band", rates}};
    std::cout << summary.dump() << std::endl;
    return 0;
}

}  // namespace sk::app
