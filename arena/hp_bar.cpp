/*
 * Keeps the bar level and on its fighter: Start cuts it loose from the body but remembers the body
 * in parnt, and Update copies the position from there.
 */
#include "arena/hp_bar.h"

#include "arena/controll.h"
#include "platform/render/sprite_renderer.h"

namespace sk::arena {

void hpBar::Start() {
    if (hpbar) hpbar->transform().SetLocalScale({1, 1});
    // Read before the detach below clears it. The fighter root is found one level above this body.
    Transform* parent = transform().parent();
    parnt = parent ? parent->gameObject() : nullptr;
    transform().SetParent(nullptr, true);
    transform().SetRotation(0);
    if (!parnt) return;
    if (Transform* root = parnt->transform().parent(); root && hpbar)
        root->gameObject()->SendMessage("SetHpBar", hpbar.get());
    // Computer fighters carry a Controll marked as a bot (BOT marks it too).
    auto* control = parnt->GetComponent<Controll>();
    // The bot flag must already be set when this runs, as it is not checked again.
    if (!control || !control->bot || !hpbar) return;
    for (Transform* child : hpbar->transform().children())
        if (child->gameObject()->name == kScaleMarkName)
            if (auto* sprite = child->gameObject()->GetComponent<SpriteRenderer>()) sprite->color = Color::Red();
}

void hpBar::Update() {
    if (!parnt) {
        gameObject()->SetActive(false);
        return;
    }
    transform().SetPosition(parnt->transform().position());
}

}  // namespace sk::arena
