// Scale tweens: an object's local scale runs to (or from) a target over a time, with an ease, a
// delay and a loop. The engine steps every running tween once a frame, after LateUpdate, on real
// (unscaled) seconds unless a tween asks for game seconds: most tweens animate pop-ups, which
// show while the game stands still. Starting a tween reserves its slot; running ones allocate
// nothing. A tween whose object is gone ends by itself.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/object.h"
#include "platform/scene/system.h"
#include "platform/services/ease.h"

namespace sk {

class GameObject;

enum class TweenLoop {
    None,      // once, then the tween ends on its target
    Restart,   // start over from the beginning, for ever
    PingPong,  // there and back, for ever
};

struct ScaleTweenDef {
    Vec2 target{1, 1};        // local scale
    bool from = false;        // jump to `target` and run back to `rest` instead
    Vec2 rest{0, 0};          // with `from`: the scale to end on; (0, 0) means the current one
    float seconds = 1;        // one run, there (or back)
    float delay = 0;          // seconds before the first run; the object waits at its start scale
    Ease ease = Ease::Linear;
    TweenLoop loop = TweenLoop::None;
    bool gameTime = false;    // count scaled game seconds (stops while the time scale is 0)
};

using TweenId = uint32_t;     // 0 is no tween

class TweenSystem final : public System {
public:
    // Starts a tween of `obj`'s local scale; a tween already running on `obj` stops first.
    TweenId Scale(GameObject* obj, const ScaleTweenDef& def);
    void Cancel(TweenId id);            // the object keeps the scale it has reached
    void CancelAll(const GameObject* obj);
    bool Running(TweenId id) const;
    size_t runningCount() const;

    // Where a tween is at `elapsed` seconds after its start, delay included: 0 is its start
    // value, 1 its target (before the ease).
    static float Progress(const ScaleTweenDef& def, float elapsed);

private:
    struct Slot {
        TweenId id = 0;               // 0: free
        Ref<GameObject> object;
        ScaleTweenDef def;
        Vec2 start, end;
        float elapsed = 0;
        long startFrame = 0;          // the frame it began in is not counted
    };
    void EndFrame() override;
    Slot* Find(TweenId id);

    std::vector<Slot> slots_;
    TweenId nextId_ = 1;
};

}  // namespace sk
