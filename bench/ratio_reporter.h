// A console reporter that also remembers each benchmark's median time, so a program can print
// the ratio of two of them at the end.
#pragma once
#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace sk::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    // Median real time per iteration in nanoseconds of the run whose name starts with `name`; 0 if none.
    double Median(const std::string& name) const;

private:
    std::map<std::string, double> medians_, means_;
};

// Runs every registered benchmark with the reporter and prints "ratio <a>/<b> = x (limit y)".
// Returns 0 when the ratio is at or below the limit.
int RunAndPrintRatio(int argc, char** argv, const std::string& a, const std::string& b, double limit);

}  // namespace sk::bench
