// A scene object: name, tag, layer, active flag, a Transform and its components. Objects are
// owned by the Engine; hold them through Ref<GameObject> beyond the current frame.
#pragma once
#include <functional>
#include <iosfwd>
#include <memory>
#include <new>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/recycled_blocks.h"
#include "platform/scene/component.h"
#include "platform/scene/message.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace sk {

class Engine;
class GameObject;

namespace detail {
// One address per component type, for the lookup cache of GameObject::GetComponent.
template <typename T> const void* TypeKey() {
    static const char key = 0;
    return &key;
}
}  // namespace detail

// An object's tag. It reads and compares as a string; assigning it keeps the engine's index of
// tagged objects, which FindWithTag and FindGameObjectsWithTag read, up to date.
class ObjectTag {
public:
    static constexpr const char* kUntagged = "Untagged";
    ObjectTag& operator=(const std::string& t);
    ObjectTag& operator=(const char* t) { return *this = std::string(t); }
    operator const std::string&() const { return value_; }
    const std::string& str() const { return value_; }
    bool operator==(const std::string& t) const { return value_ == t; }
    bool operator==(const char* t) const { return value_ == t; }
    friend std::ostream& operator<<(std::ostream& out, const ObjectTag& t);

private:
    friend class Engine;
    friend class GameObject;
    explicit ObjectTag(GameObject* owner) : owner_(owner) {}
    GameObject* owner_;
    std::string value_ = kUntagged;
};

class GameObject final : public Object {
public:
    // Creates an object in the running scene, optionally under `parent`.
    static GameObject* Create(const std::string& name, Transform* parent = nullptr);

    std::string name;
    ObjectTag tag{this};

    int layer() const { return layer_; }
    void SetLayer(int layer);                   // 0..31; out of range is clamped
    static uint64_t layerChanges();             // grows whenever any object's layer changes
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Ref<GameObject> ref() { return Ref<GameObject>(this); }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool CompareTag(const std::string& t) const { return tag == t; }
    bool CompareTag(const char* t) const { return tag == t; }  // no string made for a literal

    // Adds a component; its Awake and OnEnable run now if the object is active (or when the
    // scene or template being built is complete).
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        // Built in the memory of a destroyed component of the same type, if this object kept one.
        void* spare = spareCount_ == 0 ? nullptr : TakeSpare(typeid(T));
        T* raw = spare ? ::new (spare) T(std::forward<Args>(args)...) : new T(std::forward<Args>(args)...);
        Attach(std::unique_ptr<Component>(raw));
        return raw;
    }
    // The first live component of type T (or derived from it). Answers are remembered until the
    // component list changes, so asking every frame costs a short scan, not a cast per component.
    template <typename T> T* GetComponent() const {
        const void* key = detail::TypeKey<T>();
        for (size_t i = 0; i < lookupCount_; ++i) {
            const Lookup& l = lookups_[i];
            if (l.key != key) continue;
            if (!l.component || !l.component->destroyPending()) return static_cast<T*>(l.found);
            break;  // it is going away: look again
        }
        T* found = nullptr;
        Component* owner = nullptr;
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending()) {
                found = t;
                owner = c.get();
                break;
            }
        }
        Remember(key, found, owner);
        return found;
    }
    template <typename T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        ForEachComponent<T>([&](T* t) { out.push_back(t); });
        return out;
    }
    // Calls `fn(T*)` on each such component of this object, as GetComponents lists them, without
    // building a list. `fn` must not add or remove components.
    template <typename T, typename F> void ForEachComponent(F&& fn) const {
        for (auto& c : components_) if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending()) fn(t);
    }
    // Searches this object, then its descendants depth first.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](const GameObject& g) { return !(found = g.GetComponent<T>()); });
        return found;
    }
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachComponentInChildren<T>(includeInactive, [&](T* t) { out.push_back(t); });
        return out;
    }
    // Calls `fn(T*)` on each such component of this object and its descendants, in the order
    // GetComponentsInChildren lists them, without building a list. `fn` must not add or remove
    // components or objects.
    template <typename T, typename F> void ForEachComponentInChildren(bool includeInactive, F&& fn) const {
        VisitTree(includeInactive, [&fn](const GameObject& g) {
            for (auto& c : g.components_)
                if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending()) fn(t);
            return true;
        });
    }
    // Searches this object, then its ancestors.
    template <typename T> T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    using ComponentList = std::vector<std::unique_ptr<Component>, RecycledAllocator<std::unique_ptr<Component>, recycled::Shelf::Objects>>;
    const ComponentList& components() const { return components_; }
    // The Stay-hook bits (Component::wantsCollisionStay, wantsTriggerStay) of any of its
    // components, enabled or not: when neither side of a contact has one, its Stay is not sent.
    uint8_t stayHooks() const;

    // Runs handler `method` on every component of this object that has it, enabled or not.
    // Returns how many ran; none is not an error.
    int SendMessage(const std::string& method, const MessageArg& arg = {});
    // Same, on this object and all its descendants.
    int BroadcastMessage(const std::string& method, const MessageArg& arg = {});

    // Lookups in the running scene. Find and FindWithTag see active objects only.
    static GameObject* Find(const std::string& name);
    static GameObject* FindIncludingInactive(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
    // The same into `out` (cleared first), which keeps its capacity from call to call.
    static void FindGameObjectsWithTag(const std::string& tag, std::vector<GameObject*>& out);

    // The template this object was built from ("" for plain objects); see prefab.h.
    const std::string& prefab() const { return prefab_; }
    void SetPrefab(const std::string& name) { prefab_ = name; }

    ~GameObject() override;

private:
    friend class Component;
    friend class Engine;
    friend class ObjectTag;
    GameObject() : transform_(this) {}
    void Attach(std::unique_ptr<Component> c);
    struct Lookup {
        const void* key;
        void* found;           // the T* answer, or null
        Component* component;  // the same object as a Component, or null
    };
    void Remember(const void* key, void* found, Component* component) const;
    // Memory of a destroyed component of exactly `type` (see Engine::Retire), or null.
    void* TakeSpare(const std::type_info& type);
    // Keeps the memory of a destroyed component of `type`; frees it when all slots are taken.
    void KeepSpare(const std::type_info& type, void* memory);
    struct SpareComponent {
        const std::type_info* type;
        void* memory;  // as `new` gave it for that type; the component in it was destroyed
    };
    void ComponentsChanged() {
        lookupCount_ = 0;
        stayHooksKnown_ = false;
    }
    // Calls `visit` on this object and its descendants until it returns false.
    void VisitTree(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;

    Transform transform_;
    ComponentList components_;
    // GetComponent's answers for the current component list; held in the object, so asking
    // never allocates. When all are taken the oldest answer makes room.
    static constexpr size_t kLookups = 6;
    mutable Lookup lookups_[kLookups] = {};
    mutable size_t lookupCount_ = 0, lookupNext_ = 0;
    mutable uint8_t stayHooks_ = 0;        // stayHooks(), while stayHooksKnown_
    mutable bool stayHooksKnown_ = false;
    std::string prefab_;
    // Memory of its destroyed components (Engine::Retire), in the object so keeping costs nothing.
    static constexpr size_t kSpares = 4;
    SpareComponent spare_[kSpares] = {};
    size_t spareCount_ = 0;
    Engine* engine_ = nullptr;  // the engine that owns it
    size_t slot_ = 0;  // index in the engine's object list
    int layer_ = 0;
    bool active_ = true;
    bool persistent_ = false;
};

}  // namespace sk
