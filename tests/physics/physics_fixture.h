// A running engine with helpers that place bodies and colliders, and a component that records
// the contact hooks it receives.
#pragma once
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/engine.h"

namespace sk::test {

// Turns collision and trigger callbacks into a list of events that a test can count or search, and
// gives physics tests their base fixture. The six hooks pass through Add or AddTrigger into one
// vector, so events stay in the order of their arrival. PhysicsTest holds an engine, its helpers
// create objects in code, and Step then moves that engine on by whole fixed steps.
class ContactRecorder final : public Component {
public:
    struct Event {
        std::string what;   // "enter", "stay", "exit", "trigger enter", ...
        std::string other;  // name of the other collider's object
        // Stays default-constructed for trigger events, whose hooks receive a collider and no
        // collision.
        Collision2D collision;
    };
    std::vector<Event> events;

    // Compares the whole label, so "enter" does not count "trigger enter".
    int Count(const std::string& what) const {
        int n = 0;
        for (auto& e : events) n += e.what == what;
        return n;
    }
    // Returns null when nothing matches. The pointer goes into the vector, so a later event that
    // makes the vector grow leaves it invalid; use it before stepping again.
    const Event* First(const std::string& what) const {
        for (auto& e : events) if (e.what == what) return &e;
        return nullptr;
    }

    void OnCollisionEnter2D(const Collision2D& c) override { Add("enter", c); }
    void OnCollisionStay2D(const Collision2D& c) override { Add("stay", c); }
    void OnCollisionExit2D(const Collision2D& c) override { Add("exit", c); }
    void OnTriggerEnter2D(Collider2D* o) override { AddTrigger("trigger enter", o); }
    void OnTriggerStay2D(Collider2D* o) override { AddTrigger("trigger stay", o); }
    void OnTriggerExit2D(Collider2D* o) override { AddTrigger("trigger exit", o); }

private:
    // The name is copied into the event, so it can still be read after the other object is
    // destroyed.
    void Add(const char* what, const Collision2D& c) { events.push_back({what, c.gameObject->name, c}); }
    void AddTrigger(const char* what, Collider2D* o) { events.push_back({what, o->name(), {}}); }
};

class PhysicsTest : public ::testing::Test {
protected:
    Engine engine;
    // Initialised from the engine, so it must stay declared after it: members are constructed in
    // order of declaration.
    PhysicsWorld& world = engine.GetSystem<PhysicsWorld>();

    // One frame per physics step.
    void Step(int n = 1) { engine.Run(n, Time::kFixedDelta); }

    GameObject* StaticBox(const std::string& name, Vec2 at, Vec2 size, BoxCollider2DDef def = {}) {
        GameObject* g = GameObject::Create(name);
        g->transform().SetPosition(at);
        // The size argument replaces whatever size the caller put in def.
        def.size = size;
        g->AddComponent<BoxCollider2D>(def);
        return g;
    }
    // A floor whose top is at y = 0.
    GameObject* Floor() { return StaticBox("floor", {0, -0.5f}, {20, 1}); }

    Rigidbody2D* Ball(const std::string& name, Vec2 at, float radius = 0.5f, Rigidbody2DDef def = {}) {
        GameObject* g = GameObject::Create(name);
        g->transform().SetPosition(at);
        auto* rb = g->AddComponent<Rigidbody2D>(def);
        g->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = radius});
        return rb;
    }
    Rigidbody2D* FloatingBall(const std::string& name, Vec2 at, float radius = 0.5f) {
        return Ball(name, at, radius, Rigidbody2DDef{.gravityScale = 0});
    }
};

}  // namespace sk::test
