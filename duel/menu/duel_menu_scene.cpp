#include "duel/duel_music.h"
#include "duel/menu/duel_menu_scene.h"

#include <string>

#include "duel/battle_game_manager.h"
#include "duel/maps/map_preview.h"
#include "duel/menu/accessory_art.h"
#include "duel/menu/duel_menu_config.h"
#include "duel/menu/skin_manager.h"
#include "duel/menu/versus_screen.h"
#include "duel/scene_helpers.h"
#include "duel/sound_player.h"
#include "duel/transition_scene.h"
#include "duel/ui_widgets.h"
#include "duel/weapons/fighter_gear.h"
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
#include "shell/mix.h"

namespace sk::duel {
namespace {

// One row of the screen: a caption between a "<" and a ">" button.
Text* Row(Transform* c, float y, DuelMenuConfig* config, void (DuelMenuConfig::*change)(int)) {
    Text* caption = ui::Label("value", c, {0.5f, 0.5f}, {0, y}, {640, 90}, "", 44);
    ui::LabelButton("less", c, {0.5f, 0.5f}, {-400, y}, {110, 90}, "<", [config, change] { (config->*change)(-1); });
    ui::LabelButton("more", c, {0.5f, 0.5f}, {400, y}, {110, 90}, ">", [config, change] { (config->*change)(1); });
    return caption;
}

// A row of one side (its weapon, its accessory), on the left or right half of the screen beside
// the play button.
Text* SideRow(const char* name, Transform* c, bool right, float y, DuelMenuConfig* config,
              void (DuelMenuConfig::*change)(int)) {
    const float x = right ? 520 : -520;
    Text* caption = ui::Label(name, c, {0.5f, 0.5f}, {x, y}, {360, 90}, "", 40);
    const std::string button(name);  // "weaponB less", …: each arrow has a name of its own
    ui::LabelButton(button + " less", c, {0.5f, 0.5f}, {x - 240, y}, {100, 90}, "<", [config, change] { (config->*change)(-1); });
    ui::LabelButton(button + " more", c, {0.5f, 0.5f}, {x + 240, y}, {100, 90}, ">", [config, change] { (config->*change)(1); });
    return caption;
}

// The padlock shown beside a preview's head while its accessory on show is locked.
GameObject* LockIcon(const char* name, Vec2 at) {
    const Color steel{0.2f, 0.2f, 0.24f}, brass{1, 0.78f, 0.2f};
    GameObject* lock = GameObject::Create(name);
    lock->transform().SetPosition(at);
    SpriteObject("rim", &lock->transform(), {0, 0.42f}, Sprite::Ring(0.42f), {0.98f, 1.1f}, steel, 40);
    SpriteObject("shackle", &lock->transform(), {0, 0.42f}, Sprite::Ring(0.28f), {0.8f, 0.92f}, Color(0.85f, 0.86f, 0.9f), 41);
    SpriteObject("edge", &lock->transform(), {0, -0.12f}, Sprite::RoundedBox(0.22f), {1.28f, 1.02f}, steel, 42);
    SpriteObject("body", &lock->transform(), {0, -0.12f}, Sprite::RoundedBox(0.2f), {1.1f, 0.84f}, brass, 43);
    SpriteObject("keyhole", &lock->transform(), {0, -0.02f}, Sprite::Circle(), {0.22f, 0.22f}, steel, 44);
    SpriteObject("slot", &lock->transform(), {0, -0.24f}, Sprite::Capsule(0.4f), {0.1f, 0.3f}, steel, 44);
    lock->SetActive(false);
    return lock;
}

// A still stickman in the round's colour beside the settings: the versus screen's preview. It
// carries every accessory, inactive until the screen shows one.
void PreviewFighter(const char* name, Vec2 at, float facing) {
    GameObject* root = GameObject::Create(name);
    root->transform().SetPosition(at);
    root->transform().SetLocalScale({1.4f, 1.4f});  // large enough to show what it wears
    auto limb = [&](Vec2 center, Vec2 size, float rotation, bool circle) {
        GameObject* g = GameObject::Create("part", &root->transform());
        g->transform().SetLocalPosition({center.x * facing, center.y});
        g->transform().SetLocalRotation(rotation * facing);
        for (int rim = 0; rim < 2; ++rim) {
            GameObject* piece = rim ? GameObject::Create("outline", &g->transform()) : g;
            auto* r = piece->AddComponent<SpriteRenderer>();
            const Vec2 drawn = rim ? size + Vec2{0.18f, 0.18f} : size;
            r->sprite = circle ? Sprite::Circle() : Sprite::Capsule(drawn.x / drawn.y);
            r->size = drawn;
            r->color = rim ? Color::Black() : Color::White();
            r->sortingOrder = rim ? 9 : 10;
        }
        return g->GetComponent<SpriteRenderer>();
    };
    SpriteRenderer* body = limb({0, 3.25f}, {0.7f, 2.05f}, 0, false);
    std::vector<SpriteRenderer*> parts{body, limb({0, 4.72f}, {0.96f, 0.96f}, 0, true),
                                       limb({0.45f, 1.2f}, {0.3f, 2.4f}, 12, false), limb({-0.45f, 1.2f}, {0.3f, 2.4f}, -12, false),
                                       limb({0.55f, 3.6f}, {0.24f, 1.8f}, 35, false), limb({-0.5f, 3.4f}, {0.24f, 1.8f}, -20, false)};
    PlaceAccessories({.head = &parts[1]->transform(), .back = &body->transform(), .backCenter = {0, 0.5f},
                      .right = facing < 0, .withNone = true});
    auto* preview = root->AddComponent<WeaponSkinSelection>();
    preview->stickMan = body;
    // The whole figure wears the body's colour once the preview has set it.
    struct Tint final : Component {
        std::vector<Ref<SpriteRenderer>> parts;
        Ref<SpriteRenderer> body;
        void Update() override {
            if (!body) return;
            for (auto& p : parts)
                if (p) p->color = body->color;
        }
    };
    auto* tint = root->AddComponent<Tint>();
    tint->body = body;
    for (SpriteRenderer* p : parts) tint->parts.push_back(p);
}

}  // namespace

void BuildDuelMenu() {
    Engine& engine = Engine::Current();
    engine.GetSystem<AudioSystem>();
    shell::UseMix(shell::MixPart::Duel);
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 10;
    cam->backgroundColor = Color(0.14f, 0.16f, 0.32f);
    auto* buttons = camObj->AddComponent<AudioSource>();  // the menu's button sounds
    buttons->playOnAwake = false;
    buttons->bus = AudioBus::Interface;
    auto* sound = camObj->AddComponent<SoundPlayer_>();
    GameObject::Create("SoundEffect")->AddComponent<AudioSource>()->playOnAwake = false;
    PlaceDuelMusic(false);
    GameObject* bg = GameObject::Create("levelbackground", &camObj->transform());
    auto* sky = bg->AddComponent<SpriteRenderer>();
    sky->sprite = Sprite::Gradient(Color(0.2f, 0.25f, 0.6f), Color(0.75f, 0.45f, 0.55f));
    sky->size = {7.4f, 3.2f};  // scaled with the camera: covers the view, phones as wide as 2.3:1 too
    sky->sortingOrder = -100;
    sound->bg = bg;
    BattleGameManager::Ensure();
    PreviewFighter("Player Gauche", {-13.5f, -5}, 1);
    PreviewFighter("PlayerEnemy", {13.5f, -5}, -1);
    auto* locks = GameObject::Create("SkinManager")->AddComponent<SkinManager>();
    locks->VerrouBleu = LockIcon("VerrouBleu", {-10.9f, 2.6f});
    locks->VerrouRouge = LockIcon("VerrouRouge", {10.9f, 2.6f});

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
    Transform* c = &canvas->transform();
    auto* config = canvas->AddComponent<DuelMenuConfig>();
    ui::Label("title", c, {0.5f, 0.5f}, {0, 355}, {900, 90}, "CHALLENGE DUEL", 68, Color(1, 0.85f, 0.3f));

    config->modeText = ui::Label("mode", c, {0.5f, 0.5f}, {0, 270}, {640, 90}, "", 44);
    ui::LabelButton("modeButton", c, {0.5f, 0.5f}, {400, 270}, {110, 90}, "<>", [config] { config->ToggleMode(); });
    config->levelText = Row(c, 170, config, &DuelMenuConfig::ChangeLevel);
    // The map's row: its name beside its small picture.
    config->mapText = Row(c, 70, config, &DuelMenuConfig::ChangeMap);
    config->mapText->gameObject()->GetComponent<RectTransform>()->anchoredPosition = {70, 70};
    config->mapText->gameObject()->GetComponent<RectTransform>()->sizeDelta = {500, 90};
    config->mapText->fontSize = 36;  // "Bomb Arena (health bars)" on one line
    config->mapPreview = RectTransform::CreatePinned("mapPreview", c, {0.5f, 0.5f}, {-235, 70}, {170, 90})
                             ->AddComponent<maps::MapPreview>();
    config->matchText = Row(c, -30, config, &DuelMenuConfig::ChangeMatch);
    config->barsText = ui::Label("bars", c, {0.5f, 0.5f}, {0, -130}, {640, 90}, "", 44);
    ui::LabelButton("barsButton", c, {0.5f, 0.5f}, {400, -130}, {110, 90}, "<>", [config] { config->ToggleHealthBars(); });
    config->weaponTextB = SideRow("weaponB", c, false, -340, config, &DuelMenuConfig::ChangeWeaponB);
    config->weaponTextR = SideRow("weaponR", c, true, -340, config, &DuelMenuConfig::ChangeWeaponR);
    config->accessoryTextB = SideRow("accessoryB", c, false, -450, config, &DuelMenuConfig::ChangeAccessoryB);
    config->accessoryTextR = SideRow("accessoryR", c, true, -450, config, &DuelMenuConfig::ChangeAccessoryR);
    config->skins = locks;

    ui::LabelButton("play", c, {0.5f, 0}, {0, 130}, {420, 130}, "PLAY", [config] { config->Play(); },
                    Color(0.2f, 0.65f, 0.3f, 0.95f));
    // The practice duel: two humans on one device with the practice weapon on show ("next" cycles).
    // Top right, clear of the settings: the button, its weapon under it.
    ui::LabelButton("practice", c, {1, 1}, {-270, -60}, {340, 76}, "PRACTICE", [config] { config->Practice(); },
                    Color(0.55f, 0.4f, 0.2f, 0.95f));
    ui::LabelButton("practice next", c, {1, 1}, {-50, -60}, {80, 76}, ">", [config] { config->ChangePractice(1); });
    config->practiceText = ui::Label("practiceWeapon", c, {1, 1}, {-130, -125}, {260, 46}, "", 28);
    // Survival follows the mode row (one human, or two on the same side); in the top bar beside
    // PRACTICE, so the settings' column keeps its room on short, wide screens.
    ui::LabelButton("survival", c, {1, 1}, {-625, -60}, {230, 76}, "SURVIVAL", [config] { config->PlaySurvival(); },
                    Color(0.55f, 0.25f, 0.7f, 0.95f));
    ui::LabelButton("home", c, {0, 1}, {110, -60}, {180, 76}, "HOME", [sound] { sound->homeBtn(); });
    auto* rate = ui::LabelButton("rateus", c, {0, 1}, {335, -60}, {230, 76}, "RATE US", {})->gameObject()->AddComponent<rateus>();
    rate->gameObject()->GetComponent<Button>()->onClick.AddListener([rate] { rate->OnClick(); });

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
