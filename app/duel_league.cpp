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

// What a set of rounds came to: one weapon's, one map's, one pairing's.
struct Record {
    int rounds = 0, wins = 0, falls = 0, earlyFalls = 0, knockouts = 0, draws = 0, ultimates = 0;
    std::vector<float> seconds;
};

// A fall in the first seconds of a round: the map threw a fighter out before the weapons mattered.
constexpr float kEarlyFallSeconds = 5;

// `rounds` rounds with the weapons `left` and `right` forced (0: random), in a fresh engine seeded
// `seed`, the left fighter's computer at `leftLevel` and the right one's at `rightLevel`.
bool PlayRounds(const Options& o, uint64_t seed, int left, int right, int leftLevel, int rightLevel, int rounds,
                duel::DuelTally& out) {
    Engine engine(EngineConfig{seed});
    AudioSystem::SetHeadless(true);
    shell::CreatePersistentServices();
    duel::SetDuelLaunch({.autoplay = true, .map = o.duelMap, .aiLeft = leftLevel, .aiRight = rightLevel,
                         .rounds = rounds, .weaponLeft = left, .weaponRight = right, .maps = o.leagueMaps});
    if (!engine.LoadSceneNow(duel::kArenaScene)) return false;
    for (long frame = 0; frame < kFramesPerRound * rounds; ++frame) {
        engine.Frame(kHeadlessFrame);
        if (duel::RoundsPlayed() >= rounds) break;
    }
    out = duel::CurrentTally();
    return true;
}

// Adds round `i` of `t` to `r`, as seen by the side `side` (1 left, -1 right, 0 both: a map's
// record, whose wins are the left fighter's and whose ultimates are both sides').
void CountRound(Record& r, const duel::DuelTally& t, size_t i, int side) {
    ++r.rounds;
    const int winner = i < t.roundWinners.size() ? t.roundWinners[i] : 0;
    r.wins += winner == (side == 0 ? 1 : side);
    const float seconds = t.roundSeconds[i];
    r.seconds.push_back(seconds);
    const std::string& how = i < t.roundEnds.size() ? t.roundEnds[i] : "";
    if (how == "fall") ++r.falls;
    if (how == "fall" && seconds < kEarlyFallSeconds) ++r.earlyFalls;
    if (how == "health") ++r.knockouts;
    if (winner == 0) ++r.draws;
    if (i < t.roundUltimates.size()) {
        const auto [left, right] = t.roundUltimates[i];
        r.ultimates += side > 0 ? left : side < 0 ? right : left + right;
    }
}

// Takes a copy because it sorts. For 9, 3, 7, 5 the middle two are 5 and 7 and the median is 6; no
// values give 0.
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

double Share(int part, int whole) { return whole ? Rounded(static_cast<double>(part) / whole, 3) : 0.0; }

// The fields every table row shares, after its name.
void Fill(nlohmann::ordered_json& row, const Record& r) {
    row["rounds"] = r.rounds;
    row["win_rate"] = Share(r.wins, r.rounds);
    row["median_round_seconds"] = Rounded(Median(r.seconds), 2);
    row["falls"] = r.falls;
    row["knockouts"] = r.knockouts;
    row["draws"] = r.draws;
    // How often the ultimate went off, per round played.
    row["ultimates_per_round"] = r.rounds ? Rounded(static_cast<double>(r.ultimates) / r.rounds, 2) : 0.0;
}

int LeftLevel(const Options& o) { return o.aiLeft >= 0 ? o.aiLeft : kLeagueAiLevel; }
int RightLevel(const Options& o) { return o.aiRight >= 0 ? o.aiRight : kLeagueAiLevel; }

}  // namespace

std::pair<int, int> LeagueHalves(int rounds) { return {rounds - rounds / 2, rounds / 2}; }

int RunDuelLeague(const Options& o, uint64_t seed) {
    const std::vector<int>& live = duel::catalogue::LiveCodes();
    std::map<int, Record> table, maps;
    uint64_t runSeed = seed;
    for (size_t i = 0; i < live.size(); ++i)
        for (size_t j = i + 1; j < live.size(); ++j) {
            const int a = live[i], b = live[j];
            // Half the rounds with a on the left, the rest with the sides swapped.
            const auto [first, second] = LeagueHalves(o.duelLeague);
            Record pair;
            int aWins = 0, bWins = 0;
            for (const auto& [left, rounds] : {std::pair{a, first}, std::pair{b, second}}) {
                if (rounds <= 0) continue;
                const int right = left == a ? b : a;
                duel::DuelTally t;
                if (!PlayRounds(o, runSeed++, left, right, LeftLevel(o), RightLevel(o), rounds, t)) {
                    log::Error("duel league: the duel arena could not be opened");
                    return 1;
                }
                for (size_t k = 0; k < t.roundSeconds.size(); ++k) {
                    CountRound(pair, t, k, 0);
                    CountRound(table[left], t, k, 1);
                    CountRound(table[right], t, k, -1);
                    CountRound(maps[k < t.roundMaps.size() ? t.roundMaps[k] : -1], t, k, 0);
                }
                (left == a ? aWins : bWins) += t.leftWins;
                (left == a ? bWins : aWins) += t.rightWins;
            }
            nlohmann::ordered_json line;
            line["a"] = duel::catalogue::ClassName(a);
            line["b"] = duel::catalogue::ClassName(b);
            line["a_wins"] = aWins;
            line["b_wins"] = bWins;
            line["rounds"] = pair.rounds;
            line["median_round_seconds"] = Rounded(Median(pair.seconds), 2);
            line["falls"] = pair.falls;
            line["knockouts"] = pair.knockouts;
            line["draws"] = pair.draws;
            std::cout << line.dump() << std::endl;
        }
    nlohmann::ordered_json league = nlohmann::ordered_json::array(), mapRows = nlohmann::ordered_json::array();
    for (int code : live) {
        nlohmann::ordered_json row;
        row["weapon"] = duel::catalogue::ClassName(code);
        Fill(row, table[code]);
        league.push_back(row);
    }
    for (const auto& [index, r] : maps) {
        nlohmann::ordered_json row;
        row["map"] = index;
        // A map's win rate is the left fighter's share of its rounds, its ultimates both sides'.
        Fill(row, r);
        row["early_falls"] = r.earlyFalls;
        mapRows.push_back(row);
    }
    nlohmann::ordered_json last;
    last["league"] = league;
    last["maps"] = mapRows;
    std::cout << last.dump() << std::endl;
    return 0;
}

int RunDuelLadder(const Options& o, uint64_t seed) {
    // A fresh engine every few rounds, so that each pairing spreads over many seeds.
    constexpr int kRoundsPerEngine = 10;
    std::vector<std::pair<int, int>> pairings;
    for (int low = 0; low + 2 <= 9; ++low) pairings.push_back({low + 2, low});
    pairings.push_back({9, 0});
    uint64_t runSeed = seed;
    for (const auto& [high, low] : pairings) {
        Record r;
        int highWins = 0, lowWins = 0;
        // The higher level plays on the left in the first half of the rounds, then on the right.
        const auto [first, second] = LeagueHalves(o.duelLadder);
        for (const auto& [highLeft, rounds] : {std::pair{true, first}, std::pair{false, second}})
            for (int done = 0; done < rounds; done += kRoundsPerEngine) {
                const int n = std::min(kRoundsPerEngine, rounds - done);
                duel::DuelTally t;
                if (!PlayRounds(o, runSeed++, 0, 0, highLeft ? high : low, highLeft ? low : high, n, t)) {
                    log::Error("duel ladder: the duel arena could not be opened");
                    return 1;
                }
                for (size_t k = 0; k < t.roundSeconds.size(); ++k) CountRound(r, t, k, highLeft ? 1 : -1);
                highWins += highLeft ? t.leftWins : t.rightWins;
                lowWins += highLeft ? t.rightWins : t.leftWins;
            }
        nlohmann::ordered_json line;
        line["higher"] = high;
        line["lower"] = low;
        line["rounds"] = r.rounds;
        line["higher_wins"] = highWins;
        line["lower_wins"] = lowWins;
        line["win_rate"] = Share(highWins, r.rounds);
        line["draws"] = r.draws;
        line["median_round_seconds"] = Rounded(Median(r.seconds), 2);
        line["falls"] = r.falls;
        line["knockouts"] = r.knockouts;
        std::cout << line.dump() << std::endl;
    }
    return 0;
}

}  // namespace sk::app
