#include "menu/content/rewards_check.h"

#include "arena/content/weapon_catalogue.h"
#include "menu/content/reward_pages.h"
#include "menu/spin.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace sk::menu {

void BuildRewardsCheck() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 6.5f;
    camera->backgroundColor = Color::Bytes(22, 26, 48);
    // The screens fit themselves to a live camera and draw weapons from the catalogue.
    Engine& engine = Engine::Current();
    engine.EndBuild();
    engine.BeginBuild();
    arena::PlaceWeaponCollector();
    BuildSpinWheel(&GameObject::Create(Spin::kObjectName)->transform());
    BuildDailyRewardPanel();
    BuildRewardCalendar();
}

}  // namespace sk::menu
