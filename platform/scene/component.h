// Behaviour attached to a GameObject. Every hook is empty by default; hooks run only while the
// object is active in the hierarchy and the component is enabled (Awake runs once, on the first
// activation). Contact hooks receive what the physics step collected.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/scene/message.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"

namespace sk {

class GameObject;
class Transform;
struct Collision2D;
class Collider2D;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const { return *transform_; }
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The per-step and per-frame hooks. Their empty defaults tell the engine that this class has
    // nothing to do there, and its loops skip the component from then on: overrides need not
    // (and should not) call them.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    // The Stay defaults, like the frame hooks, tell the physics not to call this class again.
    virtual void OnCollisionStay2D(const Collision2D&);
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D*) {}
    virtual void OnTriggerStay2D(Collider2D*);
    virtual void OnTriggerExit2D(Collider2D*) {}

    // For the physics: whether the Stay hooks may still do something (false once a default ran).
    bool wantsCollisionStay() const { return stayHooks_ & 1; }
    bool wantsTriggerStay() const { return stayHooks_ & 2; }

    // The handlers this class answers to by name; null when it has none.
    virtual const MessageTable* messages() const { return nullptr; }

    // Delayed calls of a handler from `messages()`, in game time; they outlive disabling and
    // end with the component.
    void Invoke(const std::string& method, float seconds);
    void InvokeRepeating(const std::string& method, float firstSeconds, float everySeconds);
    void Invoke(std::function<void()> fn, float seconds);
    void CancelInvoke();
    void CancelInvoke(const std::string& method);
    bool IsInvoking(const std::string& method) const;

    // Routines run after Update; they stop when the object is deactivated or the component dies.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Runs the handler `method` of this component; false when it has none.
    bool Call(const std::string& method, const MessageArg& arg = {});

private:
    friend class GameObject;
    friend class Engine;
    void DropStayHook(uint8_t bit);
    // The flags the engine's hook loops read come first: they share the first bytes after the
    // base's, so deciding whether to call a component seldom touches a second cache line.
    uint8_t frameHooks_ = 7;       // FixedUpdate, Update, LateUpdate bits still worth calling
    uint8_t listed_ = 0;           // the engine hook lists this component is on
    uint8_t stayHooks_ = 3;        // OnCollisionStay2D, OnTriggerStay2D bits still worth calling
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // OnEnable ran without a matching OnDisable
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // its object's, kept here so that asking costs one load
    size_t slot_ = 0;              // index in the engine's component list
};

}  // namespace sk
