// A growing blast: its scale climbs by one every physics step from where it was shown, pushing
// whatever it grows into, until it first reaches a fighter: then its collider goes off and
// the growth pauses for 199 steps (one push per blast).
#pragma once
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class Collider2D;
}

namespace sk::duel {

class explosion final : public Component {
public:
    static constexpr int kPause = 200;

    Ref<Collider2D> collision;
    bool STOP = false;
    int timeToReset = 1;
    int timeToActivate = 0;
    float taille = 1;           // current scale
    float startTaille = 1;      // the scale each showing starts from

    void OnCollisionEnter2D(const Collision2D& c) override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    void OnEnable() override;
    void FixedUpdate() override;
    void Reached();
};

// Shows `KnockBack` (the blast's ring) whenever its object is switched on.
class explsionActiveKnockBack final : public Component {
public:
    Ref<GameObject> KnockBack;

private:
    void OnEnable() override;
};

}  // namespace sk::duel
