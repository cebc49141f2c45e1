/*
 * Builds event and revenue records and queues them through analytics_record. The service object
 * holds no data: the waiting lines live in AnalyticsLog, so Flush writes lines queued there by
 * other callers too.
 */
#include "platform/services/analytics_service.h"

#include "platform/core/log.h"
#include "platform/services/analytics_log.h"
#include "platform/services/analytics_record.h"

namespace sk {

AnalyticsService& AnalyticsService::Instance() {
    static AnalyticsService service;
    return service;
}

void AnalyticsService::ReportEvent(const std::string& name, const AnalyticsParams& params) {
    if (name.empty()) {
        log::Warn("analytics: an event without a name was not recorded");
        return;
    }
    auto j = analytics_record::Begin("events", "event");
    j["name"] = name;
    j["params"] = analytics_record::Params(params);
    analytics_record::Append(j);
}

void AnalyticsService::ReportAdRevenue(const AdRevenue& revenue) {
    auto j = analytics_record::Begin("events", "revenue");
    j["micros"] = revenue.micros;
    j["currency"] = revenue.currency;
    j["format"] = revenue.format;
    j["placement"] = revenue.placement;
    analytics_record::Append(j);
}

// The result is not passed on; a failed write shows only as the warning from AnalyticsLog.
void AnalyticsService::Flush() { AnalyticsLog::Flush(); }

}  // namespace sk
