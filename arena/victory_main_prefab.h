// The end screen's reveal (victory and defeat alike): title after 1 s, the amounts' backdrop
// fading in from 4.1 s, the amounts 0.85 s later.
#pragma once
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace sk::arena {

class victoryMainPrefab final : public Component {
public:
    Ref<GameObject> resurces;          // carries the screen's GetResources ("GetResourcesPlayMode")
    Ref<GameObject> resurcesBg;        // the amounts' backdrop (SpriteRenderer)
    Ref<GameObject> resurcesContain;   // the group of amount texts
    Ref<GameObject> textVictory;       // the title
    bool defeat = false;               // this is the defeat screen
    float timer = 0, timer2 = 0;       // seconds since start; backdrop fade (its alpha)
    int step = 0;                      // 0 hidden, 1 title, 2 backdrop, 3 amounts

private:
    void Start() override;
    void Update() override;
    Routine Settle();
};

}  // namespace sk::arena
