/*
 * Checks how frame times are summed up as percentiles and how the run report writes them as JSON.
 * Optional keys arrive in two steps: the stats flag brings frame times and peak memory, and the
 * drawn flag, set on top of it, brings present time and overdraw.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/frame_stats.h"
#include "app/run_report.h"

namespace sk::app {
namespace {

TEST(FrameStats, PercentilesByNearestRankWhateverTheOrder) {
    FrameTimes none;
    // With no samples the answer is 0, so a run without frames needs no special case.
    EXPECT_EQ(none.PercentileMs(50), 0);
    FrameTimes t;
    // Samples go in as seconds, largest first, and come out as milliseconds. Reading the 50th
    // sample without sorting would give 51, not 50.
    for (int ms = 100; ms >= 1; --ms) t.Add(ms / 1000.0);
    EXPECT_NEAR(t.PercentileMs(50), 50, 1e-3);
    EXPECT_NEAR(t.PercentileMs(99), 99, 1e-3);
    EXPECT_NEAR(t.PercentileMs(100), 100, 1e-3);
    EXPECT_GT(PeakMemoryMb(), 1);
}

TEST(FrameStats, TheReportCarriesThemOnlyWhenAsked) {
    RunReport r;
    r.scene = "Sandbox";
    auto plain = nlohmann::json::parse(ToJson(r));
    EXPECT_FALSE(plain.contains("frame_ms_p50"));
    r.stats = true;
    r.frameMsP50 = 0.4321;
    r.frameMsP99 = 2.5;
    r.peakRssMb = 41.26;
    auto with = nlohmann::json::parse(ToJson(r));
    // Times are rounded to three decimals (0.4321 to 0.432), memory to one (41.26 to 41.3) and
    // overdraw to two (1.876 to 1.88).
    EXPECT_DOUBLE_EQ(with["frame_ms_p50"].get<double>(), 0.432);
    EXPECT_DOUBLE_EQ(with["frame_ms_p99"].get<double>(), 2.5);
    EXPECT_DOUBLE_EQ(with["peak_rss_mb"].get<double>(), 41.3);
    EXPECT_FALSE(with.contains("present_ms_p99"));  // a headless run draws no frames to time
    r.drawn = true;
    r.presentMsP99 = 1.23456;
    r.overdraw = 1.876;
    auto drawn = nlohmann::json::parse(ToJson(r));
    EXPECT_DOUBLE_EQ(drawn["present_ms_p99"].get<double>(), 1.235);
    EXPECT_DOUBLE_EQ(drawn["overdraw"].get<double>(), 1.88);
}

}  // namespace
}  // namespace sk::app
