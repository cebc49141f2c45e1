// Points the analytics log at a fresh temporary file for one test and reads its lines back.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/services/analytics_log.h"

namespace sk::test {

class AnalyticsFile {
public:
    AnalyticsFile() {
        char tmpl[] = "/tmp/sk-analytics-XXXXXX";
        dir = mkdtemp(tmpl) ? tmpl : "/tmp";
        path = dir + "/analytics.jsonl";
        AnalyticsLog::Clear();
        AnalyticsLog::SetPath(path);
        AnalyticsLog::SetEnabledOverride(true);
    }
    ~AnalyticsFile() {
        AnalyticsLog::Clear();
        AnalyticsLog::SetPath("");
        AnalyticsLog::SetEnabledOverride(std::nullopt);
        std::filesystem::remove_all(dir);
    }

    // Every line written so far (without flushing), each parsed; a line that is not JSON fails the test.
    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> out;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line, nullptr, false);
            EXPECT_FALSE(j.is_discarded()) << line;
            out.push_back(j);
        }
        return out;
    }
    // The lines of one service and record type, optionally of one event name.
    std::vector<nlohmann::json> Where(const std::string& service, const std::string& record,
                                      const std::string& name = "") const {
        std::vector<nlohmann::json> out;
        for (auto& j : Lines())
            if (j.value("service", "") == service && j.value("record", "") == record &&
                (name.empty() || j.value("name", "") == name))
                out.push_back(j);
        return out;
    }
    std::vector<nlohmann::json> Events(const std::string& name) const { return Where("events", "event", name); }

    std::string dir, path;
};

}  // namespace sk::test
