#include "app/scenes.h"

#include "app/sandbox_scene.h"
#include "platform/scene/scene_registry.h"

namespace sk::app {

void RegisterScenes() {
    SceneRegistry::Register(kSandboxScene, -1, BuildSandbox);
}

std::string DefaultScene() { return kSandboxScene; }

}  // namespace sk::app
