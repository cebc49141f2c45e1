/*
 * Builds the duel's setup screen in code: camera, sound, sky, two preview fighters, and a canvas
 * of captions and buttons. A DuelMenuConfig on the canvas is the centre of it: the buttons call
 * its methods, and the captions are handed to it as the texts it owns. It is therefore created
 * before the rows, whose handlers capture its pointer. Beside the canvas, each preview figure
 * recolours itself every frame from its own torso. A hidden full-screen sprite for the scene
 * transition is added last.
 */
#include "duel/content/duel_menu_scene.h"

#include "duel/battle_game_manager.h"
#include "duel/content/ui_widgets.h"
#include "duel/duel_menu_config.h"
#include "duel/sound_player.h"
#include "duel/transition_scene.h"
#include "duel/versus_screen.h"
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
    // The caption starts empty and is returned so that the caller can store it in the config.
    Text* caption = ui::Label("value", c, {0.5f, 0.5f}, {0, y}, {640, 90}, "", 44);
    // The handlers keep a raw pointer to the config and a copy of the member pointer. The config
    // sits on the same canvas as the buttons, so it lasts as long as they do. "<" passes -1 and
    // ">" passes 1; any wrapping or clamping is up to the method called.
    ui::LabelButton("less", c, {0.5f, 0.5f}, {-400, y}, {110, 90}, "<", [config, change] { (config->*change)(-1); });
    ui::LabelButton("more", c, {0.5f, 0.5f}, {400, y}, {110, 90}, ">", [config, change] { (config->*change)(1); });
    return caption;
}

// A side's weapon row, on the left or right half of the screen above the play button.
Text* WeaponRow(Transform* c, bool right, DuelMenuConfig* config, void (DuelMenuConfig::*change)(int)) {
    // The sides mirror each other about the centre. On the right the caption is at 520 with its
    // buttons at 280 and 760, on the left at -520 with buttons at -760 and -280. The inner buttons
    // thus leave the middle to the play button.
    const float x = right ? 520 : -520, y = -340;
    Text* caption = ui::Label(right ? "weaponR" : "weaponB", c, {0.5f, 0.5f}, {x, y}, {360, 90}, "", 40);
    ui::LabelButton("less", c, {0.5f, 0.5f}, {x - 240, y}, {100, 90}, "<", [config, change] { (config->*change)(-1); });
    ui::LabelButton("more", c, {0.5f, 0.5f}, {x + 240, y}, {100, 90}, ">", [config, change] { (config->*change)(1); });
    return caption;
}

// A still stickman in the round's colour beside the settings: the versus screen's preview.
void PreviewFighter(const char* name, Vec2 at, float facing) {
    GameObject* root = GameObject::Create(name);
    root->transform().SetPosition(at);
    // Adds one part and returns its renderer. Both the x offset and the rotation are multiplied by
    // `facing`, so -1 gives a true mirror image; flipping only one of them would tilt the limbs
    // the wrong way.
    auto limb = [&](Vec2 center, Vec2 size, float rotation, bool circle) {
        GameObject* g = GameObject::Create("part", &root->transform());
        g->transform().SetLocalPosition({center.x * facing, center.y});
        g->transform().SetLocalRotation(rotation * facing);
        // The first pass draws on the part itself, the second on a child that is 0.18 larger each
        // way, a rim of 0.09 as on the real fighter.
        for (int rim = 0; rim < 2; ++rim) {
            GameObject* piece = rim ? GameObject::Create("outline", &g->transform()) : g;
            auto* r = piece->AddComponent<SpriteRenderer>();
            const Vec2 drawn = rim ? size + Vec2{0.18f, 0.18f} : size;
            r->sprite = circle ? Sprite::Circle() : Sprite::Capsule(drawn.x / drawn.y);
            r->size = drawn;
            r->color = rim ? Color::Black() : Color::White();
            // All rims share order 9 and all parts order 10, so no rim crosses a neighbouring part
            // and the limbs merge into one outlined figure. The ragdoll instead gives each layer
            // its own rim.
            r->sortingOrder = rim ? 9 : 10;
        }
        return g->GetComponent<SpriteRenderer>();
    };
    // One piece stands for what the ragdoll builds from two: 2.05 tall around 3.25, it spans about
    // 2.23 to 4.28, the same stretch as both torso halves. The legs and arms are single pieces
    // too.
    SpriteRenderer* body = limb({0, 3.25f}, {0.7f, 2.05f}, 0, false);
    std::vector<SpriteRenderer*> parts{body, limb({0, 4.72f}, {0.96f, 0.96f}, 0, true),
                                       limb({0.45f, 1.2f}, {0.3f, 2.4f}, 12, false), limb({-0.45f, 1.2f}, {0.3f, 2.4f}, -12, false),
                                       limb({0.55f, 3.6f}, {0.24f, 1.8f}, 35, false), limb({-0.5f, 3.4f}, {0.24f, 1.8f}, -20, false)};
    auto* preview = root->AddComponent<WeaponSkinSelection>();
    // The preview knows only the torso, so Tint has to carry the colour to the rest.
    preview->stickMan = body;
    // The whole figure wears the body's colour once the preview has set it.
    struct Tint final : Component {
        std::vector<Ref<SpriteRenderer>> parts;
        Ref<SpriteRenderer> body;
        // Copying every frame means a later change of the torso's colour also reaches the limbs.
        // The rims are not in the list and stay black. The references are tested first, since a
        // renderer may be destroyed before this component.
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
    GameObject* camObj = GameObject::Create("Main Camera");
    // Duel code finds objects by name, "Main Camera" for the home button and "SoundEffect" for the
    // fighters' sounds, so the spelling matters.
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
    PreviewFighter("Player Gauche", {-13.5f, -5}, 1);
    PreviewFighter("PlayerEnemy", {13.5f, -5}, -1);

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
    Transform* c = &canvas->transform();
    auto* config = canvas->AddComponent<DuelMenuConfig>();
    ui::Label("title", c, {0.5f, 1}, {0, -110}, {1400, 140}, "CHALLENGE DUEL", 96, Color(1, 0.85f, 0.3f));

    // The mode and the health bars have two states each, so they take a single "<>" toggle, placed
    // at x 400 in line with the ">" buttons of the rows.
    config->modeText = ui::Label("mode", c, {0.5f, 0.5f}, {0, 250}, {640, 90}, "", 44);
    ui::LabelButton("modeButton", c, {0.5f, 0.5f}, {400, 250}, {110, 90}, "<>", [config] { config->ToggleMode(); });
    config->levelText = Row(c, 130, config, &DuelMenuConfig::ChangeLevel);
    config->mapText = Row(c, 10, config, &DuelMenuConfig::ChangeMap);
    config->barsText = ui::Label("bars", c, {0.5f, 0.5f}, {0, -110}, {640, 90}, "", 44);
    ui::LabelButton("barsButton", c, {0.5f, 0.5f}, {400, -110}, {110, 90}, "<>", [config] { config->ToggleHealthBars(); });
    Button* survival = ui::LabelButton("survival", c, {0.5f, 0.5f}, {0, -230}, {640, 90}, "Survival: coming soon", [] {});
    // The button is shown but cannot be pressed, and its handler is empty.
    survival->interactable = false;
    config->weaponTextB = WeaponRow(c, false, config, &DuelMenuConfig::ChangeWeaponB);
    config->weaponTextR = WeaponRow(c, true, config, &DuelMenuConfig::ChangeWeaponR);

    ui::LabelButton("play", c, {0.5f, 0}, {0, 130}, {420, 130}, "PLAY", [config] { config->Play(); },
                    Color(0.2f, 0.65f, 0.3f, 0.95f));
    ui::LabelButton("home", c, {0, 1}, {110, -70}, {180, 90}, "HOME", [sound] { sound->homeBtn(); });

    GameObject* fade = GameObject::Create("TransitionScene", &camObj->transform());
    auto* fadeSprite = fade->AddComponent<SpriteRenderer>();
    fadeSprite->sprite = Sprite::Box();
    // The cover starts transparent and its object inactive, so it hides nothing until it is
    // switched on. Order 500 puts it above the sky at -100 and the figures at 9 and 10.
    fadeSprite->color = Color::Clear();
    fadeSprite->size = {100, 60};
    fadeSprite->sortingOrder = 500;
    fade->AddComponent<TransitionScene>();
    fade->SetActive(false);
}

}  // namespace sk::duel
