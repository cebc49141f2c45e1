/*
 * Starts the impression service from a callback: nothing is collected until the dependency check
 * reports Available, and any other status leaves only a warning in the log.
 */
#include "shell/impression_analytics_start.h"

#include "platform/core/log.h"
#include "platform/services/impression_analytics.h"

namespace sk::shell {

void ImpressionAnalyticsStart::Start() {
    ImpressionAnalytics::Get().CheckAndFixDependencies([](DependencyStatus status) {
        if (status != DependencyStatus::Available) {
            log::Warn("analytics: the impression service's dependencies are missing");
            return;
        }
        // The service is fetched again and the lambda captures nothing, so the callback does not
        // depend on this component still existing.
        ImpressionAnalytics& service = ImpressionAnalytics::Get();
        log::Info("Enabling data collection.");
        service.SetCollectionEnabled(true);
        log::Info("Set user properties.");
        service.SetUserProperty(kSignUpMethod, "Google");
    });
}

}  // namespace sk::shell
