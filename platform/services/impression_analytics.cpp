/*
 * Turns impression analytics calls into records that are appended through analytics_record and
 * flushed to the log straight away. The dependency check works differently: its callbacks wait in
 * a queue until BeginFrame answers them. The collection switch holds back events alone; user
 * properties and changes of the switch itself are recorded whatever its state.
 */
#include "platform/services/impression_analytics.h"

#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/services/analytics_log.h"
#include "platform/services/analytics_record.h"

namespace sk {

ImpressionAnalytics& ImpressionAnalytics::Get() { return Engine::Current().GetSystem<ImpressionAnalytics>(); }

void ImpressionAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    if (done) pendingChecks_.push_back(std::move(done));
}

void ImpressionAnalytics::BeginFrame() {
    // Everything it needs is built in, so the check always finds it available.
    auto checks = std::move(pendingChecks_);
    // A moved-from vector has no guaranteed contents, hence the clear. A callback that asks for
    // another check adds to this list, not to the one being looped over, and gets its answer next
    // frame.
    pendingChecks_.clear();
    for (auto& fn : checks) fn(DependencyStatus::Available);
}

void ImpressionAnalytics::SetCollectionEnabled(bool on) {
    collection_ = on;
    auto j = analytics_record::Begin("impressions", "collection");
    j["enabled"] = on;
    analytics_record::Append(j);
    AnalyticsLog::Flush();
}

void ImpressionAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (name.empty()) {
        log::Warn("analytics: a user property without a name was not set");
        return;
    }
    properties_[name] = value;
    auto j = analytics_record::Begin("impressions", "user_property");
    j["name"] = name;
    j["value"] = value;
    analytics_record::Append(j);
    AnalyticsLog::Flush();
}

void ImpressionAnalytics::LogEvent(const std::string& name, const AnalyticsParams& params) {
    if (name.empty()) {
        log::Warn("analytics: an impression event without a name was not recorded");
        return;
    }
    // Events logged while collection is off are dropped, not queued, so switching it on again does
    // not bring them back.
    if (!collection_) return;
    auto j = analytics_record::Begin("impressions", "event");
    j["name"] = name;
    j["params"] = analytics_record::Params(params);
    analytics_record::Append(j);
    AnalyticsLog::Flush();
}

}  // namespace sk
