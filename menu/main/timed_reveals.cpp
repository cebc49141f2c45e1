/*
 * Timed moves are relative shifts, so the object's authored position never needs storing.
 */
#include "menu/main/timed_reveals.h"

#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"
#include "platform/scene/time.h"

namespace sk::menu {

void ExitButtonShow::Start() { transform().Translate({999, 0}); }

void ExitButtonShow::Update() {
    timer -= Time::unscaledDelta();
    if (timer > 0) return;
    // Exactly undoes the shift made in Start.
    transform().Translate({-999, 0});
    // Removes only this component; left in place, it would shift the object again next frame.
    Object::Destroy(this);
}

void CheckRewardStat::Start() { transform().Translate({0, 9999}); }

const MessageTable* InstantiatePrefab::messages() const {
    static const MessageTable table{{"DoScript", &InstantiatePrefab::DoScript}};
    return &table;
}

void InstantiatePrefab::DoScript(GameObject* target) {
    if (Prefabs::Has(prefabs)) Prefabs::Instantiate(prefabs, transform().position(), 0, &transform());
    follow_ = target;
    Object::Destroy(gameObject(), 4);
}

void InstantiatePrefab::Update() {
    // The spawned child moves along, being parented to this object.
    if (follow_) transform().SetPosition(follow_->transform().position());
}

}  // namespace sk::menu
