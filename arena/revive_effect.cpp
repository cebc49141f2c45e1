/*
 * The glow is placed in LateUpdate, after the frame's Update calls, so it does not trail a body
 * moved there.
 */
#include "arena/revive_effect.h"

namespace sk::arena {

const MessageTable* ReviveEffect::messages() const {
    static const MessageTable table{{"DoScript", &ReviveEffect::DoScript}};
    return &table;
}

void ReviveEffect::DoScript(GameObject* body) {
    target = body;
    Object::Destroy(gameObject(), kLifetime);
}

void ReviveEffect::LateUpdate() {
    if (target) transform().SetPosition(target->transform().position());
}

}  // namespace sk::arena
