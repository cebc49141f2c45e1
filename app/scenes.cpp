#include "app/scenes.h"

#include "app/sandbox_scene.h"
#include "platform/scene/scene_registry.h"
#include "shell/events_check.h"

namespace sk::app {

void RegisterScenes() {
    SceneRegistry::Register(kSandboxScene, -1, BuildSandbox);
    SceneRegistry::Register(shell::kEventsCheckScene, -1, shell::BuildEventsCheck);
}

std::string DefaultScene() { return kSandboxScene; }

}  // namespace sk::app
