#include "duel/control/arena_canvas.h"

#include "duel/battle_game_manager.h"
#include "duel/control/two_player_joy_sticker_controller.h"
#include "duel/fighter_marker.h"
#include "duel/sound_player.h"
#include "duel/ui_widgets.h"
#include "platform/render/ui/canvas.h"
#include "platform/render/ui/canvas_scaler.h"
#include "platform/render/ui/joystick.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/scene/game_object.h"

namespace sk::duel {
namespace {

constexpr float kGap = 2;  // reference units left free on the middle line: a touch there drives neither stick

Joystick* Stick(const char* name, Transform* canvas, bool right) {
    GameObject* g = GameObject::Create(name, canvas);
    auto* rt = g->AddComponent<RectTransform>();
    rt->anchorMin = {right ? 0.5f : 0, 0};
    rt->anchorMax = {right ? 1 : 0.5f, 0.8f};
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {right ? kGap / 2 : -kGap / 2, 0};
    rt->sizeDelta = {-kGap, 0};
    auto* joy = g->AddComponent<Joystick>();
    joy->mode = JoystickMode::Floating;
    joy->keys = right ? JoystickKeys::Arrows : JoystickKeys::WASD;
    joy->gamepadIndex = right ? 1 : 0;
    // Held, the stick may come back to the centre without releasing a weapon's ultimate.
    joy->holdKey = right ? Key::RightShift : Key::LeftShift;
    joy->holdButton = GamepadButton::LeftShoulder;
    joy->baseRadius = 130;
    joy->handleRange = 100;
    joy->baseColor = TeamColor(right) * Color(1, 1, 1, 0.3f);
    joy->hideWhileDevicesSteer = true;  // keys or a pad steering leave the screen free
    joy->handleColor = Color(1, 1, 1, 0.75f);
    joy->horizontalAxisName = "";
    joy->verticalAxisName = "";
    return joy;
}

// A one-player duel has a single human: the arrow keys and the first pad steer their stick as
// well as W A S D, whichever side's stick they hold.
class OnePlayerKeys final : public Component {
public:
    Ref<Joystick> left, right;

private:
    void Start() override {
        const BattleGameManager* m = BattleGameManager::instance.get();
        if (!m || !m->OnePlayer || m->TwoPlayerSurvival) return;
        if (Joystick* stick = (m->LeftUser ? left : right).get()) {
            stick->keys = JoystickKeys::WASDAndArrows;
            stick->gamepadIndex = 0;
        }
    }
};

}  // namespace

ArenaCanvas PlaceArenaCanvas(BattleGameManager*) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
    Transform* c = &canvas->transform();
    ArenaCanvas out;
    out.left = Stick("Left Joystick", c, false);
    out.right = Stick("Right Joystick", c, true);
    auto* router = canvas->AddComponent<TwoPlayerJoyStickerController>();
    router->leftJoystickBackground = out.left->gameObject();
    router->rightJoystickBackground = out.right->gameObject();
    auto* keys = canvas->AddComponent<OnePlayerKeys>();
    keys->left = out.left;
    keys->right = out.right;
    // Each stick draws its own handle.
    router->leftJoystickHandle = out.left->gameObject();
    router->rightJoystickHandle = out.right->gameObject();
    ui::LabelButton("homeButton", c, {0, 1}, {90, -60}, {150, 80}, "HOME", [] {
        if (GameObject* cam = GameObject::Find("Main Camera"))
            if (auto* sound = cam->GetComponent<SoundPlayer_>()) sound->homeBtn();
    });
    return out;
}

}  // namespace sk::duel
