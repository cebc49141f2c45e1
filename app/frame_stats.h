// What --stats reports: the time per frame (simulation, drawing and the present), the present
// alone, the overdraw and the process's peak memory.
#pragma once
#include <vector>

namespace sk::app {

class FrameTimes {
public:
    FrameTimes();
    void Add(double seconds);
    void AddValue(double value);   // a figure of another unit, read back as it is by PercentileMs
    // The p-th percentile (0..100, nearest rank) in milliseconds; 0 when nothing was added.
    double PercentileMs(double p) const;

private:
    std::vector<float> ms_;
};

// The resident memory's high-water mark so far, in megabytes.
double PeakMemoryMb();

}  // namespace sk::app
