/*
 * Gives a component its side of the engine's bookkeeping: default hooks clear the flags that get
 * them called, and enabling is handed to the engine, which runs the matching hooks. Delayed calls
 * and routines are appended to the engine's own lists with a Ref to this component, so entries
 * whose owner has died are dropped. Stopping or cancelling only marks entries; the engine's passes
 * remove them later.
 */
#include "platform/scene/component.h"

#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace sk {

Component::~Component() = default;

void Component::FixedUpdate() { frameHooks_ &= static_cast<uint8_t>(~Engine::kFixedHook); }
void Component::Update() { frameHooks_ &= static_cast<uint8_t>(~Engine::kUpdateHook); }
void Component::LateUpdate() { frameHooks_ &= static_cast<uint8_t>(~Engine::kLateHook); }
void Component::OnCollisionStay2D(const Collision2D&) { DropStayHook(1); }
void Component::OnTriggerStay2D(Collider2D*) { DropStayHook(2); }

// Clears one bit for good: 3 with bit 1 dropped leaves 2, so only trigger stays are still wanted.
void Component::DropStayHook(uint8_t bit) {
    stayHooks_ &= static_cast<uint8_t>(~bit);
    if (gameObject_) gameObject_->stayHooksKnown_ = false;  // its object's summary may shrink
}

const std::string& Component::name() const { return gameObject_->name; }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (Engine* e = Engine::CurrentOrNull()) e->UpdateEnableState(this);
}

// Already true inside OnEnable and already false inside OnDisable, as the engine sets the flag
// before calling either.
bool Component::isActiveAndEnabled() const { return enableNotified_; }

bool Component::Call(const std::string& method, const MessageArg& arg) {
    const MessageTable* table = messages();
    const MessageTable::Handler* h = table ? table->Find(method) : nullptr;
    if (!h) return false;
    // Still returns true, since the handler exists; false is kept for an unknown name.
    if (!(*h)(this, arg)) log::Warn("message \"", method, "\" to \"", name(), "\" has an argument of the wrong kind; ignored");
    return true;
}

void Component::Invoke(const std::string& method, float seconds) {
    Engine& e = Engine::Current();
    // The -1 marks a single call: RunTimers repeats whatever has an interval of 0 or more.
    e.timers_.push_back({Ref<Component>(this), method, nullptr, e.gameTime() + seconds, -1, false});
}

void Component::InvokeRepeating(const std::string& method, float firstSeconds, float everySeconds) {
    Engine& e = Engine::Current();
    // A negative interval becomes 0, which repeats once per frame instead of passing for a single
    // call.
    e.timers_.push_back({Ref<Component>(this), method, nullptr, e.gameTime() + firstSeconds,
                         everySeconds < 0 ? 0 : everySeconds, false});
}

void Component::Invoke(std::function<void()> fn, float seconds) {
    Engine& e = Engine::Current();
    e.timers_.push_back({Ref<Component>(this), {}, std::move(fn), e.gameTime() + seconds, -1, false});
}

void Component::CancelInvoke() {
    // Marked, not erased, because a timer's callback may call this while RunTimers walks the list
    // by index.
    for (auto& t : Engine::Current().timers_) if (t.owner.get() == this) t.cancelled = true;
}

void Component::CancelInvoke(const std::string& method) {
    for (auto& t : Engine::Current().timers_) if (t.owner.get() == this && t.method == method) t.cancelled = true;
}

bool Component::IsInvoking(const std::string& method) const {
    for (auto& t : Engine::Current().timers_)
        if (t.owner.get() == this && !t.cancelled && t.method == method) return true;
    return false;
}

RoutineId Component::StartRoutine(Routine routine) {
    Engine& e = Engine::Current();
    if (routine.done()) return {};
    if (!gameObject_->activeInHierarchy()) {
        log::Warn("routine not started: \"", name(), "\" is inactive");
        return {};
    }
    unsigned long id = e.nextRoutineId_++;
    e.routines_.push_back({Ref<Component>(this), routine.Release(), id});
    // May already finish the routine, so the returned id can name one that is over.
    e.Resume(e.routines_.size() - 1);  // runs up to its first wait, as a call would
    return {id};
}

void Component::StopRoutine(RoutineId id) {
    // A routine may stop itself here; its frame is freed only once it is no longer running.
    for (auto& r : Engine::Current().routines_) if (r.id == id.value) r.stopped = true;
}

void Component::StopAllRoutines() {
    if (Engine* e = Engine::CurrentOrNull()) e->StopRoutinesOf(this);
}

}  // namespace sk
