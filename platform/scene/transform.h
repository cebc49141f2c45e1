// Position (units), rotation about z (degrees, counter-clockwise) and scale of an object,
// relative to its parent; world values are derived. A negative scale mirrors the children.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/recycled_blocks.h"
#include "platform/core/math.h"

namespace sk {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) { Touch(); }
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner_; }

    Vec2 localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; }
    Vec2 localScale() const { return localScale_; }
    void SetLocalPosition(Vec2 p);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 s);

    Vec2 position() const { return World().position; }   // world
    float rotation() const { return World().rotation; }   // world degrees
    Vec2 lossyScale() const { return World().scale; }     // world scale
    void SetPosition(Vec2 p);
    void SetRotation(float degrees);
    void SetPositionAndRotation(Vec2 p, float degrees);  // both at once, as the two setters would
    void Translate(Vec2 worldDelta) { SetPosition(position() + worldDelta); }

    Vec2 right() const;             // world +x axis of this object
    Vec2 up() const;                // world +y axis
    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;
    Vec2 TransformDirection(Vec2 local) const;   // rotation only

    Transform* parent() const { return parent_; }
    Transform* root();
    // Re-parents; with `worldPositionStays` the world pose is kept, otherwise the local one.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;     // null when out of range
    using Children = std::vector<Transform*, RecycledAllocator<Transform*, recycled::Shelf::Objects>>;  // recycled with their objects
    const Children& children() const { return children_; }
    // A direct child by name, or a path "a/b/c" through children; null when missing.
    Transform* Find(const std::string& path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const Transform* other) const;  // true for itself too

    // Grows whenever this transform or an ancestor changes; an unchanged stamp means an unchanged
    // world pose, so systems can skip recomputing it.
    uint64_t stamp() const {
        if (!stale_) return world_.stamp;
        return localStamp_ == lastStamp_ ? localStamp_ : ChainStamp();  // none can be later than the latest
    }
    // Grows only when the scale or the parent of this transform or of an ancestor changes: moves
    // and turns leave it, so a shape that depends on the world scale alone can skip them.
    uint64_t scaleStamp() const;
    // The latest scale stamp handed out to any transform: while it stands still, no scale stamp
    // anywhere has moved.
    static uint64_t lastScaleStamp();

private:
    friend class GameObject;
    friend class Engine;
    // The world pose, derived from the parent's and kept until the stamp moves on.
    struct WorldPose {
        uint64_t stamp = 0;         // 0: never derived
        Vec2 position, scale;
        float rotation = 0;
        Rotation2 turn;             // by `rotation`
        Rotation2 inverse;          // by -`rotation`, made on first need
        bool hasInverse = false;
    };
    // A cached pose is current until this transform or an ancestor changes, which marks it
    // and its descendants stale: a current pose (and stamp) is read without a walk up the chain.
    const WorldPose& World() const { return stale_ ? Derive() : world_; }
    const WorldPose& Derive() const;  // World() of a stale pose
    uint64_t ChainStamp() const;      // stamp() by a walk up the chain
    Vec2 ToLocal(const WorldPose& w, Vec2 world) const;  // InverseTransformPoint by pose `w` (this one's)
    void Touch();                   // pose, scale or parent changed
    void Moved() {                  // only the local position or rotation changed
        localStamp_ = ++lastStamp_;
        if (!stale_) MarkStale();
    }
    void MarkStale() const;         // this and its descendants whose poses are current
    static inline uint64_t lastStamp_ = 0;  // one counter for every transform, so stamps along a chain compare
    GameObject* owner_;
    Transform* parent_ = nullptr;
    Children children_;
    Vec2 localPosition_{};
    float localRotation_ = 0;
    Vec2 localScale_{1, 1};
    uint64_t localStamp_ = 0;
    uint64_t localScaleStamp_ = 0;
    mutable WorldPose world_;
    mutable bool stale_ = true;     // world_ is out of date; a current pose has current ancestors
};

}  // namespace sk
