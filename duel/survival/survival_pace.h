// What keeps a survival run coming: enemies that went down are brought back, one at a time,
// through their appearance points a little way ahead of or behind the human. The wait between
// two arrivals shortens and the number of enemies about at once grows as the run goes on.
#pragma once
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk::duel {

class SurvivalPace final : public Component {
public:
    std::vector<Ref<GameObject>> walkers, flyers;   // enemy roots
    std::vector<Ref<GameObject>> walkerPoints, flyerPoints;   // their appearance points, same order
    float elapsed = 0;                 // game seconds of the run
    float untilNext = 2;               // seconds to the next arrival

    // Seconds between two arrivals and enemies about at once, `seconds` into the run.
    static float Interval(float seconds);
    static int Crowd(float seconds);

private:
    void Start() override;
    void FixedUpdate() override;
    bool Bring(std::vector<Ref<GameObject>>& enemies, std::vector<Ref<GameObject>>& points, float height);
    int About() const;
    bool nextFlyer_ = false;
};

}  // namespace sk::duel
