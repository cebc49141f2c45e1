// Game clocks. `delta()` is the scaled frame time, or the fixed step inside FixedUpdate.
#pragma once

namespace sk {

class Time {
public:
    static constexpr float kFixedDelta = 0.02f;  // seconds per physics step

    static float delta();            // seconds; the fixed step while fixed steps run
    static float unscaledDelta();    // seconds of the last frame, ignoring the time scale
    static float fixedDelta() { return kFixedDelta; }
    static float time();             // game seconds since start (scaled)
    static float unscaledTime();     // real seconds since start
    static float timeScale();
    static void SetTimeScale(float scale);  // clamped at 0
    static long frameCount();        // number of the current frame, from 1
    static long fixedStepCount();    // physics steps completed
};

}  // namespace sk
