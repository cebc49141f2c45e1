// The press effect of a tapped button: it shrinks to 0.8, swells to 1.1 of its scale and
// settles back, then removes itself.
#pragma once
#include "platform/scene/component.h"

namespace sk::arena {

class ButtonClickEffect final : public Component {
public:
    float startScale = 1;   // the button's local x scale before the press
    float speed = 1.5f;     // scale units per second
    bool shrinking = false;

    // Gives `button` the effect unless it already has one.
    static void Press(GameObject* button);

private:
    void Start() override;
    void Update() override;
};

}  // namespace sk::arena
