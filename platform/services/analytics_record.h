// Building the lines of the analytics file (used by the two analytics services only).
#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "platform/services/analytics_param.h"

namespace sk::analytics_record {

// A record's common head: time, service and record type, in that order.
nlohmann::ordered_json Begin(const std::string& service, const std::string& record);
// [{"key":…,"type":"string"|"int"|"float","value":…}, …] in the given order.
nlohmann::ordered_json Params(const AnalyticsParams& params);
// Serialises and queues the record.
void Append(const nlohmann::ordered_json& record);

}  // namespace sk::analytics_record
