/*
 * Looks the address up in the settings at every call, falling back to a built-in one, and hands it
 * to the platform's opener; nothing is cached here.
 */
#include "shell/app_links.h"

#include "platform/services/settings.h"
#include "platform/services/url_opener.h"

namespace sk::shell {

std::string PrivacyUrl() { return Settings::Get("privacyUrl", "https://skirmora.example/privacy"); }
std::string StoreUrl() { return Settings::Get("storeUrl", "https://play.google.com/store/apps/details?id=com.skirmora"); }
void OpenPrivacyPolicy() { UrlOpener::Open(PrivacyUrl()); }
void OpenStorePage() { UrlOpener::Open(StoreUrl()); }

}  // namespace sk::shell
