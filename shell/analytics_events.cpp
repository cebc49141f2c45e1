/*
 * Turns moments of the game into analytics calls. First-time and level events go through Report to
 * the AnalyticsManager component, whereas AdPaid addresses the two services itself. The one-time
 * events are gated by profile state, the others are sent at every call.
 */
#include "shell/analytics_events.h"

#include "platform/scene/engine.h"
#include "platform/services/ad_network.h"
#include "platform/services/analytics_service.h"
#include "platform/services/impression_analytics.h"
#include "platform/services/settings.h"
#include "profile/first_start.h"
#include "profile/player_profile.h"
#include "shell/analytics_manager.h"

namespace sk::shell::events {
namespace {
void Report(const char* name, const std::string& message) {
    // This picks the two-text overload, so the message becomes the name of a parameter and not its
    // value.
    if (AnalyticsManager* a = AnalyticsManager::inst.get()) a->ReportEvent(name, message);
}
// The one-time events share their guard: a profile key that goes from 0 to 1.
void Once(const char* guardKey, const char* message) {
    if (PlayerProfile::GetInt(guardKey) != 0) return;
    // Written before the report and whether or not a manager exists: a moment that passes without
    // one is still used up.
    PlayerProfile::SetInt(guardKey, 1);
    Report(kFirstTimeEvent, message);
}
std::string SceneName() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->sceneName() : std::string();
}
}  // namespace

std::string AdPlatformName() { return Settings::Get("adPlatformName", AdNetwork::kName); }

void FirstTimeSplash() { Once("SplashFirst", "Splash"); }

bool FirstStartMenu() {
    // The result of RunFirstStart is the guard here, so this event needs no key of its own through
    // Once.
    if (!RunFirstStart()) return false;
    Report(kFirstTimeEvent, "Menu");
    return true;
}

void FirstTimeGameplay() { Once("Gameplay", "Gameplay"); }

void LevelStart() { Report(kLevelStart, SceneName()); }
void LevelWin() { Report(kLevelWin, SceneName()); }
void LevelFailed() { Report(kLevelFailed, SceneName()); }

void InterstitialAsked() {
    if (AnalyticsManager* a = AnalyticsManager::inst.get()) a->ReportEvent(kAds, "Interstitial", AdPlatformName());
}

// Without an engine only the impression is skipped; the revenue record is sent either way. The
// impression divides the amount, so 2500000 micros go out as 2.5, while the record keeps the raw
// micros.
void AdPaid(AdFormat format, const AdValue& value) {
    if (Engine::CurrentOrNull())
        ImpressionAnalytics::Get().LogEvent(kAdImpression, {
            AnalyticsParam::Text("ad_platform", AdPlatformName()),
            AnalyticsParam::Real("value", static_cast<double>(value.micros) / 1000000.0),
            AnalyticsParam::Text("currency", "USD"),
        });
    AnalyticsService::Instance().ReportAdRevenue({value.micros, value.currencyCode, AdFormatName(format), ""});
}

}  // namespace sk::shell::events
