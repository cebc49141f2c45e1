// A console reporter that also remembers each benchmark's median CPU time, so a program can print
// the ratio of two of them at the end.
#pragma once
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace sk::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    // Median CPU time per iteration in nanoseconds of the run whose name starts with `name`; 0 if none.
    double Median(const std::string& name) const;

private:
    std::map<std::string, double> medians_, means_;
};

struct RatioCheck {
    std::string a, b;  // name prefixes of the two benchmarks
    double limit;      // the ratio a/b must stay at or below it; 0 prints the ratio only
};

// Runs every registered benchmark with the reporter and prints "ratio <a>/<b> = x (limit y)" for
// each check. Returns 0 when every limited ratio is at or below its limit.
int RunAndPrintRatios(int argc, char** argv, const std::vector<RatioCheck>& checks);
inline int RunAndPrintRatio(int argc, char** argv, const std::string& a, const std::string& b, double limit) {
    return RunAndPrintRatios(argc, argv, {{a, b, limit}});
}

}  // namespace sk::bench
