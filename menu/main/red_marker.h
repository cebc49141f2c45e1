// The red "something new" dots of the menus.
#pragma once
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk::menu {

// Watches `objects`; once every one is gone it removes itself and its `gift`. It starts looking
// when `timer`, counting down, falls below 0.5 seconds.
class redMarker final : public Component {
public:
    std::vector<Ref<GameObject>> objects;
    Ref<GameObject> gift;
    float timer = 0;

private:
    void Update() override;
};

// A dot that hangs on its grandparent but goes when its parent goes.
class onRedMarker final : public Component {
private:
    void Start() override;
    void Update() override;
    Ref<GameObject> parent_;
};

}  // namespace sk::menu
