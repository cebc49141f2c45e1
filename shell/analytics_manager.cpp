/*
 * Keeps one surviving component and passes events on to the analytics service. The three report
 * forms differ only in the parameter they attach.
 */
#include "shell/analytics_manager.h"

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/services/analytics_service.h"

namespace sk::shell {

void AnalyticsManager::Awake() {
    if (inst && inst.get() != this) {
        // A later copy leaves before it is made persistent or takes over `inst`.
        Object::Destroy(gameObject());
        return;
    }
    inst = this;
    Engine::Current().DontDestroyOnLoad(gameObject());
}

void AnalyticsManager::OnDestroy() {
    // The test keeps a destroyed copy from clearing the survivor's reference.
    if (inst.get() == this) inst.reset();
}

void AnalyticsManager::ReportEvent(const std::string& eventName, const std::string& key, const std::string& value) {
    AnalyticsService& s = AnalyticsService::Instance();
    s.ReportEvent(eventName, {AnalyticsParam::Text(key, value)});
    s.Flush();
}

void AnalyticsManager::ReportEvent(const std::string& eventName) {
    AnalyticsService& s = AnalyticsService::Instance();
    s.ReportEvent(eventName);
    s.Flush();
}

void AnalyticsManager::ReportEvent(const std::string& eventName, const std::string& message) {
    AnalyticsService& s = AnalyticsService::Instance();
    // The message "Splash", for example, is sent as the parameter Splash = 1.
    s.ReportEvent(eventName, {AnalyticsParam::Int(message, kMessageValue)});
    s.Flush();
}

}  // namespace sk::shell
