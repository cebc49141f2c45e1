// What --stats reports: the game's own work per frame (simulation and draw submission, without
// the driver's presenting) and the process's peak memory.
#pragma once
#include <vector>

namespace sk::app {

class FrameTimes {
public:
    FrameTimes();
    void Add(double seconds);
    // The p-th percentile (0..100, nearest rank) in milliseconds; 0 when nothing was added.
    double PercentileMs(double p) const;

private:
    std::vector<float> ms_;
};

// The resident memory's high-water mark so far, in megabytes.
double PeakMemoryMb();

}  // namespace sk::app
