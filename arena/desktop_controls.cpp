#include "arena/desktop_controls.h"

#include "arena/main_config.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::arena {

namespace {
constexpr float kParkedY = 999;  // the pause card's local height while it is put away
}

bool DropWeaponAsked() {
    return Input::GetMouseButton(1) || Input::GetMouseButtonDownForStep(1) || Input::GetKeyDownForStep(Key::Space) ||
           Input::GetGamepadButtonDownForStep(0, GamepadButton::A);
}

void PauseKeys::Update() {
    bool asked = Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::P) ||
                 Input::GetGamepadButtonDown(0, GamepadButton::Start);
    MainConfig* config = MainConfig::Find();
    if (!asked || !config || config->gameEnd) return;
    const bool paused = transform().localPosition().y < kParkedY && Time::timeScale() == 0;
    if (paused) {
        // Resumes exactly as the card's own button does.
        if (Transform* resume = transform().Find("b_play")) config->HitButton(resume->gameObject());
    } else if (Time::timeScale() > 0) {
        // Time already standing still belongs to another dialog (the revive offer).
        config->PauseStart();
    }
}

}  // namespace sk::arena
