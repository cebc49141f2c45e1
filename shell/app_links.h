// The game's web pages, from settings: the privacy policy ("privacyUrl") and the store page
// ("storeUrl"), opened in the player's browser.
#pragma once
#include <string>

namespace sk::shell {

std::string PrivacyUrl();
std::string StoreUrl();
void OpenPrivacyPolicy();
void OpenStorePage();

}  // namespace sk::shell
