// A fresh folder for one test, removed afterwards, with every log line of the test captured.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace sk::test {

class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/sk-test-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        log::SetSink([this](LogLevel, const std::string& l) { lines.push_back(l); });
    }
    void TearDown() override {
        log::SetSink(nullptr);
        std::filesystem::remove_all(dir);
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::string dir;
    std::vector<std::string> lines;
};

}  // namespace sk::test
