/*
 * Collects one CPU time per benchmark function while the console output goes on as usual, then
 * compares pairs of them once all benchmarks have run. ReportRuns fills two maps, Median searches
 * them by name prefix, and RunAndPrintRatios turns the results into ratios and an exit status.
 */
#include "bench/ratio_reporter.h"

#include <cstdio>

namespace sk::bench {

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& r : runs) {
        // CPU time, in nanoseconds whatever unit the benchmark reports in: on a busy machine the
        // wall clock also counts the time other processes held the core.
        double perIter = r.iterations ? r.GetAdjustedCPUTime() * 1e9 / benchmark::GetTimeUnitMultiplier(r.time_unit) : 0;
        // The adjusted time is in the run's own unit: 12 ms gives 12 * 1e9 / 1e3 = 12,000,000 ns.
        // Of several single runs, the last one stays.
        if (r.aggregate_name == "median") medians_[r.run_name.function_name] = perIter;
        else if (r.aggregate_name.empty() && !medians_.count(r.run_name.function_name))
            means_[r.run_name.function_name] = perIter;  // single runs, when no repetitions were asked
    }
    ConsoleReporter::ReportRuns(runs);
}

double RatioReporter::Median(const std::string& name) const {
    // The first match in name order wins, so a prefix should fit one benchmark only. Medians go
    // before single runs.
    for (auto& [k, v] : medians_) if (k.rfind(name, 0) == 0) return v;
    for (auto& [k, v] : means_) if (k.rfind(name, 0) == 0) return v;
    return 0;
}

int RunAndPrintRatios(int argc, char** argv, const std::vector<RatioCheck>& checks) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    int failures = 0;
    for (const RatioCheck& c : checks) {
        double ta = reporter.Median(c.a), tb = reporter.Median(c.b);
        // A pair without both times is skipped and doesn't count as a failure.
        if (ta <= 0 || tb <= 0) {
            std::printf("ratio %s/%s: not measured (filtered out?)\n", c.a.c_str(), c.b.c_str());
            continue;
        }
        double ratio = ta / tb;
        // With a limit of 1.15, a ratio of exactly 1.15 passes and 1.2 fails.
        bool over = c.limit > 0 && ratio > c.limit;
        failures += over;
        std::printf("ratio %s/%s = %.3f (CPU-time medians %.3f ms / %.3f ms per iteration; ", c.a.c_str(), c.b.c_str(), ratio,
                    ta / 1e6, tb / 1e6);
        if (c.limit > 0) std::printf("limit %.2f) %s\n", c.limit, over ? "OVER THE LIMIT" : "ok");
        else std::printf("for information)\n");
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace sk::bench
