/*
 * Start runs once: outside story mode it destroys the object, otherwise it fills the three texts,
 * so a level change during the scene is not shown.
 */
#include "arena/level_text_num.h"

#include "arena/main_config.h"
#include "platform/render/camera.h"
#include "platform/render/text_mesh.h"
#include "profile/player_profile.h"

namespace sk::arena {

void levelTextNum::Start() {
    MainConfig* config = MainConfig::Find();
    if (!config || !config->StoryMode) {
        Object::Destroy(gameObject());
        return;
    }
    if (Camera* cam = Camera::main()) transform().SetParent(&cam->gameObject()->transform(), true);
    const std::string caption = "LEVEL " + PlayerProfile::GetString("StoryLevel");
    for (GameObject* g : {texts.get(), texts1.get(), texts2.get()}) {
        if (auto* t = g ? g->GetComponent<TextMesh>() : nullptr) t->text = caption;
    }
    // Set after the parenting, so the offset counts from the camera when there is one.
    transform().SetLocalPosition({59.7f, -1.3f});
}

}  // namespace sk::arena
