// The main loop shared by windowed and headless runs.
#pragma once
#include <cstdint>
#include <string>

#include "app/options.h"
#include "app/run_report.h"

namespace sk::app {

constexpr float kHeadlessFrame = 1.0f / 60.0f;       // seconds of one headless frame
constexpr long kAutoplayDefaultFrames = 5 * 60 * 60;  // five minutes of play
constexpr long kEndScreenFrames = 330;  // an autoplay run ends once the end screen has shown its rewards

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
