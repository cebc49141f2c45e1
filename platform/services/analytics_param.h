// One parameter of an analytics event: a key and a typed value (text, whole number or real
// number). An event's parameters are an ordered list, kept in the order they were given.
#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace sk {

using AnalyticsValue = std::variant<std::string, int64_t, double>;

struct AnalyticsParam {
    std::string key;
    AnalyticsValue value;

    static AnalyticsParam Text(std::string key, std::string value) { return {std::move(key), std::move(value)}; }
    static AnalyticsParam Int(std::string key, int64_t value) { return {std::move(key), value}; }
    static AnalyticsParam Real(std::string key, double value) { return {std::move(key), value}; }
};

using AnalyticsParams = std::vector<AnalyticsParam>;

}  // namespace sk
