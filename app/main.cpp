// skirmora: parses the command line, opens the profile and runs the game.
#include <chrono>
#include <cstdio>
#include <iostream>

#include "app/game_loop.h"
#include "app/options.h"
#include "app/scenes.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "skirmora_version.h"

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

    if (!o.profile.empty()) paths::SetDataFolder(paths::FolderOf(o.profile));
    log::SetFolder(paths::DataFolder());
    if (o.headless) log::SetConsoleLevel(LogLevel::Warning);  // keep stdout/stderr for the report

    uint64_t seed = o.seed ? *o.seed
                           : o.headless ? 1
                                        : static_cast<uint64_t>(
                                              std::chrono::steady_clock::now().time_since_epoch().count());
    app::RegisterScenes();
    app::LoopResult result = app::RunGame(o, seed, o.scene.empty() ? app::DefaultScene() : o.scene);
    if (o.headless) std::cout << app::ToJson(result.report) << std::endl;
    return result.exitCode;
}
