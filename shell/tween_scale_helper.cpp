#include "shell/tween_scale_helper.h"

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace sk::shell {

void TweenScaleHelper::OnEnable() {
    // Scaling from the end point runs back to the object's own size; after a disable that is
    // no longer the 0.1 it was left at, so the size of the first show is kept.
    if (!restKnown_) rest_ = transform().localScale(), restKnown_ = true;
    ScaleTweenDef def{.target = EndPoint, .from = toTransform == Direction::ScaleFrom, .rest = rest_,
                      .seconds = time, .delay = delay, .ease = EaseType, .loop = loopType};
    tween_ = Engine::Current().GetSystem<TweenSystem>().Scale(gameObject(), def);
}

void TweenScaleHelper::OnDisable() {
    if (auto* tweens = Engine::Current().FindSystem<TweenSystem>()) tweens->Cancel(tween_);
    tween_ = 0;
    transform().SetLocalScale({0.1f, 0.1f});
}

}  // namespace sk::shell
