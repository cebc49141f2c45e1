// A round bullet: a contact starts a short count (5 steps, 4 against a weapon, 2 when it bursts
// at once); when the count steps from 2 to 1 the ball switches itself off and, unless it is a
// violet ball or the effect is already showing, shows its impact effect where it is.
#pragma once
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk::duel {

class ball final : public Component {
public:
    Ref<GameObject> shootExplosion;   // impact effect
    int TimeDestroy = 0;
    bool IsViolet = false;
    bool InstantDestroy = false;

    void OnCollisionEnter2D(const Collision2D& c) override;

private:
    void OnEnable() override { TimeDestroy = 0; }
    void FixedUpdate() override;
};

}  // namespace sk::duel
