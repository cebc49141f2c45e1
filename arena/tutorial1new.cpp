/*
 * Plays the long lesson as steps advanced by Update: 0 waits for the walk, 1 glides the camera to
 * the opponent, 2 reveals the sword and returns to the hero, 3 and 4 show the hint and wait for
 * the tap, and 5 does nothing. Delays and camera moves use unscaled time, so they go on while the
 * game stands still.
 */
#include "arena/tutorial1new.h"

#include <algorithm>

#include "arena/tutorial_input.h"
#include "arena/tutorial_move_step.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/ui/joystick.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::arena {

void TUTORIAL1new::Start() {
    ShowIf(botBody, false);
    // The reference is stored before the object is hidden, so later steps can show it without
    // searching by name again.
    if (GameObject* t = GameObject::Find("tapToContin")) tapToContin = t, t->SetActive(false);
    if (GameObject* t = GameObject::Find("tutorial2")) tut2 = t, t->SetActive(false);
    ShowIf(weapSword, false);
    Joystick = GameObject::Find("Joystick");
    tutorial1 = GameObject::Find("tutorial1");
}

void TUTORIAL1new::Glide(Vec2 to) {
    Camera* cam = Camera::main();
    if (!cam) return;
    Transform& t = cam->transform();
    // Covers a share of the remaining distance each frame, so the move slows near its target: a
    // frame of 0.02 s covers 5 percent. The cap stops frames longer than 0.4 s from overshooting.
    float k = std::min(2.5f * Time::unscaledDelta(), 1.0f);
    t.SetPosition(Vec2::Lerp(t.position(), to, k));
}

void TUTORIAL1new::Update() {
    const float dt = Time::unscaledDelta();
    switch (step) {
        case 0:
            if (WalkTheArrow(HeroBody.get(), arrowEnd, tutorial1, botBody)) step = 1;
            break;
        case 1:
            Glide(botView);
            timer2 += dt;
            if (timer2 > 1.05f) {
                step = 2;
                ShowIf(weapSword, true);
                if (GameObject* w = weapSword.get())
                    if (auto* s = w->GetComponent<AudioSource>()) s->Play();
                if (Camera* cam = Camera::main())
                    if (auto* s = cam->gameObject()->GetComponent<AudioSource>()) s->Play();
                StopSceneSound("s_ambient");
            }
            break;
        case 2:
            timer3 += dt;
            // The timer starts at -1, so the camera rests for one second before gliding to the
            // hero. The whole step takes about 2.5 s.
            if (timer3 > 0)
                if (GameObject* hero = HeroBody.get()) Glide(hero->transform().position());
            if (timer3 > 1.5f) {
                PlaySceneSound("s_dialog");
                ShowIf(tut2, true);
                ShowIf(weapSword, false);
                step = 3;
            }
            break;
        case 3:
        case 4:
            timer += dt;
            // A tap is read only from the frame after the prompt appears, because the two steps
            // are exclusive branches.
            if (step == 3 && timer > 2.5f) {
                ShowIf(tapToContin, true);
                step = 4;
            } else if (step == 4 && TutorialTapped()) {
                PlaySceneSound("s_click");
                // The type is written sk::Joystick because the member Joystick hides its plain
                // name in this class.
                if (GameObject* j = Joystick.get())
                    if (auto* stick = j->GetComponent<sk::Joystick>()) stick->showWhenReleased = true;
                Time::SetTimeScale(1);
                if (GameObject* hint = tut2.get()) GameObject::Destroy(hint);
                ShowIf(tapToContin, false);
                step = 5;
            }
            break;
        default: break;
    }
}

}  // namespace sk::arena
