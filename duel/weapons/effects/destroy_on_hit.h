// Any contact switches the object off a tenth of a second later (projectiles).
#pragma once
#include "platform/scene/component.h"

namespace sk::duel {

class DestroyOnHit final : public Component {
public:
    static constexpr float kDelay = 0.1f;

    void OnCollisionEnter2D(const Collision2D&) override { Later(); }
    void OnTriggerEnter2D(Collider2D*) override { Later(); }

private:
    void Later();
};

}  // namespace sk::duel
