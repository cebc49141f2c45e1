// Timed routines: a member function returning `Routine` that waits with co_await, e.g.
//   Routine Splash() { co_await WaitSeconds(3.5f); LoadScene(1); }
// started with StartRoutine(Splash()). Game-time waits stand still while the time scale is 0.
#pragma once
#include <coroutine>
#include <exception>
#include <utility>

namespace sk {

enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, FixedStep };

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0;   // clock value at which a timed wait ends
        float seconds = 0;  // requested length, turned into `until` by the scheduler
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept { if (this != &o) { Reset(); h_ = std::exchange(o.h_, {}); } return *this; }
    ~Routine() { Reset(); }

    bool done() const { return !h_ || h_.done(); }
    Handle handle() const { return h_; }
    Handle Release() { return std::exchange(h_, {}); }

private:
    void Reset() { if (h_) h_.destroy(); h_ = {}; }
    Handle h_;
};

namespace detail {
struct WaitAwaiter {
    WaitKind kind;
    float seconds;
    bool await_ready() const noexcept { return false; }  // even a zero wait yields once
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = kind; h.promise().seconds = seconds; h.promise().until = -1; }
    void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::WaitAwaiter WaitSeconds(float s) { return {WaitKind::GameSeconds, s}; }          // scaled time
inline detail::WaitAwaiter WaitRealSeconds(float s) { return {WaitKind::RealSeconds, s}; }      // unscaled time
inline detail::WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0}; }
inline detail::WaitAwaiter NextFixedStep() { return {WaitKind::FixedStep, 0}; }

// Identifies a started routine so that it can be stopped.
struct RoutineId {
    unsigned long value = 0;
    explicit operator bool() const { return value != 0; }
};

}  // namespace sk
