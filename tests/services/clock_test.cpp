/*
 * Checks that the clock, memory size and network state can be replaced by fixed values and given
 * back to the system. The overrides are static and outlast a test, so each test releases what it
 * set before it ends.
 */
#include "platform/services/clock.h"

#include <gtest/gtest.h>

#include "platform/services/device.h"
#include "platform/services/network.h"

namespace {

TEST(Clock, FixedLocalTimeGivesEveryField) {
    sk::Clock::FixLocal(2024, 2, 29, 23, 59, 30);
    sk::LocalDateTime t = sk::Clock::Now();
    EXPECT_EQ(t.year, 2024);
    EXPECT_EQ(t.month, 2);
    EXPECT_EQ(t.day, 29);
    EXPECT_EQ(t.hour, 23);
    EXPECT_EQ(t.minute, 59);
    EXPECT_EQ(t.second, 30);
    // Monday counts as 1, so Thursday is 4 and the next day is 5.
    EXPECT_EQ(t.dayOfWeek, 4);  // a Thursday

    // Daily rules compare the day of the month: moving past midnight must change it.
    sk::Clock::Advance(60);
    t = sk::Clock::Now();
    EXPECT_EQ(t.month, 3);
    EXPECT_EQ(t.day, 1);
    EXPECT_EQ(t.dayOfWeek, 5);
    EXPECT_EQ(sk::Clock::UnixNow(), t.unixSeconds);

    sk::Clock::Release();
    EXPECT_FALSE(sk::Clock::fixed());
    EXPECT_GT(sk::Clock::Now().year, 2020);
}

TEST(DeviceFacts, OverridesReplaceTheMeasuredValues) {
    EXPECT_GT(sk::Device::SystemMemoryMB(), 0);
    sk::Device::SetSystemMemoryOverride(1024);
    EXPECT_EQ(sk::Device::SystemMemoryMB(), 1024);
    // A negative size removes the override, and the measured value returns.
    sk::Device::SetSystemMemoryOverride(-1);
    EXPECT_NE(sk::Device::SystemMemoryMB(), 1024);

    sk::Network::Reachability();  // asks the system; any answer will do here
    sk::Network::SetOverride(sk::NetworkReachability::NotReachable);
    EXPECT_FALSE(sk::Network::Reachable());
    sk::Network::SetOverride(sk::NetworkReachability::ViaCarrier);
    EXPECT_TRUE(sk::Network::Reachable());
    sk::Network::SetOverride(std::nullopt);
}

}  // namespace
