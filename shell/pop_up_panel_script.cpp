/*
 * Shows the invitation and pauses the game behind it through the global time scale. Start runs
 * Show, which either hides the panel at once or freezes time after a short wait; both buttons set
 * the scale back to 1 before they leave.
 */
#include "shell/pop_up_panel_script.h"

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "profile/player_profile.h"

namespace sk::shell {

const MessageTable PopUppanelScript::kMessages{{"changeScene", &PopUppanelScript::changeScene},
                                               {"Nothanks", &PopUppanelScript::Nothanks}};

void PopUppanelScript::Start() { StartRoutine(Show()); }

Routine PopUppanelScript::Show() {
    if (PlayerProfile::GetInt("Pop") == 1) {
        Time::SetTimeScale(1);
        gameObject()->SetActive(false);
        co_return;
    }
    co_await WaitSeconds(0.5f);
    Time::SetTimeScale(0);
}

void PopUppanelScript::changeScene() {
    Time::SetTimeScale(1);
    Engine::Current().LoadScene(kDuelMenuScene);
    PlayerProfile::SetInt("Pop", 1);
}

// "Pop" is not written here, so the invitation can come back the next time the panel starts.
void PopUppanelScript::Nothanks() {
    Time::SetTimeScale(1);
    gameObject()->SetActive(false);
}

}  // namespace sk::shell
