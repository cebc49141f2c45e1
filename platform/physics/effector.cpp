/*
 * Pushes and damps the bodies that overlap this object's marked colliders. PhysicsWorld calls
 * Apply before the Box2D step, so effectorTouches_, which the contact callbacks maintain, holds
 * overlaps found earlier. Enabling registers the effector with the world; disabling and
 * destruction both take it off the list, so the world keeps no pointer to a dead one.
 */
#include "platform/physics/effector.h"

#include "platform/core/random.h"
#include "platform/physics/box2d_bridge.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"

namespace sk {

Effector2D::~Effector2D() {
    if (world_) world_->RemoveEffector(this);
}

void Effector2D::OnEnable() {
    world_ = &PhysicsWorld::Get();
    world_->AddEffector(this);
}

void Effector2D::OnDisable() {
    if (world_) world_->RemoveEffector(this);
}

void Effector2D::Apply(PhysicsWorld& w, float dt) {
    // The source list is cached, and gathered again only after a collider joined or left the
    // world.
    if (generation_ != w.colliderGeneration_) {
        generation_ = w.colliderGeneration_;
        sources_.clear();
        for (Collider2D* c : gameObject()->GetComponents<Collider2D>())
            if (c->usedByEffector()) sources_.push_back(c);
        if (sources_.empty() && !warned_) {
            log::Warn("physics: the effector on \"", name(), "\" has no collider marked usedByEffector; it pushes nothing");
            warned_ = true;
        }
    }
    // Each call takes a new stamp, so a body counts as done for this effector only; a second
    // effector can still push it in the same step.
    unsigned long stamp = ++w.stamp_;
    for (Collider2D* source : sources_) {
        if (!source->fixture_) continue;
        for (Collider2D* other : source->effectorTouches_) {
            if (((colliderMask >> other->layer_) & 1u) == 0) continue;
            Rigidbody2D* rb = other->rb_;
            if (!rb || rb->def_.isKinematic || !rb->body_->IsEnabled()) continue;
            if (rb->effectorStamp_ == stamp) continue;  // several of its colliders inside: one push
            rb->effectorStamp_ = stamp;
            float magnitude = forceMagnitude;
            if (forceVariation != 0) magnitude += Random::RangeFloat(-forceVariation, forceVariation);
            Push(*rb, *source, magnitude);
            b2Body* b = rb->body_;
            // Dividing, rather than subtracting, means even a huge drag cannot reverse the motion:
            // drag 2 with dt 0.02 scales the velocity by 1/1.04.
            if (drag > 0) b->SetLinearVelocity((1.0f / (1.0f + dt * drag)) * b->GetLinearVelocity());
            if (angularDrag > 0) b->SetAngularVelocity(b->GetAngularVelocity() / (1.0f + dt * angularDrag));
        }
    }
}

}  // namespace sk
