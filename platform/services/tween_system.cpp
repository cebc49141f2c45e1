/*
 * Keeps tweens in a reusable list of slots, where id 0 marks a free one. Scale fills a slot with
 * the two end scales. From the next frame on, EndFrame adds the frame's time to it, turns that
 * into progress, eases it and writes the blended scale to the object.
 */
#include "platform/services/tween_system.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk {

float TweenSystem::Progress(const ScaleTweenDef& def, float elapsed) {
    const float t = elapsed - def.delay;
    if (t <= 0) return 0;
    // Also keeps the division below away from zero; a looping tween of no length stays at 1.
    if (def.seconds <= 0) return 1;
    const float runs = t / def.seconds;
    switch (def.loop) {
        case TweenLoop::None: return std::min(runs, 1.0f);
        case TweenLoop::Restart: return runs - std::floor(runs);
        case TweenLoop::PingPong: {
            // Two runs make one cycle: with seconds 2 and t 3, runs and phase are 1.5, so progress
            // is 0.5 on the way back.
            const float phase = std::fmod(runs, 2.0f);
            return phase <= 1 ? phase : 2 - phase;
        }
    }
    return 1;
}

TweenId TweenSystem::Scale(GameObject* obj, const ScaleTweenDef& def) {
    if (!obj) return 0;
    // Two tweens on one object would overwrite each other's scale every frame.
    CancelAll(obj);
    Transform& t = obj->transform();
    const Vec2 current = t.localScale();
    Slot fresh{.id = nextId_++, .object = obj, .def = def, .start = current, .end = def.target,
               .elapsed = 0, .startFrame = Time::frameCount()};
    // The counter can wrap, and 0 must stay reserved for free slots.
    if (nextId_ == 0) nextId_ = 1;
    if (def.from) {
        // The jump happens now, so the object already waits at this scale during the delay.
        fresh.start = def.target;
        fresh.end = def.rest.x == 0 && def.rest.y == 0 ? current : def.rest;
        t.SetLocalScale(fresh.start);
    }
    auto freeSlot = std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.id == 0; });
    if (freeSlot != slots_.end()) *freeSlot = fresh;
    else slots_.push_back(fresh);
    return fresh.id;
}

TweenSystem::Slot* TweenSystem::Find(TweenId id) {
    if (id == 0) return nullptr;
    for (Slot& s : slots_)
        if (s.id == id) return &s;
    return nullptr;
}

void TweenSystem::Cancel(TweenId id) {
    if (Slot* s = Find(id)) *s = Slot{};
}

void TweenSystem::CancelAll(const GameObject* obj) {
    for (Slot& s : slots_)
        if (s.id != 0 && s.object.get() == obj) s = Slot{};
}

bool TweenSystem::Running(TweenId id) const {
    return id != 0 && std::any_of(slots_.begin(), slots_.end(), [id](const Slot& s) { return s.id == id; });
}

size_t TweenSystem::runningCount() const {
    return static_cast<size_t>(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.id != 0; }));
}

void TweenSystem::EndFrame() {
    const long frame = Time::frameCount();
    for (Slot& s : slots_) {
        if (s.id == 0) continue;
        GameObject* obj = s.object.get();
        if (!obj) {
            s = Slot{};
            continue;
        }
        // This frame's delta covers time from before the tween began.
        if (s.startFrame == frame) continue;
        s.elapsed += s.def.gameTime ? Time::delta() : Time::unscaledDelta();
        const float p = Progress(s.def, s.elapsed);
        const float k = Evaluate(s.def.ease, p);
        obj->transform().SetLocalScale(s.start + (s.end - s.start) * k);
        // Freed only after the final scale has been written.
        if (s.def.loop == TweenLoop::None && p >= 1) s = Slot{};
    }
}

}  // namespace sk
