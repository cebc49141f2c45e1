/*
 * Makes its object persistent, checking for duplicates only under the music name; objects with
 * other names may exist in several copies.
 */
#include "shell/dont_destroy_on_load_script.h"

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace sk::shell {

Ref<DontDestroyOnLoadScript> DontDestroyOnLoadScript::instance;

void DontDestroyOnLoadScript::Awake() {
    if (gameObject()->name == kMainMusicName) {
        if (instance && instance.get() != this) {
            GameObject::Destroy(gameObject());
            return;
        }
        // Reached by the first keeper only.
        instance = this;
    }
    Engine::Current().DontDestroyOnLoad(gameObject());
}

}  // namespace sk::shell
