/*
 * Converts between decibels and linear gain, and keeps one running gain that falls to its target
 * in a single call but climbs by at most seconds / release per call.
 */
#include "platform/audio/output_limiter.h"

#include <algorithm>
#include <cmath>

namespace sk {

float DbToGain(float db) { return std::pow(10.0f, db / 20.0f); }
float GainToDb(float gain) { return gain > 0 ? 20.0f * std::log10(gain) : -INFINITY; }

OutputLimiter::OutputLimiter(float ceilingDb, float releaseSeconds)
    : ceiling_(std::min(DbToGain(ceilingDb), 1.0f)), release_(std::max(releaseSeconds, 0.001f)) {}

float OutputLimiter::Update(float peak, float seconds) {
    // With the ceiling at 0.5, a peak of 2 gives 0.25.
    float target = std::isfinite(peak) && peak > ceiling_ ? ceiling_ / peak : 1.0f;
    if (!std::isfinite(peak)) target = 0;  // a broken level is silenced, not passed on
    if (target < gain_) gain_ = target;
    else gain_ = std::min(target, gain_ + std::max(seconds, 0.0f) / release_);
    return gain_;
}

}  // namespace sk
