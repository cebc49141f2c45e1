// Base of everything that lives in a scene (objects and components), and the weak reference
// `Ref<T>` that reads as null once its target has been destroyed.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace sk {

class Object;

namespace detail {
// Shared between an object and every Ref to it; the object clears `target` when it dies.
struct Handle {
    Object* target = nullptr;
};
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t id() const { return id_; }            // unique for the process, in creation order
    bool destroyPending() const { return destroyPending_; }

    // Deferred destruction: at the end of the current step, or after `delaySeconds` of game time.
    static void Destroy(Object* target, float delaySeconds = 0);

private:
    template <typename T> friend class Ref;
    friend class Engine;
    std::shared_ptr<detail::Handle> handle_;
    uint64_t id_;
    bool destroyPending_ = false;
};

// A weak reference. Copy freely; `get()` is null once the target is destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { if (target) handle_ = static_cast<const Object*>(target)->handle_; }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return handle_ && handle_->target ? static_cast<T*>(handle_->target) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { handle_.reset(); }

private:
    std::shared_ptr<detail::Handle> handle_;
};

}  // namespace sk
