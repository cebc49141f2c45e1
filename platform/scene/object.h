// Base of everything that lives in a scene (objects and components), and the weak reference
// `Ref<T>` that reads as null once its target has been destroyed.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace sk {

class Object;

namespace detail {
// Shared between an object and every Ref to it; the object clears `target` when it dies. Handles
// are counted by their holders and go back to a free list when the last one lets go, so making
// and dropping objects after warm-up costs no heap allocation for them.
struct Handle {
    Object* target = nullptr;
    uint32_t holders = 0;
    Handle* nextFree = nullptr;
};

// One holder's share of a handle (the object's own or a Ref's). The game runs on one thread.
class HandleShare {
public:
    HandleShare() = default;
    explicit HandleShare(Object* target);  // a fresh handle pointing at `target`
    HandleShare(const HandleShare& o) : h_(o.h_) { if (h_) ++h_->holders; }
    HandleShare(HandleShare&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    HandleShare& operator=(const HandleShare& o) {
        if (o.h_) ++o.h_->holders;
        reset();
        h_ = o.h_;
        return *this;
    }
    HandleShare& operator=(HandleShare&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = o.h_;
            o.h_ = nullptr;
        }
        return *this;
    }
    ~HandleShare() { reset(); }
    void reset() {
        if (h_ && --h_->holders == 0) Free(h_);
        h_ = nullptr;
    }
    Handle* get() const { return h_; }
    Handle* operator->() const { return h_; }
    explicit operator bool() const { return h_ != nullptr; }

private:
    static void Free(Handle* h);
    Handle* h_ = nullptr;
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

    // Objects and components live in recycled memory (recycled_blocks.h): a scene built after
    // another, a new round's map, takes the memory the last one left.
    static void* operator new(size_t bytes);
    static void operator delete(void* memory);

private:
    template <typename T> friend class Ref;
    friend class Engine;
    detail::HandleShare handle_;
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
    detail::HandleShare handle_;
};

}  // namespace sk
