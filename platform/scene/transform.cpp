/*
 * Keeps each transform's local pose and a cached world pose that is worked out from the parent
 * chain. Changes to local values mark the cache stale down the tree, and Derive later rebuilds it
 * from the parent's pose. World-space setters go the other way, converting their input into the
 * parent's space and storing only local values. Stamps record when a pose last changed, so that
 * others can notice a change by comparing numbers. SetParent ties these together, since it changes
 * the chain itself.
 */
#include "platform/scene/transform.h"

#include <algorithm>
#include <cstring>

#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace sk {
namespace {
// True when exactly one axis is negative. Two negative axes amount to a half turn, which leaves
// the turning direction alone.
bool Mirrors(Vec2 s) { return s.x * s.y < 0; }
// An axis scaled to nearly zero cannot be undone; it gives 0 instead of infinity or NaN.
float SafeDiv(float a, float b) { return std::fabs(b) < 1e-8f ? 0.0f : a / b; }
// Compares bits, not values: 0 and -0 count as different, while a NaN equals an identical NaN.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }
}  // namespace

namespace {
uint64_t g_lastScaleStamp = 0;
}

// Stamps the scale along with the pose, as needed for a new scale or a new parent. A transform
// that is already stale has stale descendants, so the walk down is skipped.
void Transform::Touch() {
    localStamp_ = localScaleStamp_ = g_lastScaleStamp = ++lastStamp_;
    if (!stale_) MarkStale();
}

uint64_t Transform::lastScaleStamp() { return g_lastScaleStamp; }

void Transform::MarkStale() const {
    stale_ = true;
    // A stale child's descendants are stale already.
    for (const Transform* c : children_)
        if (!c->stale_) c->MarkStale();
}

// Reads the newest stamp from here to the root without deriving anything, so it is right even
// while the cached pose is stale. With local stamps 4, 9 and 2 up the chain the result is 9.
uint64_t Transform::ChainStamp() const {
    uint64_t s = localStamp_;
    for (const Transform* p = parent_; p; p = p->parent_) s = std::max(s, p->localStamp_);
    return s;
}

uint64_t Transform::scaleStamp() const {
    uint64_t s = localScaleStamp_;
    for (const Transform* p = parent_; p; p = p->parent_) s = std::max(s, p->localScaleStamp_);
    return s;
}

void Transform::SetLocalPosition(Vec2 p) {
    localPosition_ = p;
    Moved();
}
void Transform::SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    Moved();
}
void Transform::SetLocalScale(Vec2 s) {
    // Scripts that ease a scale keep writing it once it has arrived: nothing changes then.
    if (SameBits(s.x, localScale_.x) && SameBits(s.y, localScale_.y)) return;
    localScale_ = s;
    Touch();
}

const Transform::WorldPose& Transform::Derive() const {
    // The parent's pose first: its stamp is the chain's above this one.
    const WorldPose* parentPose = parent_ ? &parent_->World() : nullptr;
    // The newer of the two stamps, so a moved ancestor shows here too: own stamp 7 under a parent
    // pose stamped 12 gives 12.
    const uint64_t now = parentPose ? std::max(localStamp_, parentPose->stamp) : localStamp_;
    WorldPose& w = world_;
    const float rotationBefore = w.rotation;
    // Stamp 0 means never derived. That forces the first cosine and sine even if the angle equals
    // the one the cache started with.
    const bool derived = w.stamp != 0;
    if (!parentPose) {
        w.position = localPosition_;
        w.rotation = localRotation_;
        w.scale = localScale_;
    } else {
        const WorldPose& p = *parentPose;
        // Scale, then turn, then shift. With the parent at (10, 0), turned 180 degrees and scaled
        // by 2, local (3, 0) becomes (6, 0), then (-6, 0), then (4, 0).
        w.position = p.position + p.turn.Apply(Vec2::Scale(localPosition_, p.scale));
        // Under a mirrored parent a child's rotation turns the other way.
        w.rotation = p.rotation + (Mirrors(p.scale) ? -localRotation_ : localRotation_);
        w.scale = Vec2::Scale(p.scale, localScale_);
    }
    // Bodies that only slide (and every static parent) keep their angle: the cosine and sine
    // stay as they were, bit for bit.
    if (!derived || !SameBits(w.rotation, rotationBefore)) {
        w.turn = Rotation2::FromDegrees(w.rotation);
        w.hasInverse = false;
    }
    w.stamp = now;
    stale_ = false;
    return w;
}

// Undoes Derive's steps in reverse order. `w` must be this transform's own world_: the inverse
// turn is made on first need and written to world_, then read back through `w`.
inline Vec2 Transform::ToLocal(const WorldPose& w, Vec2 world) const {
    if (!w.hasInverse) {
        world_.inverse = Rotation2::FromDegrees(-w.rotation);
        world_.hasInverse = true;
    }
    Vec2 d = w.inverse.Apply(world - w.position);
    return {SafeDiv(d.x, w.scale.x), SafeDiv(d.y, w.scale.y)};
}

void Transform::SetPosition(Vec2 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    Moved();
}

void Transform::SetRotation(float degrees) {
    if (!parent_) {
        localRotation_ = degrees;
        Moved();
        return;
    }
    const WorldPose& p = parent_->World();
    float rel = degrees - p.rotation;
    // Reverses the sign rule in Derive. Under a mirrored parent at 30 degrees, asking for 50 gives
    // rel 20 and stores -20, which Derive turns back into 30 + 20 = 50.
    localRotation_ = Mirrors(p.scale) ? -rel : rel;
    Moved();
}

void Transform::SetPositionAndRotation(Vec2 p, float degrees) {
    if (!parent_) {
        localPosition_ = p;
        localRotation_ = degrees;
    } else {
        // One parent pose serves both conversions, and Moved runs once for the pair.
        const WorldPose& w = parent_->World();
        localPosition_ = parent_->ToLocal(w, p);
        float rel = degrees - w.rotation;
        localRotation_ = Mirrors(w.scale) ? -rel : rel;
    }
    Moved();
}

Vec2 Transform::right() const { return World().turn.Apply({1, 0}); }
Vec2 Transform::up() const { return World().turn.Apply({0, 1}); }

Vec2 Transform::TransformPoint(Vec2 local) const {
    const WorldPose& w = World();
    return w.position + w.turn.Apply(Vec2::Scale(local, w.scale));
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const { return ToLocal(World(), world); }

Vec2 Transform::TransformDirection(Vec2 local) const { return World().turn.Apply(local); }

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // IsChildOf counts the transform itself, so this also refuses making it its own parent. A
    // cycle would keep the loops that climb to the root from ending.
    if (newParent && newParent->IsChildOf(this)) {
        log::Error("cannot put \"", owner_->name, "\" under its own descendant \"", newParent->owner_->name, "\"");
        return;
    }
    // The world pose has to be read while the old parent is still linked; afterwards it would be
    // derived from the new one.
    Vec2 pos = position(), scale = lossyScale();
    float rot = rotation();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = newParent;
    Touch();
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        Vec2 ps = parent_ ? parent_->lossyScale() : Vec2{1, 1};
        // Written directly, as Touch has already stamped the change. A world scale of 6 under a
        // parent scaled by 2 is stored as 3. Position and rotation follow through the setters,
        // which now convert against the new parent.
        localScale_ = {SafeDiv(scale.x, ps.x), SafeDiv(scale.y, ps.y)};
        SetPosition(pos);
        SetRotation(rot);
    }
    if (Engine* e = Engine::CurrentOrNull()) e->ActivationChanged(owner_);
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < childCount() ? children_[static_cast<size_t>(index)] : nullptr;
}

// Follows names separated by '/' down through direct children. At each level the first match not
// pending destruction is taken, with no going back: if the first "Arm" has no "Hand", "Arm/Hand"
// gives null even when a second "Arm" has one.
Transform* Transform::Find(const std::string& path) const {
    const Transform* at = this;
    size_t start = 0;
    while (at && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* c : at->children_) {
            if (c->owner_->name == part && !c->owner_->destroyPending()) {
                next = c;
                break;
            }
        }
        at = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at == this ? nullptr : const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal, so the index counts places among the other siblings. Moving A of
    // A, B, C to 2, or to 99, gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_) if (t == other) return true;
    return false;
}

}  // namespace sk
