// The length of the running duel round, and its time limit: a round in which nobody has
// fallen out after `limitSeconds` ends as a draw ("Time up!"), so duels of two cautious
// fighters (or two computer opponents) still move on.
#pragma once
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk::duel {

class endgame;

class RoundClock final : public Component {
public:
    static constexpr const char* kObjectName = "RoundClock";
    float limitSeconds = 90;
    float elapsed = 0;        // game seconds since the arena loaded

    // The running round's clock, 0 when no arena is loaded.
    static float Seconds();

private:
    void FixedUpdate() override;
    Ref<endgame> zone_;       // the zone that ends the round
};

}  // namespace sk::duel
