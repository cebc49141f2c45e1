/*
 * Paces what a result screen shows and hides. Routines started on enable do the long waits, while
 * a countdown in `Update` brings up the stars once `ischeckStart` opens it. `Reset` rewinds that
 * countdown without touching `ischeckStart`, so a replay skips the 4 s wait.
 */
#include "shell/screen_helpers.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::shell {

Ref<starFxController> starFxController::myStarFxController;

void starFxController::Awake() { myStarFxController = this; }

void starFxController::OnEnable() { StartRoutine(Begin()); }

Routine starFxController::Begin() {
    ischeckStart = false;
    co_await WaitSeconds(4);
    ischeckStart = true;
    Reset();
}

void starFxController::Reset() {
    for (size_t i = 0; i < 3 && i < starFX.size(); ++i)
        if (GameObject* s = starFX[i].get()) s->SetActive(false);
    isEnd = false;
    currentEa = 0;
    currentDelay = delay;
}

void starFxController::Update() {
    if (Input::GetKeyDown(Key::DownArrow)) Reset();
    if (!ischeckStart || isEnd) return;
    currentDelay -= Time::delta();
    if (currentDelay > 0) return;
    // Tested only when a delay has run out, so the end comes one delay after the last star: with
    // `ea` 2 and `delay` 0.3, stars show near 0.3 and 0.6 s and `isEnd` is set near 0.9 s.
    if (currentEa == ea) {
        isEnd = true;
        currentEa = 0;
        currentDelay = delay;
        return;
    }
    if (currentEa >= 0 && static_cast<size_t>(currentEa) < starFX.size())
        if (GameObject* s = starFX[static_cast<size_t>(currentEa)].get()) s->SetActive(true);
    currentDelay = delay;
    ++currentEa;
}

void Bottomleft::Start() {
    Camera* cam = Camera::main();
    if (!cam) return;
    transform().SetPosition(cam->ViewportToWorldPoint({1, 0}));
}

void Deactive::OnEnable() { StartRoutine(Off()); }

Routine Deactive::Off() {
    co_await WaitSeconds(1.5f);
    gameObject()->SetActive(false);
}

}  // namespace sk::shell
