// The secondary analytics service, for advertising impressions: a start-up dependency check
// that answers on a later frame, a data-collection switch (on until switched off), user
// properties and typed events. Its records go to the local analytics file with
// "service":"impressions" and are written at once:
//   {"time":"…","service":"impressions","record":"event","name":"…","params":[…]}
//   {"time":"…","service":"impressions","record":"user_property","name":"…","value":"…"}
//   {"time":"…","service":"impressions","record":"collection","enabled":true}
// One per engine: ImpressionAnalytics::Get().
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/system.h"
#include "platform/services/analytics_param.h"

namespace sk {

enum class DependencyStatus { Available, Unavailable };

class ImpressionAnalytics final : public System {
public:
    static ImpressionAnalytics& Get();  // the current engine's

    // Checks (and would repair) what the service needs; `done` runs at the start of the next frame.
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done);
    void SetCollectionEnabled(bool on);
    bool collectionEnabled() const { return collection_; }
    void SetUserProperty(const std::string& name, const std::string& value);
    const std::map<std::string, std::string>& userProperties() const { return properties_; }
    // Writes one event unless collection is off; an empty name is refused with a log line.
    void LogEvent(const std::string& name, const AnalyticsParams& params = {});

    void BeginFrame() override;

private:
    std::vector<std::function<void(DependencyStatus)>> pendingChecks_;
    std::map<std::string, std::string> properties_;
    bool collection_ = true;
};

}  // namespace sk
