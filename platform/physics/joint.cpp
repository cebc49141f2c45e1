/*
 * Keeps one Box2D joint in line with the component's settings. Enabling registers the component
 * with the physics world, whose next step calls TryBuild to find both bodies, work out the anchors
 * and hand them to the subclass's Build. Setters whose change needs a new joint go through
 * Rebuild, which drops the old one and asks for another pass, so the joint pointer is null from
 * then until that step.
 */
#include "platform/physics/joint.h"

#include "platform/physics/box2d_bridge.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk {
namespace {
float SafeDiv(float a, float b) { return std::fabs(b) < 1e-8f ? 0.0f : a / b; }
}

Joint2D::Joint2D(Rigidbody2D* connected, Vec2 anchor, Vec2 connectedAnchor, bool autoConnectedAnchor, bool enableCollision)
    : connected_(connected),
      wantsConnected_(connected != nullptr),
      anchor_(Finite(anchor) ? anchor : Vec2{}),
      connectedAnchor_(Finite(connectedAnchor) ? connectedAnchor : Vec2{}),
      autoConnectedAnchor_(autoConnectedAnchor),
      enableCollision_(enableCollision) {}

Joint2D::~Joint2D() {
    // Null when the component was never enabled or the world was destroyed first.
    if (!world_) return;
    DestroyJoint();
    if (registered_) world_->RemoveJoint(this);
}

void Joint2D::OnEnable() {
    world_ = &PhysicsWorld::Get();
    if (!registered_) world_->AddJoint(this);
    registered_ = true;
}

void Joint2D::OnDisable() {
    if (!world_) return;
    DestroyJoint();
    if (registered_) world_->RemoveJoint(this);
    registered_ = false;
}

void Joint2D::DestroyJoint() {
    if (!joint_) return;
    world_->b2world().DestroyJoint(joint_);
    // Box2D calls its destruction listener only for joints lost with a body, not for this call, so
    // the pointer is cleared by hand.
    joint_ = nullptr;
}

void Joint2D::Rebuild() {
    if (!world_) return;
    DestroyJoint();
    // While disabled nothing is requested; OnEnable registers again, which sets the flag.
    if (registered_) world_->jointsWaiting_ = true;
}

Rigidbody2D* Joint2D::connectedBody() const { return connected_.get(); }

Rigidbody2D* Joint2D::attachedRigidbody() const {
    if (Rigidbody2D* rb = own_.get()) return rb;
    return gameObject() ? gameObject()->GetComponent<Rigidbody2D>() : nullptr;
}

bool Joint2D::TryBuild() {
    Rigidbody2D* own = own_.get();
    if (!own) own_ = own = gameObject()->GetComponent<Rigidbody2D>();
    if (!own) {
        if (!warned_) log::Warn("physics: the joint on \"", name(), "\" needs a Rigidbody2D on the same object; waiting for one");
        warned_ = true;
        return false;
    }
    Rigidbody2D* other = connected_.get();
    // True ends the retries; falling back to the world would pin the object to a fixed point.
    if (wantsConnected_ && !other) return true;  // its connected body was destroyed: stays unbuilt
    if (other == own) {
        if (!warned_) log::Warn("physics: the joint on \"", name(), "\" is connected to its own body; ignored");
        warned_ = true;
        return true;
    }
    b2Body* b = own->EnsureBody();
    b2Body* a = other ? other->EnsureBody() : world_->ground();
    if (!a || !b) return false;
    // Anchors are local points of each object, so they carry its scale; body frames do not.
    Vec2 localB = Vec2::Scale(anchor_, own->transform().lossyScale());
    Vec2 localA;
    // An anchor of (1, 0) on an object scaled by 2 gives localB (2, 0). If that point is (6, 0) in
    // the connected body's frame and its object has scale 3, connectedAnchor_ becomes (2, 0),
    // which the manual branch would scale back to (6, 0).
    if (autoConnectedAnchor_) {
        b2Vec2 worldAnchor = b->GetWorldPoint(ToB2(localB));
        localA = FromB2(a->GetLocalPoint(worldAnchor));
        if (other) {
            Vec2 s = other->transform().lossyScale();
            connectedAnchor_ = {SafeDiv(localA.x, s.x), SafeDiv(localA.y, s.y)};
        } else {
            connectedAnchor_ = localA;  // the world body sits at the origin
        }
    } else {
        localA = other ? Vec2::Scale(connectedAnchor_, other->transform().lossyScale()) : connectedAnchor_;
    }
    joint_ = Build(a, b, localA, localB);
    return true;
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    connected_ = body;
    // Null here asks for the world, so it must not count as a lost body.
    wantsConnected_ = body != nullptr;
    warned_ = false;
    Rebuild();
}

void Joint2D::SetAnchor(Vec2 local) {
    if (!CheckFinite(local, "joint anchor")) return;
    anchor_ = local;
    if (joint_) AnchorMoving();
    Rebuild();
}

void Joint2D::SetConnectedAnchor(Vec2 p) {
    if (!CheckFinite(p, "joint connected anchor")) return;
    connectedAnchor_ = p;
    Rebuild();
}

// Read only by TryBuild, so a joint already built stays as it is.
void Joint2D::SetAutoConfigureConnectedAnchor(bool on) { autoConnectedAnchor_ = on; }

void Joint2D::SetEnableCollision(bool on) {
    if (enableCollision_ == on) return;
    enableCollision_ = on;
    Rebuild();  // Box2D fixes this when the joint is made
}

Vec2 Joint2D::reactionForce() const {
    // Box2D turns the step's impulse into a force with the inverse step time: 0.1 N·s over a 0.02
    // s step would be 5 N.
    return joint_ ? FromB2(joint_->GetReactionForce(1.0f / Time::kFixedDelta)) : Vec2{};
}

float Joint2D::reactionTorque() const { return joint_ ? joint_->GetReactionTorque(1.0f / Time::kFixedDelta) : 0.0f; }

}  // namespace sk
