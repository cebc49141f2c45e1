// Foot lift: while a foot touches the ground it lifts the body for up to 100 physics steps, so
// the figure stands on its feet rather than folding over them.
#pragma once
#include <string>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class Rigidbody2D;
}

namespace sk::duel {

class PlayerDirection;

class Pied final : public Component {
public:
    static constexpr int kLiftSteps = 100;     // steps of lift after the last new ground contact
    static constexpr float kGroundLift = 5.5f;  // units per second, before puissanceJump
    static constexpr float kBounceLift = 25;

    Ref<Rigidbody2D> rg;                // the body lifted
    Vec2 jump;                          // lift velocity; y is set on ground contact
    float puissanceJump = 0;            // lift bonus, units per second
    bool haut = false;                  // lifting
    int TimeControll = 0;               // steps since the last ground contact
    Ref<PlayerDirection> DirectionJoueur;

    // The contact rules, by the other object's tag.
    void Touch(const std::string& tag);
    void Leave(const std::string& tag);

private:
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Collision2D& c) override;
    void OnCollisionExit2D(const Collision2D& c) override;
};

}  // namespace sk::duel
