#include "arena/tutorial1new.h"

#include <algorithm>

#include "arena/tutorial_input.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/ui/joystick.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::arena {
namespace {
void Show(Ref<GameObject>& g, bool on) {
    if (GameObject* o = g.get()) o->SetActive(on);
}
}  // namespace

void TUTORIAL1new::Start() {
    Show(botBody, false);
    if (GameObject* t = GameObject::Find("tapToContin")) tapToContin = t, t->SetActive(false);
    if (GameObject* t = GameObject::Find("tutorial2")) tut2 = t, t->SetActive(false);
    Show(weapSword, false);
    Joystick = GameObject::Find("Joystick");
    tutorial1 = GameObject::Find("tutorial1");
}

void TUTORIAL1new::Glide(Vec2 to) {
    Camera* cam = Camera::main();
    if (!cam) return;
    Transform& t = cam->transform();
    float k = std::min(2.5f * Time::unscaledDelta(), 1.0f);
    t.SetPosition(Vec2::Lerp(t.position(), to, k));
}

void TUTORIAL1new::Update() {
    const float dt = Time::unscaledDelta();
    switch (step) {
        case 0: {
            Show(tutorial1, !PointerHeld());
            GameObject* hero = HeroBody.get();
            if (!hero) return;
            Vec2 p = hero->transform().position();
            if (p.x > arrowEnd.x && p.y > arrowEnd.y) {
                step = 1;
                Time::SetTimeScale(0);
                if (GameObject* arrow = GameObject::Find("ARROW_move")) GameObject::Destroy(arrow);
                if (GameObject* hint = tutorial1.get()) GameObject::Destroy(hint);
                Show(botBody, true);
            }
            break;
        }
        case 1:
            Glide(botView);
            timer2 += dt;
            if (timer2 > 1.05f) {
                step = 2;
                Show(weapSword, true);
                if (GameObject* w = weapSword.get())
                    if (auto* s = w->GetComponent<AudioSource>()) s->Play();
                if (Camera* cam = Camera::main())
                    if (auto* s = cam->gameObject()->GetComponent<AudioSource>()) s->Play();
                StopSceneSound("s_ambient");
            }
            break;
        case 2:
            timer3 += dt;
            if (timer3 > 0)
                if (GameObject* hero = HeroBody.get()) Glide(hero->transform().position());
            if (timer3 > 1.5f) {
                PlaySceneSound("s_dialog");
                Show(tut2, true);
                Show(weapSword, false);
                step = 3;
            }
            break;
        case 3:
        case 4:
            timer += dt;
            if (step == 3 && timer > 2.5f) {
                Show(tapToContin, true);
                step = 4;
            } else if (step == 4 && TutorialTapped()) {
                PlaySceneSound("s_click");
                if (GameObject* j = Joystick.get())
                    if (auto* stick = j->GetComponent<sk::Joystick>()) stick->showWhenReleased = true;
                Time::SetTimeScale(1);
                if (GameObject* hint = tut2.get()) GameObject::Destroy(hint);
                Show(tapToContin, false);
                step = 5;
            }
            break;
        default: break;
    }
}

}  // namespace sk::arena
