// Each test gets its own in-memory profile and sees the warnings and errors logged meanwhile;
// StateOf (tests/support/profile_state.h) gives every key of a store for comparisons.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/storage/key_value_store.h"
#include "profile/player_profile.h"
#include "tests/support/profile_state.h"

namespace sk::test {

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerProfile::Use(&store);
        log::SetSink([this](LogLevel level, const std::string& line) {
            if (level != LogLevel::Info) logged.push_back(line);
        });
    }
    void TearDown() override {
        log::SetSink(nullptr);
        PlayerProfile::Use(nullptr);
    }
    KeyValueStore store;
    std::vector<std::string> logged;  // warnings and errors
};

}  // namespace sk::test
