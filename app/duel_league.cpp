#include "app/duel_league.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/game_loop.h"
#include "duel/duel_launch.h"
#include "duel/duel_scenes.h"
#include "duel/weapons/catalogue.h"
#include "platform/audio/audio_system.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "shell/persistent_services.h"

namespace sk::app {
namespace {

// A round lasts at most the round clock's 90 s (then it is a draw) after the start freeze; the
// budget leaves room for both, so a drawn round is counted rather than cut off a few frames short.
constexpr long kFramesPerRound = 100 * 60;
constexpr int kLeagueAiLevel = 5;

// What the rounds of one weapon came to.
struct Record {
    int rounds = 0, wins = 0, falls = 0, knockouts = 0, ultimates = 0;
    std::vector<float> seconds;
};

struct Half {
    int leftWins = 0, rightWins = 0, leftUltimates = 0, rightUltimates = 0;
    std::vector<float> seconds;
    std::vector<std::string> ends;
};

// `rounds` rounds with `left` and `right` forced, in a fresh engine seeded `seed`.
bool PlayHalf(const Options& o, uint64_t seed, int left, int right, int rounds, Half& out) {
    Engine engine(EngineConfig{seed});
    AudioSystem::SetHeadless(true);
    shell::CreatePersistentServices();
    const int level = o.aiRight >= 0 ? o.aiRight : kLeagueAiLevel;
    duel::SetDuelLaunch({.autoplay = true, .map = o.duelMap, .aiLeft = o.aiLeft >= 0 ? o.aiLeft : level,
                         .aiRight = level, .rounds = rounds, .weaponLeft = left, .weaponRight = right});
    if (!engine.LoadSceneNow(duel::kArenaScene)) return false;
    for (long frame = 0; frame < kFramesPerRound * rounds; ++frame) {
        engine.Frame(kHeadlessFrame);
        if (duel::RoundsPlayed() >= rounds) break;
    }
    duel::DuelTally t = duel::CurrentTally();
    out.leftWins = t.leftWins;
    out.rightWins = t.rightWins;
    out.leftUltimates = t.leftUltimates;
    out.rightUltimates = t.rightUltimates;
    out.seconds = t.roundSeconds;
    out.ends = t.roundEnds;
    return true;
}

void Count(Record& r, const Half& h, int wins, int ultimates) {
    r.rounds += static_cast<int>(h.seconds.size());
    r.wins += wins;
    r.ultimates += ultimates;
    r.seconds.insert(r.seconds.end(), h.seconds.begin(), h.seconds.end());
    for (const std::string& how : h.ends) {
        if (how == "fall") ++r.falls;
        if (how == "health") ++r.knockouts;
    }
}

double Median(std::vector<float> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

// `x` to `places` decimals, as the report prints it.
double Rounded(double x, int places) {
    const double scale = std::pow(10.0, places);
    return std::round(x * scale) / scale;
}

}  // namespace

std::pair<int, int> LeagueHalves(int rounds) { return {rounds - rounds / 2, rounds / 2}; }

int RunDuelLeague(const Options& o, uint64_t seed) {
    const std::vector<int>& live = duel::catalogue::LiveCodes();
    std::map<int, Record> table;
    uint64_t runSeed = seed;
    for (size_t i = 0; i < live.size(); ++i)
        for (size_t j = i + 1; j < live.size(); ++j) {
            const int a = live[i], b = live[j];
            // Half the rounds with a on the left, the rest with the sides swapped.
            const auto [first, second] = LeagueHalves(o.duelLeague);
            Half ab, ba;
            if (!PlayHalf(o, runSeed++, a, b, first, ab) || (second > 0 && !PlayHalf(o, runSeed++, b, a, second, ba))) {
                log::Error("duel league: the duel arena could not be opened");
                return 1;
            }
            const int aWins = ab.leftWins + ba.rightWins, bWins = ab.rightWins + ba.leftWins;
            Record pair;
            Count(pair, ab, 0, 0);
            Count(pair, ba, 0, 0);
            Count(table[a], ab, ab.leftWins, ab.leftUltimates);
            Count(table[a], ba, ba.rightWins, ba.rightUltimates);
            Count(table[b], ab, ab.rightWins, ab.rightUltimates);
            Count(table[b], ba, ba.leftWins, ba.leftUltimates);
            nlohmann::ordered_json line;
            line["a"] = duel::catalogue::ClassName(a);
            line["b"] = duel::catalogue::ClassName(b);
            line["a_wins"] = aWins;
            line["b_wins"] = bWins;
            line["rounds"] = pair.rounds;
            line["median_round_seconds"] = Rounded(Median(pair.seconds), 2);
            line["falls"] = pair.falls;
            line["knockouts"] = pair.knockouts;
            std::cout << line.dump() << std::endl;
        }
    nlohmann::ordered_json league = nlohmann::ordered_json::array();
    for (int code : live) {
        const Record& r = table[code];
        nlohmann::ordered_json row;
        row["weapon"] = duel::catalogue::ClassName(code);
        row["rounds"] = r.rounds;
        row["win_rate"] = r.rounds ? Rounded(static_cast<double>(r.wins) / r.rounds, 3) : 0.0;
        row["median_round_seconds"] = Rounded(Median(r.seconds), 2);
        row["falls"] = r.falls;
        row["knockouts"] = r.knockouts;
        // How often the weapon's ultimate went off, per round it played.
        row["ultimates_per_round"] = r.rounds ? Rounded(static_cast<double>(r.ultimates) / r.rounds, 2) : 0.0;
        league.push_back(row);
    }
    nlohmann::ordered_json last;
    last["league"] = league;
    std::cout << last.dump() << std::endl;
    return 0;
}

}  // namespace sk::app
