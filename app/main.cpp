// skirmora: parses the command line, opens the profile and runs the game.
#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>

#include "app/campaign.h"
#include "app/duel_league.h"
#include "app/game_loop.h"
#include "app/input_script.h"
#include "app/options.h"
#include "app/output_files.h"
#include "app/scenes.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/storage/key_value_store.h"
#include "platform/services/clock.h"
#include "platform/services/local_notifications.h"
#include "profile/player_profile.h"
#include "profile/profile_transfer.h"
#include "skirmora_version.h"

// Exit codes: 2 for a bad command line, a refused output file or an unusable script, 1 for a
// failed profile transfer, and otherwise 0 or what the chosen run returns.
int main(int argc, char** argv) {
    using namespace sk;
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "skirmora: " << parsed.error << "\n\n" << app::Usage();
        return 2;
    }
    const app::Options& o = parsed.options;
    if (o.help) {
        std::cout << app::Usage();
        return 0;
    }
    if (o.version) {
        std::cout << "skirmora " << SKIRMORA_VERSION << "\n";
        return 0;
    }

    // The date is fixed first, so the notification delivery and the runs below start with it in
    // place.
    if (o.date) Clock::FixLocal(o.date->year, o.date->month, o.date->day);
    // Must come before the log folder is set: the log goes to the data folder, which moves to the
    // profile's own folder when --profile is given.
    if (!o.profile.empty()) paths::SetDataFolder(paths::FolderOf(o.profile));
    log::SetFolder(paths::DataFolder());
    if (!paths::EnsureFolder(paths::DataFolder()))
        log::Warn("the data folder ", paths::DataFolder(), " cannot be created; nothing is saved this run");
    if (o.headless) log::SetConsoleLevel(LogLevel::Warning);  // keep stdout/stderr for the report
    LocalNotifications::SetAppName("Skirmora");
    // Ends here, before the profile is opened.
    if (o.deliverNotifications) {
        LocalNotifications::SetRecordOnly(o.headless);
        std::cout << "skirmora: " << LocalNotifications::DeliverDue() << " notification(s) delivered\n";
        return 0;
    }

    std::string profilePath = o.profile.empty() ? paths::DataFolder() + "/profile.db" : o.profile;
    const std::vector<std::string> ownFiles = app::OwnFiles(profilePath);
    // Output paths are checked against the profile's own files before the store is opened, so a
    // mistyped option ends the run before it can overwrite the player's data.
    for (const auto& [option, file] : {std::pair{"--screenshot", o.screenshot}, {"--layout-report", o.layoutReport},
                                       {"--record", o.record}, {"--export-profile", o.exportProfile}}) {
        if (file.empty()) continue;
        if (std::string why = app::OutputRefusal(file, ownFiles); !why.empty()) {
            std::cerr << "skirmora: " << option << " " << file << " is refused: " << why << "; nothing was written\n";
            return 2;
        }
    }
    KeyValueStore::OpenResult profile = KeyValueStore::Open(profilePath);  // logs what it found
    // The store is a local of main and is handed over by address. The game, campaign and duel
    // paths below therefore pass nullptr before they return, while the store still exists.
    PlayerProfile::Use(&profile.store);
    if (!o.exportProfile.empty() || !o.importProfile.empty()) {
        log::SetConsoleLevel(LogLevel::Warning);  // a failure is logged as an error already
        // When both options are given, the export runs and the import is ignored.
        ProfileTransferResult r = o.exportProfile.empty() ? ImportProfile(profile.store, o.importProfile)
                                                          : ExportProfile(profile.store, o.exportProfile);
        if (r.ok) std::cout << "skirmora: " << r.message << "\n";
        return r.ok ? 0 : 1;
    }

    // A script is read before anything runs: a bad line stops the run at once, and a recording
    // names the seed and the scene it came from.
    std::optional<app::InputScript> script;
    if (!o.input.empty()) {
        app::ScriptLoad load = app::LoadInputScript(o.input);
        if (!load.error.empty()) {
            std::cerr << "skirmora: --input " << load.error << "\n";
            return 2;
        }
        script = std::move(load.script);
    }
    // The command line wins over the script. The test is whether a seed was given, not its value,
    // so --seed 0 is honoured; --seed 9 with a script recorded on 7 plays 9.
    std::optional<uint64_t> chosenSeed = o.seed ? o.seed : script ? script->seed : std::nullopt;
    // With no seed chosen, headless runs use 1 so that they can be repeated, while windowed runs
    // take the clock and differ each time.
    uint64_t seed = chosenSeed ? *chosenSeed
                           : o.headless ? 1
                                        : static_cast<uint64_t>(
                                              std::chrono::steady_clock::now().time_since_epoch().count());
    app::RegisterScenes();
    // The campaign comes before the duel modes when several are asked for. These modes receive the
    // options and the seed but not the loaded script.
    if (o.campaign > 0) {
        int code = app::RunCampaign(o, seed);
        PlayerProfile::Use(nullptr);
        return code;
    }
    if (o.duelLeague > 0 || o.duelLadder > 0) {
        int code = o.duelLeague > 0 ? app::RunDuelLeague(o, seed) : app::RunDuelLadder(o, seed);
        PlayerProfile::Use(nullptr);
        return code;
    }
    // The same precedence as for the seed: command line, then script, then the default. An empty
    // scene name counts as not given.
    std::string firstScene = !o.scene.empty()                     ? o.scene
                             : script && !script->scene.empty() ? script->scene
                                                                : app::DefaultScene();
    // RunGame gets a pointer into the local optional, which outlives the call; null means live
    // input.
    app::LoopResult result = app::RunGame(o, seed, firstScene, script ? &*script : nullptr);
    // A run that never started has nothing to report; its error is already on standard error.
    if ((o.headless || o.stats) && !result.report.scene.empty()) std::cout << app::ToJson(result.report) << std::endl;
    PlayerProfile::Use(nullptr);
    return result.exitCode;
}
