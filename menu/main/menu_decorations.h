// Small decorative components of the menu screens.
#pragma once
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk::menu {

// Puts its text above the sprites: sorting order `Order`, or 500 when left 0.
class OnTextLayer final : public Component {
public:
    int Order = 0;

private:
    void Start() override;
};

// Rocks about z: `timer` runs up to `maxTime` and back to 0, turning the object `speed` x frame
// time x `timer` degrees one way while rising and the other way while falling.
class rotatePingPongZ final : public Component {
public:
    float timer = 0, maxTime = 1, speed = 30;

private:
    void Update() override;
    bool falling_ = false;
};

// Keeps its line renderer's two points on the objects `a` and `b`.
class lineRenderPivots final : public Component {
public:
    Ref<GameObject> a, b;

private:
    void Update() override;
};

// Fills itself on start with `numberToCreate` copies of the template `prefab`, each image in a
// random colour.
class weaponUifiller final : public Component {
public:
    std::string prefab;
    int numberToCreate = 0;

private:
    void Start() override;
};

}  // namespace sk::menu
