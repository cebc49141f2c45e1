/*
 * Two per-frame watchers that remove their own object once what they refer to is gone.
 */
#include "menu/main/red_marker.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::menu {

void redMarker::Update() {
    timer -= Time::delta();
    if (timer >= 0.5f) return;
    // An empty list also counts as all gone.
    if (std::all_of(objects.begin(), objects.end(), [](const Ref<GameObject>& o) { return !o; })) {
        if (gift) Object::Destroy(gift.get());
        Object::Destroy(gameObject());
    }
}

void onRedMarker::Start() {
    Transform* p = transform().parent();
    if (!p) return;
    // Remembered before the move, because afterwards parent() is the grandparent.
    parent_ = p->gameObject();
    if (Transform* grand = p->parent()) transform().SetParent(grand, true);
}

void onRedMarker::Update() {
    if (!parent_) Object::Destroy(gameObject());
}

}  // namespace sk::menu
