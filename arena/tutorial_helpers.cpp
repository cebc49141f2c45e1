/*
 * Four independent components for tutorial scenes, each waiting for its own condition (a tap, a
 * contact, positions or a time) and then switching objects, ending the battle or loading a scene.
 */
#include "arena/tutorial_helpers.h"

#include <algorithm>

#include "arena/main_config.h"
#include "arena/tutorial_input.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::arena {

void dialogTexts::Start() {
    if (falseActive) gameObject()->SetActive(false);
}

void dialogTexts::Update() {
    if (alwaysOn) return;
    timer += Time::unscaledDelta();
    if (timer <= 0.5f || !TutorialTapped()) return;
    Time::SetTimeScale(1);
    if (GameObject* next = nextObject.get()) next->SetActive(true);
    gameObject()->SetActive(false);
    // Hiding the panel does not end this call, so the victory is still reported.
    if (finishStage)
        if (MainConfig* config = MainConfig::Find()) config->Victory();
}

void triggerAction::Start() {
    if (falseActive) gameObject()->SetActive(false);
}

void triggerAction::Update() {
    if (GameObject* p = positionObject.get()) transform().SetPosition(p->transform().position());
}

void triggerAction::OnTriggerEnter2D(Collider2D* other) {
    // Destruction is deferred, so a second contact could arrive before the zone is gone; the first
    // test ignores it.
    if (destroyPending() || !other || !other->gameObject()->CompareTag("Hero")) return;
    GameObject::Destroy(gameObject());
    if (GameObject* next = nextObject.get()) next->SetActive(true);
}

void tutorialOne::Update() {
    // One object still to the right of posX stops the check. Objects that no longer exist do not
    // count, and an empty list passes at once.
    for (auto& item : items)
        if (GameObject* g = item.get(); g && g->transform().position().x > posX) return;
    if (GameObject* next = nextObject.get()) next->SetActive(true);
    if (GameObject* d = destObject.get()) GameObject::Destroy(d);
    GameObject::Destroy(gameObject());
}

void firstBattleOff::Update() {
    timer += Time::delta();
    // The sprite is left alone while the timer is negative. After that the timer is the opacity:
    // 0.4 s gives 0.4, capped at 1.
    if (timer > 0)
        if (auto* sprite = gameObject()->GetComponent<SpriteRenderer>()) sprite->color = Color(0, 0, 0, std::min(timer, 1.0f));
    if (timer > 1) Engine::Current().LoadScene("1");
}

}  // namespace sk::arena
