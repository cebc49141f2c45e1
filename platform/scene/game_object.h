// A scene object: name, tag, layer, active flag, a Transform and its components. Objects are
// owned by the Engine; hold them through Ref<GameObject> beyond the current frame.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/message.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace sk {

class GameObject final : public Object {
public:
    // Creates an object in the running scene, optionally under `parent`.
    static GameObject* Create(const std::string& name, Transform* parent = nullptr);

    std::string name;
    std::string tag = "Untagged";

    int layer() const { return layer_; }
    void SetLayer(int layer);                   // 0..31; out of range is clamped
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Ref<GameObject> ref() { return Ref<GameObject>(this); }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool CompareTag(const std::string& t) const { return tag == t; }

    // Adds a component; its Awake and OnEnable run now if the object is active (or when the
    // scene or template being built is complete).
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    template <typename T> T* GetComponent() const {
        for (auto& c : components_) if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending()) return t;
        return nullptr;
    }
    template <typename T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_) if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending()) out.push_back(t);
        return out;
    }
    // Searches this object, then its descendants depth first.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](const GameObject& g) { return !(found = g.GetComponent<T>()); });
        return found;
    }
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitTree(includeInactive, [&](const GameObject& g) {
            for (T* t : g.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    // Searches this object, then its ancestors.
    template <typename T> T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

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

    // The template this object was built from ("" for plain objects); see prefab.h.
    const std::string& prefab() const { return prefab_; }
    void SetPrefab(const std::string& name) { prefab_ = name; }

    ~GameObject() override;

private:
    friend class Engine;
    GameObject() : transform_(this) {}
    void Attach(std::unique_ptr<Component> c);
    // Calls `visit` on this object and its descendants until it returns false.
    void VisitTree(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;

    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string prefab_;
    size_t slot_ = 0;  // index in the engine's object list
    int layer_ = 0;
    bool active_ = true;
    bool persistent_ = false;
};

}  // namespace sk
