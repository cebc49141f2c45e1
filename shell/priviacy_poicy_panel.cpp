#include "shell/priviacy_poicy_panel.h"

#include "platform/scene/game_object.h"
#include "platform/services/application.h"
#include "platform/services/settings.h"
#include "platform/services/url_opener.h"
#include "profile/player_profile.h"

namespace sk::shell {

const MessageTable PriviacyPoicyPanel::kMessages{{"acceptBtn", &PriviacyPoicyPanel::acceptBtn},
                                                 {"exitBtn", &PriviacyPoicyPanel::exitBtn},
                                                 {"priviacyPolicy", &PriviacyPoicyPanel::priviacyPolicy}};

std::string PrivacyUrl() { return Settings::Get("privacyUrl", "https://skirmora.example/privacy"); }

void PriviacyPoicyPanel::ShowSplash(bool splash) {
    if (GameObject* p = _ppPanel.get()) p->SetActive(!splash);
    if (GameObject* s = _splashPanel.get()) s->SetActive(splash);
    if (GameObject* a = adpanel.get()) a->SetActive(splash);
}

void PriviacyPoicyPanel::Awake() { ShowSplash(PlayerProfile::GetInt("PolicyPanel") != 0); }

void PriviacyPoicyPanel::acceptBtn() {
    ShowSplash(true);
    PlayerProfile::SetInt("PolicyPanel", 1);
}

void PriviacyPoicyPanel::exitBtn() { Application::Quit(); }

void PriviacyPoicyPanel::priviacyPolicy() { UrlOpener::Open(PrivacyUrl()); }

}  // namespace sk::shell
