// Each test gets its own in-memory profile and sees the warnings and errors logged meanwhile;
// StateOf (tests/support/profile_state.h) gives every key of a store for comparisons.
#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>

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

// The first page of a table or index of the SQLite file, -1 when there is none.
inline int RootPage(const std::string& file, const std::string& name) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, ("SELECT rootpage FROM sqlite_master WHERE name='" + name + "'").c_str(), -1, &st, nullptr);
    int page = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return page;
}

}  // namespace sk::test
