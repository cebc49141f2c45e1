/*
 * Runs a button's press animation as a temporary component that measures from the button's own
 * scale and destroys itself at the end, so its presence marks a press in progress.
 */
#include "arena/button_click_effect.h"

#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::arena {

void ButtonClickEffect::Press(GameObject* button) {
    if (button && !button->GetComponent<ButtonClickEffect>()) button->AddComponent<ButtonClickEffect>();
}

void ButtonClickEffect::Start() {
    // Read before the shrink, since Update's targets are multiples of it: from 1, the scale goes
    // 0.8, 1.1, 1.
    startScale = transform().localScale().x;
    transform().SetLocalScale(transform().localScale() * 0.8f);
}

void ButtonClickEffect::Update() {
    Transform& t = transform();
    float x = t.localScale().x;
    if (!shrinking) {
        x += speed * Time::delta();
        if (x > 1.1f * startScale) {
            x = 1.1f * startScale;
            shrinking = true;
        }
        t.SetLocalScale({x, x});
        return;
    }
    x -= speed * Time::delta();
    if (x < startScale) {
        t.SetLocalScale({startScale, startScale});
        Object::Destroy(this);
        return;
    }
    t.SetLocalScale({x, x});
}

}  // namespace sk::arena
