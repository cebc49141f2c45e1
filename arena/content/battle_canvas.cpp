/*
 * Builds the battle's on-screen controls and the countdown that opens the fight. The canvas holds
 * the stick, the drop button and the pause button; the countdown is a separate object placed under
 * the main camera. After building, small components keep the display current each frame, and the
 * button handlers run on a click. Handlers and countdown look up MainConfig at the moment they
 * need it, and do nothing to it when it is absent.
 */
#include "arena/content/battle_canvas.h"

#include <algorithm>
#include <string>

#include "arena/content/scene_art.h"
#include "arena/controll.h"
#include "arena/hud_element.h"
#include "arena/main_config.h"
#include "arena/content/arena_sounds.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/text_mesh.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/canvas.h"
#include "platform/render/ui/canvas_scaler.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/joystick.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/render/ui/text.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "shell/player_settings.h"
#include "shell/mix.h"

namespace sk::arena {
namespace {

Image* UiImage(const std::string& name, Transform* parent, Vec2 pos, Vec2 size, std::shared_ptr<Sprite> sprite,
               Color color) {
    GameObject* g = RectTransform::CreatePinned(name, parent, {0.5f, 0.5f}, pos, size);
    auto* img = g->AddComponent<Image>();
    img->sprite = std::move(sprite);
    img->color = color;
    // Decoration must not take touches, or an icon lying over a button would swallow its press.
    img->raycastTarget = false;
    return img;
}

// A round button: shadow, face, ring, and whatever icon `decorate` adds on top.
Button* RoundButton(const std::string& name, Transform* parent, Vec2 anchor, Vec2 pos, float diameter, Color face) {
    GameObject* g = RectTransform::CreatePinned(name, parent, anchor, pos, {diameter, diameter});
    // The face sits on the button's own object and is left as a touch target, unlike the ring and
    // icons made by UiImage.
    auto* img = g->AddComponent<Image>();
    img->sprite = Sprite::Circle();
    img->color = face;
    auto* b = g->AddComponent<Button>();
    UiImage("ring", &g->transform(), {0, 0}, {diameter, diameter}, Sprite::Ring(0.08f), Color(1, 1, 1, 0.85f));
    return b;
}

// The first entry of `players` is the hero. Null without a config or with an empty list, so
// callers check the result.
GameObject* HeroBody() {
    MainConfig* config = MainConfig::Find();
    return config && !config->players.empty() ? config->players[0].get() : nullptr;
}

// Keeps the ring drawn exactly while the stick is.
class ShowWithJoystick final : public Component {
public:
    Ref<Joystick> joystick;
    Ref<Image> ring;
    // Done in LateUpdate, after the frame's Update calls, so the ring follows the stick's state of
    // the same frame.
    void LateUpdate() override {
        if (joystick && ring) ring->SetEnabled(joystick->shown() && joystick->gameObject()->activeInHierarchy());
    }
};

// The countdown: each number pops in large and shrinks; "FIGHT!" starts the battle.
class FightCountdown final : public Component {
public:
    float seconds = 3;
    Ref<TextMesh> text, shadow;
    void Update() override {
        elapsed += Time::delta();
        // The cast drops the fraction and the 1 restores the upper number: with 3 seconds, 0.4
        // elapsed gives 3, 1.2 gives 2 and 2.5 gives 1.
        int left = static_cast<int>(seconds - elapsed) + 1;
        bool fight = elapsed >= seconds;
        // `shown` starts at 0, so the first number ticks too, and each number ticks once however
        // many frames it stays.
        if (!fight && left != shown) sounds::CountdownTick();
        shown = left;
        // Update goes on running while "FIGHT!" fades, so `raised` keeps the sound and the start
        // signal to a single time.
        if (fight && !raised) {
            raised = true;
            sounds::Fight();
            if (MainConfig* config = MainConfig::Find()) config->startFight = true;
        }
        std::string label = fight ? "FIGHT!" : std::to_string(left);
        // Seconds since the current label appeared. For numbers it is the fraction of `elapsed`,
        // which matches the label changes only when `seconds` is a whole number.
        float phase = fight ? elapsed - seconds : elapsed - static_cast<float>(static_cast<int>(elapsed));
        // Falls from 1.6 to exactly 1 at 0.15 s, so there is no jump where the constant takes
        // over.
        float scale = phase < 0.15f ? 1.6f - 4 * phase : 1.0f;
        // "FIGHT!" is opaque for 0.5 s, half faded at 0.7 and gone at 0.9, when the object is
        // destroyed below.
        float alpha = fight ? 1 - std::max(0.0f, (phase - 0.5f) / 0.4f) : 1;
        for (TextMesh* t : {text.get(), shadow.get()}) {
            if (!t) continue;
            t->text = label;
            // Alpha is overwritten every frame, so the shadow's 0.55 from PlaceFightCountdown has
            // to be applied again here.
            t->color.a = std::max(alpha, 0.0f) * (t == shadow.get() ? 0.55f : 1.0f);
        }
        transform().SetLocalScale({scale, scale});
        if (fight && phase > 0.9f) Object::Destroy(gameObject());
    }

private:
    float elapsed = 0;
    bool raised = false;
    int shown = 0;  // the number last heard
};

}  // namespace

GameObject* PlaceBattleCanvas() {
    shell::UseMix(shell::MixPart::Arena);
    sounds::Prepare();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
    Transform* c = &canvas->transform();

    // A ring under the stick marks how far the handle travels.
    GameObject* ring = RectTransform::CreatePinned("JoystickRing", c, {0, 0}, {70, 70}, {460, 460});
    // The 300 diameter is twice the stick's `baseRadius` of 150; change both together, along with
    // the matching position of the two holders.
    Image* ringImage = UiImage("ring", &ring->transform(), {0, 0}, {300, 300}, Sprite::Ring(0.06f), Color(1, 1, 1, 0.55f));
    GameObject* stick = RectTransform::CreatePinned("Joystick", c, {0, 0}, {70, 70}, {460, 460});
    auto* joy = stick->AddComponent<Joystick>();
    joy->keys = JoystickKeys::WASD;
    joy->gamepadIndex = 0;
    joy->baseRadius = 150;
    joy->handleRange = 110;
    joy->baseColor = Color(0.05f, 0.07f, 0.16f, 0.35f);
    joy->handleColor = Color(1, 1, 1, 0.8f);
    joy->handleRadius = 56;
    joy->hideWhileDevicesSteer = true;  // a desktop player on keys or a pad sees the corner free
    joy->showWhenReleased = shell::ShowOnScreenControls();  // hidden: drawn only while touched
    // The component sits on the holder and switches only the child image, so it keeps running
    // while the ring is hidden.
    auto* follow = ring->AddComponent<ShowWithJoystick>();
    follow->joystick = joy;
    follow->ring = ringImage;

    GameObject* release = RectTransform::CreatePinned("ButtonReleaseWeap", c, {1, 0}, {-90, 90}, {230, 230});
    Button* drop = RoundButton("releaseButton", &release->transform(), {0.5f, 0.5f}, {0, 0}, 230,
                               Color::Bytes(226, 88, 56, 230));
    Transform* d = &drop->gameObject()->transform();
    // Offsets are from the button's centre: the stem lies above and the triangle's tip points
    // down, for dropping.
    UiImage("arrowStem", d, {0, 24}, {26, 60}, Sprite::RoundedBox(0.4f), Color::White());
    UiImage("arrowHead", d, {0, -14}, {74, 46}, Sprite::Polygon({{-1, 1}, {1, 1}, {0, -0.4f}}), Color::White());
    auto* label = RectTransform::CreatePinned("label", d, {0.5f, 0.5f}, {0, -62}, {200, 50})->AddComponent<Text>();
    label->text = "DROP";
    label->fontSize = 36;
    label->bold = true;
    label->color = Color::White();
    // The hero is looked up at each press rather than captured here, so the canvas can be built
    // before the fighter exists.
    drop->onClick.AddListener([] {
        if (GameObject* body = HeroBody())
            if (auto* c = body->GetComponent<Controll>()) c->ReleaseWeapon();
    });

    // "ButtonPause" is the corner the banner backdrop re-anchors; "b_pause" is the button in it.
    GameObject* corner = RectTransform::CreatePinned("ButtonPause", c, {1, 1}, {-36, -36}, {120, 120});
    // Centred in the corner holder, so it moves along when the holder is re-anchored.
    Button* pause = RoundButton("b_pause", &corner->transform(), {0.5f, 0.5f}, {0, 0}, 120, Color(0.1f, 0.12f, 0.2f, 0.7f));
    Transform* p = &pause->gameObject()->transform();
    UiImage("barL", p, {-16, 0}, {18, 54}, Sprite::RoundedBox(0.4f), Color::White());
    UiImage("barR", p, {16, 0}, {18, 54}, Sprite::RoundedBox(0.4f), Color::White());
    pause->onClick.AddListener([] {
        if (MainConfig* config = MainConfig::Find()) config->PauseStart();
    });
    return canvas;
}

GameObject* PlaceFightCountdown(float seconds) {
    GameObject* g = GameObject::Create("fightCountdown");
    if (Camera* cam = Camera::main()) g->transform().SetParent(&cam->gameObject()->transform(), false);
    // Set after parenting, so the offset is relative to the camera when there is one; otherwise it
    // is a world position.
    g->transform().SetLocalPosition({0, -0.6f});  // below the level caption, even at its largest
    g->AddComponent<HudElement>();
    auto* cd = g->AddComponent<FightCountdown>();
    cd->seconds = seconds;
    // Both labels start empty and get their text in the first Update. The shadow's order, 1290, is
    // one below the text's, which keeps it behind.
    cd->shadow = art::Label("shadow", &g->transform(), {0.15f, -0.2f}, "", 3.6f, Color(0, 0, 0, 0.55f), 1290);
    cd->text = art::Label("text", &g->transform(), {0, 0}, "", 3.6f, Color::Bytes(255, 214, 64), 1291);
    return g;
}

}  // namespace sk::arena
