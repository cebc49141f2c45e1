#include "duel/content/duel_menu_scene.h"

#include "duel/battle_game_manager.h"
#include "duel/content/ui_widgets.h"
#include "duel/duel_menu_config.h"
#include "duel/sound_player.h"
#include "duel/transition_scene.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/canvas.h"
#include "platform/render/ui/canvas_scaler.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/render/ui/text.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace sk::duel {
namespace {

// One row of the screen: a caption between a "<" and a ">" button.
Text* Row(Transform* c, float y, DuelMenuConfig* config, void (DuelMenuConfig::*change)(int)) {
    Text* caption = ui::Label("value", c, {0.5f, 0.5f}, {0, y}, {640, 90}, "", 44);
    ui::LabelButton("less", c, {0.5f, 0.5f}, {-400, y}, {110, 90}, "<", [config, change] { (config->*change)(-1); });
    ui::LabelButton("more", c, {0.5f, 0.5f}, {400, y}, {110, 90}, ">", [config, change] { (config->*change)(1); });
    return caption;
}

}  // namespace

void BuildDuelMenu() {
    Engine& engine = Engine::Current();
    engine.GetSystem<AudioSystem>();
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 10;
    cam->backgroundColor = Color(0.14f, 0.16f, 0.32f);
    camObj->AddComponent<AudioSource>()->playOnAwake = false;
    auto* sound = camObj->AddComponent<SoundPlayer_>();
    GameObject::Create("SoundEffect")->AddComponent<AudioSource>()->playOnAwake = false;
    GameObject* bg = GameObject::Create("levelbackground", &camObj->transform());
    auto* sky = bg->AddComponent<SpriteRenderer>();
    sky->sprite = Sprite::Gradient(Color(0.2f, 0.25f, 0.6f), Color(0.75f, 0.45f, 0.55f));
    sky->size = {5.6f, 3.2f};  // scaled with the camera: covers the view
    sky->sortingOrder = -100;
    sound->bg = bg;
    BattleGameManager::Ensure();

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
    Transform* c = &canvas->transform();
    auto* config = canvas->AddComponent<DuelMenuConfig>();
    ui::Label("title", c, {0.5f, 1}, {0, -110}, {1400, 140}, "CHALLENGE DUEL", 96, Color(1, 0.85f, 0.3f));

    config->modeText = ui::Label("mode", c, {0.5f, 0.5f}, {0, 250}, {640, 90}, "", 44);
    ui::LabelButton("modeButton", c, {0.5f, 0.5f}, {400, 250}, {110, 90}, "<>", [config] { config->ToggleMode(); });
    config->levelText = Row(c, 130, config, &DuelMenuConfig::ChangeLevel);
    config->mapText = Row(c, 10, config, &DuelMenuConfig::ChangeMap);
    config->barsText = ui::Label("bars", c, {0.5f, 0.5f}, {0, -110}, {640, 90}, "", 44);
    ui::LabelButton("barsButton", c, {0.5f, 0.5f}, {400, -110}, {110, 90}, "<>", [config] { config->ToggleHealthBars(); });
    Button* survival = ui::LabelButton("survival", c, {0.5f, 0.5f}, {0, -230}, {640, 90}, "Survival: coming soon", [] {});
    survival->interactable = false;

    ui::LabelButton("play", c, {0.5f, 0}, {0, 130}, {420, 130}, "PLAY", [config] { config->Play(); },
                    Color(0.2f, 0.65f, 0.3f, 0.95f));
    ui::LabelButton("home", c, {0, 1}, {110, -70}, {180, 90}, "HOME", [sound] { sound->homeBtn(); });

    GameObject* fade = GameObject::Create("TransitionScene", &camObj->transform());
    auto* fadeSprite = fade->AddComponent<SpriteRenderer>();
    fadeSprite->sprite = Sprite::Box();
    fadeSprite->color = Color::Clear();
    fadeSprite->size = {100, 60};
    fadeSprite->sortingOrder = 500;
    fade->AddComponent<TransitionScene>();
    fade->SetActive(false);
}

}  // namespace sk::duel
