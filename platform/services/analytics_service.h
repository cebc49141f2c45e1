// The primary analytics service: named events with typed parameters and advertising revenue
// records, written to the local analytics file (see analytics_log.h). Lines look like
//   {"time":"…","service":"events","record":"event","name":"Opened",
//    "params":[{"key":"screen","type":"string","value":"shop"},{"key":"count","type":"int","value":1}]}
//   {"time":"…","service":"events","record":"revenue","micros":1500,"currency":"USD",
//    "format":"banner","placement":""}
#pragma once
#include <cstdint>
#include <string>

#include "platform/services/analytics_param.h"

namespace sk {

// One paid advertisement impression.
struct AdRevenue {
    int64_t micros = 0;         // paid value in millionths of the currency unit
    std::string currency;       // ISO 4217 code as the advertising network gave it
    std::string format;         // "banner", "medium_rectangle", "interstitial", "rewarded", "app_open"
    std::string placement;      // may be empty
};

class AnalyticsService {
public:
    static AnalyticsService& Instance();

    // Queues one event; an empty name is refused with a log line.
    void ReportEvent(const std::string& name, const AnalyticsParams& params = {});
    void ReportAdRevenue(const AdRevenue& revenue);
    // Writes everything queued so far to the file.
    void Flush();
};

}  // namespace sk
