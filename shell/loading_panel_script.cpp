#include "shell/loading_panel_script.h"

#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::shell {

void LoadingPanelScript::OnEnable() { StartRoutine(Lower()); }

Routine LoadingPanelScript::Lower() {
    co_await WaitSeconds(2);
    gameObject()->SetActive(false);
    Time::SetTimeScale(1);
    // Hiding the panel ends this routine; the second reset stays for a panel that is kept shown.
    co_await WaitSeconds(2);
    Time::SetTimeScale(1);
}

}  // namespace sk::shell
