/*
 * Drives the weapon lesson through a step number that Update and two outside events advance. Steps
 * 0 to 2 show the first hint and wait for a tap; steps 3 to 6 do the same for the second. Between
 * them, 99 waits for WeaponDropped, and 999 waits for TutorialWeaponArrow to set step 7, which
 * brings in the opponent. Update has no case for 99 or 999, so the lesson rests there until the
 * event comes.
 */
#include "arena/tutorial2.h"

#include "arena/tutorial_input.h"
#include "platform/physics/distance_joint.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::arena {
namespace {
constexpr const char* kTutorialScene = "2";

// Returns null when the scene lacks the object, and the lesson then keeps an empty reference.
Ref<GameObject> Hidden(const char* name) {
    GameObject* g = GameObject::FindIncludingInactive(name);
    if (g) g->SetActive(false);
    return g;
}
}  // namespace

TUTORIAL2* TUTORIAL2::Find() {
    if (Engine::Current().sceneName() != kTutorialScene) return nullptr;
    Camera* cam = Camera::main();
    return cam ? cam->gameObject()->GetComponent<TUTORIAL2>() : nullptr;
}

void TUTORIAL2::Awake() {
    weaponArrow = Hidden("weaponArrow");
    BOT = Hidden("BOT");
    tapContin1 = Hidden("tapContin1");
    tapContin2 = Hidden("tapContin2");
    tutor1 = Hidden("tutorial1");
    tutor3 = Hidden("tutorial3");
    tapReleaseHand = Hidden("tapReleaseHand");
    canvButton = GameObject::FindIncludingInactive("ButtonReleaseWeap");
}

bool TUTORIAL2::WeaponDropped() {
    // A drop at another step is not the lesson's. A second drop also returns false, since the
    // first has already moved the step to 3.
    if (step != 99) return false;
    step = 3;
    return true;
}

void TUTORIAL2::Update() {
    // Awake only looks the button up. It is hidden here once, and step 2 shows it when the player
    // is to use it.
    if (firstFrame_) {
        firstFrame_ = false;
        ShowIf(canvButton, false);
    }
    timer1 += Time::delta();
    switch (step) {
        case 0:
            if (timer1 > 0.7f) {
                step = 1;
                PlaySceneSound("s_dialog");
                ShowIf(tutor1, true);
                Time::SetTimeScale(0);
            }
            break;
        case 1:
            // Step 0 set the time scale to 0, so this delay has to count unscaled time.
            timer2 += Time::unscaledDelta();
            if (timer2 > 1.7f) {
                ShowIf(tapContin1, true);
                step = 2;
            }
            break;
        case 2:
            if (!TutorialTapped()) break;
            PlaySceneSound("s_click");
            Time::SetTimeScale(1);
            ShowIf(tapReleaseHand, true);
            ShowIf(tutor1, false);
            ShowIf(tapContin1, false);
            ShowIf(canvButton, true);
            step = 99;
            break;
        case 3:
            ShowIf(tapReleaseHand, false);
            step = 4;
            break;
        case 4:
            // Game time runs again since the tap, so the two seconds before the next hint are
            // played, not frozen.
            timer3 += Time::delta();
            if (timer3 > 2) {
                ShowIf(tutor3, true);
                PlaySceneSound("s_dialog");
                Time::SetTimeScale(0);
                step = 5;
            }
            break;
        case 5:
            timer4 += Time::unscaledDelta();
            if (timer4 > 2) {
                ShowIf(tapContin2, true);
                step = 6;
            }
            break;
        case 6:
            if (!TutorialTapped()) break;
            PlaySceneSound("s_click");
            StopSceneSound("s_ambient");
            PlaySceneSound("s_agressive");
            Time::SetTimeScale(1);
            ShowIf(tutor3, false);
            ShowIf(tapContin2, false);
            // Once shown, the arrow follows its weapon and ends the wait at 999 when that weapon
            // is held.
            ShowIf(weaponArrow, true);
            step = 999;
            break;
        case 7:
            ShowIf(BOT, true);
            step = 8;
            break;
        default: break;
    }
}

void TutorialWeaponArrow::LateUpdate() {
    GameObject* w = weapon.get();
    if (!w) return;
    transform().SetPosition(w->transform().position() + offset);
    auto* joint = w->GetComponent<DistanceJoint2D>();
    if (!joint || !joint->enabled()) return;
    if (TUTORIAL2* t = TUTORIAL2::Find()) t->step = 7;
    // Must go once the step is set: a further run would put the lesson back from 8 to 7.
    GameObject::Destroy(gameObject());
}

}  // namespace sk::arena
