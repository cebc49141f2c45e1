// Keeps the summed output under a ceiling. It is fed, each time the mix changes, the highest
// level the voices can reach together in the next moments (the sum of their peaks, so the true
// output never lies above it) and answers the gain to put over everything: down at once when that
// sum would pass the ceiling, back up slowly once it no longer would.
#pragma once

namespace sk {

class OutputLimiter {
public:
    static constexpr float kDefaultCeilingDb = -1.0f;

    explicit OutputLimiter(float ceilingDb = kDefaultCeilingDb, float releaseSeconds = 0.4f);

    // Gain for output that would peak at `peak` (linear, 1 = full scale) without it. `seconds`
    // is the time since the last call: the release only ever raises the gain by that much.
    float Update(float peak, float seconds);
    float gain() const { return gain_; }          // 0..1, the last answer
    float ceiling() const { return ceiling_; }    // linear

private:
    float ceiling_;
    float release_;  // seconds from silence to full gain
    float gain_ = 1;
};

float DbToGain(float db);
float GainToDb(float gain);

}  // namespace sk
