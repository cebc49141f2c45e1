/*
 * Waits in a routine, then checks the scene name after the wait, so a scene changed meanwhile is
 * not replaced.
 */
#include "shell/translate_languages.h"

#include "platform/scene/engine.h"
#include "shell/analytics_events.h"

namespace sk::shell {

void translateLanguages::Start() { StartRoutine(Splash()); }

Routine translateLanguages::Splash() {
    co_await WaitSeconds(wait);
    Engine& engine = Engine::Current();
    if (engine.sceneName() != kFirstScene) co_return;
    engine.LoadScene(1);
    events::FirstTimeSplash();
}

}  // namespace sk::shell
