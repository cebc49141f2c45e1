// The main loop shared by windowed and headless runs.
#pragma once
#include <cstdint>
#include <string>

#include "app/options.h"
#include "app/run_report.h"

namespace sk::app {

struct LoopResult {
    int exitCode = 0;
    RunReport report;
};

struct InputScript;

// Opens the window (or the offscreen surface), loads the first scene and runs frames until the
// window closes, the game quits, the frame limit is reached or `script` (when given) fails.
LoopResult RunGame(const Options& options, uint64_t seed, const std::string& firstScene,
                   const InputScript* script = nullptr);

}  // namespace sk::app
