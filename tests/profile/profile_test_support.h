// Each test gets its own in-memory profile and sees the warnings and errors logged meanwhile.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/storage/key_value_store.h"
#include "profile/player_profile.h"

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

// Every key of `s` with its kind and exact value ("int 5", "float 0x3dcccccd", "string abc").
inline std::map<std::string, std::string> Dump(const KeyValueStore& s) {
    std::map<std::string, std::string> out;
    for (const KeyEntry& k : s.Keys()) {
        switch (k.kind) {
            case ValueKind::Int: out[k.key] = "int " + std::to_string(s.GetInt(k.key)); break;
            case ValueKind::Float: {
                float f = s.GetFloat(k.key);
                uint32_t bits;
                std::memcpy(&bits, &f, sizeof bits);
                char buf[16];
                std::snprintf(buf, sizeof buf, "%08x", bits);
                out[k.key] = std::string("float 0x") + buf;
                break;
            }
            case ValueKind::String: out[k.key] = "string " + s.GetString(k.key); break;
        }
    }
    return out;
}

}  // namespace sk::test
