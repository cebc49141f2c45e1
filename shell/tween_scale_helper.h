// Pops its object in when it shows: on enable its scale runs to `EndPoint` (or from `EndPoint`
// back to its own size) over `time` seconds; on disable it shrinks to 0.1, ready for next time.
#pragma once
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/services/tween_system.h"

namespace sk::shell {

class TweenScaleHelper final : public Component {
public:
    enum class Direction { ScaleTo, ScaleFrom };

    Ease EaseType = Ease::Linear;
    TweenLoop loopType = TweenLoop::None;
    Direction toTransform = Direction::ScaleTo;
    Vec2 EndPoint{1, 1};   // local scale (x, y)
    float time = 1;        // seconds of one run
    float delay = 0;       // seconds

private:
    void OnEnable() override;
    void OnDisable() override;
    TweenId tween_ = 0;
    bool restKnown_ = false;
    Vec2 rest_;            // with ScaleFrom: the size it had when it first showed
};

}  // namespace sk::shell
