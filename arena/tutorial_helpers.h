// Small pieces the tutorial scenes are made of: a dialog panel a tap closes, a trigger zone the
// hero walks into, an area check, and the fade to black that ends the first tutorial.
#pragma once
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk::arena {

// A hint panel. A tap more than 0.5 s (real time) after it shows resumes time, shows
// `nextObject` and hides the panel; with `finishStage` the battle is won there and then.
class dialogTexts final : public Component {
public:
    Ref<GameObject> nextObject;
    bool falseActive = false;   // starts hidden
    bool alwaysOn = false;      // taps do nothing
    bool finishStage = false;
    float timer = -0.1f;        // unscaled seconds shown; starts below 0 so that the first tap waits 0.6 s

private:
    void Start() override;
    void Update() override;
};

// A zone that shows `nextObject` and goes away when the hero walks in; it can ride along with
// `positionObject`.
class triggerAction final : public Component {
public:
    Ref<GameObject> nextObject;
    bool falseActive = false;
    Ref<GameObject> positionObject;

private:
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;
};

// Once every object of `items` is at x <= posX: shows `nextObject`, removes `destObject` and itself.
class tutorialOne final : public Component {
public:
    Ref<GameObject> nextObject, destObject;
    std::vector<Ref<GameObject>> items;
    float posX = 0;

private:
    void Update() override;
};

// Fades its sprite to black from 3 s after start and loads scene "1" a second later.
class firstBattleOff final : public Component {
public:
    float timer = -3;

private:
    void Update() override;
};

}  // namespace sk::arena
