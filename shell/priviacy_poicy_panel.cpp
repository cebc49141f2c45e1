/*
 * Switches the start scene between policy and splash from one stored number. Awake reads
 * "PolicyPanel" to choose the first view, and acceptBtn changes the view and stores 1 so that
 * later starts go straight to the splash. Exit stores nothing, so the question returns next time.
 */
#include "shell/priviacy_poicy_panel.h"

#include "platform/scene/game_object.h"
#include "platform/services/application.h"
#include "profile/player_profile.h"
#include "shell/app_links.h"

namespace sk::shell {

const MessageTable PriviacyPoicyPanel::kMessages{{"acceptBtn", &PriviacyPoicyPanel::acceptBtn},
                                                 {"exitBtn", &PriviacyPoicyPanel::exitBtn},
                                                 {"priviacyPolicy", &PriviacyPoicyPanel::priviacyPolicy}};

// The policy is active exactly when the splash and the advertising strip are not. Each reference
// is tested by itself, so an empty one does not stop the others.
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

void PriviacyPoicyPanel::priviacyPolicy() { OpenPrivacyPolicy(); }

}  // namespace sk::shell
