/*
 * Keeps samples as floats in arrival order and ranks a copy only when a percentile is asked for;
 * peak memory is read from the system.
 */
#include "app/frame_stats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>

namespace sk::app {

FrameTimes::FrameTimes() { ms_.reserve(1 << 16); }  // twenty minutes of frames before it grows

void FrameTimes::Add(double seconds) { ms_.push_back(static_cast<float>(seconds * 1000.0)); }

void FrameTimes::AddValue(double value) { ms_.push_back(static_cast<float>(value)); }

double FrameTimes::PercentileMs(double p) const {
    if (ms_.empty()) return 0;
    std::vector<float> sorted = ms_;
    // With 4 samples, p 50 gives rank 2, so index 1; p 0 gives rank 0, which must not be
    // decremented below index 0.
    size_t rank = static_cast<size_t>(std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * static_cast<double>(sorted.size())));
    size_t at = rank == 0 ? 0 : rank - 1;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(at), sorted.end());
    return sorted[at];
}

double PeakMemoryMb() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux counts in kilobytes
}

}  // namespace sk::app
