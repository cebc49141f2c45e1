/*
 * Start remembers the full scale and shrinks the number to 0.8 of it; Update then handles one
 * phase per frame, with step telling growth from settling.
 */
#include "arena/dmg_text_effect.h"

#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::arena {

void dmgTextEffect::Start() {
    start_x = transform().localScale().x;
    transform().SetLocalScale(transform().localScale() * 0.8f);
    speed = 1.5f;
}

void dmgTextEffect::Update() {
    float x = transform().localScale().x;
    float dt = Time::delta();
    if (step == 0) {
        x += dt * speed;
        if (x > 1.1f * start_x) {
            x = 1.1f * start_x;
            step = 1;
        }
        transform().SetLocalScale({x, x});
        return;
    }
    x -= dt * speed;
    if (x >= start_x) {
        transform().SetLocalScale({x, x});
        return;
    }
    // Held at start_x, the next frame's x drops below it again, so the fade carries on; alpha goes
    // from 1 to 0.1 in about 0.9 seconds.
    transform().SetLocalScale({start_x, start_x});
    timer2 -= dt;
    if (auto* text = gameObject()->GetComponent<TextMesh>()) text->color.a = timer2;
    if (timer2 < 0.1f) Object::Destroy(gameObject());
}

}  // namespace sk::arena
