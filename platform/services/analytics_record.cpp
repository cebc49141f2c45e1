/*
 * Turns analytics data into JSON objects and passes them to AnalyticsLog as text. A caller starts
 * with Begin, adds its own fields, with Params for a parameter list, and ends with Append. Keys
 * come out in the order they were added.
 */
#include "platform/services/analytics_record.h"

#include "platform/services/analytics_log.h"
#include "platform/services/clock.h"

namespace sk::analytics_record {

nlohmann::ordered_json Begin(const std::string& service, const std::string& record) {
    nlohmann::ordered_json j;
    j["time"] = AnalyticsLog::IsoTime(Clock::UnixNow());
    j["service"] = service;
    j["record"] = record;
    return j;
}

nlohmann::ordered_json Params(const AnalyticsParams& params) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const AnalyticsParam& p : params) {
        nlohmann::ordered_json e;
        e["key"] = p.key;
        // The stored alternative picks both the type name and the JSON value: an int64_t 42
        // becomes "type":"int","value":42.
        std::visit([&e](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            e["type"] = std::is_same_v<T, std::string> ? "string" : std::is_same_v<T, int64_t> ? "int" : "float";
            e["value"] = v;
        }, p.value);
        list.push_back(std::move(e));
    }
    return list;
}

// An indent of -1 keeps the text on one line and newlines inside strings are escaped, so one
// record stays one line.
void Append(const nlohmann::ordered_json& record) {
    // Bad UTF-8 in a key or value must not lose the record: replace the broken bytes.
    AnalyticsLog::Append(record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

}  // namespace sk::analytics_record
