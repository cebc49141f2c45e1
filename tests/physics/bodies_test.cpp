// Bodies and transforms: moves, teleports, freezes, mass, activation and destruction.
#include <cmath>

#include "tests/physics/physics_fixture.h"

namespace sk::test {
namespace {

class BodiesTest : public PhysicsTest {};

TEST_F(BodiesTest, MovePositionAndRotationLandInOneStepAndRestoreTheVelocity) {
    // Drag on both motions, with gravity left on, would each spoil an exact landing if it acted
    // during the move.
    Rigidbody2D* rb = Ball("ball", {0, 0}, 0.5f, Rigidbody2DDef{.drag = 2, .angularDrag = 3});
    rb->SetVelocity({0.5f, 0});
    rb->MovePosition({1.2f, 0.7f});
    rb->MoveRotation(60);
    Step();
    // Gravity and drag are cancelled for that step, so the target is met exactly.
    EXPECT_NEAR(rb->position().x, 1.2f, 1e-4f);
    EXPECT_NEAR(rb->position().y, 0.7f, 1e-4f);
    EXPECT_NEAR(rb->rotation(), 60, 1e-2f);
    EXPECT_NEAR(rb->transform().position().x, 1.2f, 1e-4f);
    EXPECT_NEAR(rb->transform().rotation(), 60, 1e-2f);
    // Covering 1.2 units in one 0.02 s step takes 60 units per second; that speed must not remain,
    // only the 0.5 set before.
    EXPECT_NEAR(rb->velocity().x, 0.5f, 1e-5f);
    EXPECT_NEAR(rb->angularVelocity(), 0, 1e-5f);

    rb->MovePosition({50, 0});  // beyond one step's reach: a jump
    Step();
    // The tolerance is wider here because the body still has its own velocity and gravity acting
    // on it.
    EXPECT_NEAR(rb->position().x, 50, 0.1f);
}

// A step that overflows a body (a force no float speed can hold, on a very light body) must not
// carry NaN into the scene: the body goes back, at rest, to where it stood, and plays on.
TEST_F(BodiesTest, ABodyTheStepOverflowsIsPutBackAtRest) {
    Rigidbody2D* rb = Ball("ball", {2, 3}, 0.5f, Rigidbody2DDef{.mass = 0.001f, .gravityScale = 0});
    Step();
    rb->AddForce({3e38f, -3e38f});
    Step();
    EXPECT_NEAR(rb->position().x, 2, 1e-4f);
    EXPECT_NEAR(rb->position().y, 3, 1e-4f);
    EXPECT_EQ(rb->velocity(), (Vec2{0, 0}));
    EXPECT_NEAR(rb->transform().position().x, 2, 1e-4f);
    Step();
    EXPECT_TRUE(std::isfinite(rb->position().x) && std::isfinite(rb->transform().position().y));
}

TEST_F(BodiesTest, MovePositionStillCollidesOnTheWay) {
    // The wall spans x from 0.9 to 1.1 and the target of 1.8 lies beyond it. A ball of radius 0.25
    // should stop with its centre near 0.65; the check allows 0.05 more.
    StaticBox("wall", {1, 0}, {0.2f, 4});
    Rigidbody2D* rb = FloatingBall("ball", {0, 0}, 0.25f);
    auto* log = rb->gameObject()->AddComponent<ContactRecorder>();
    rb->MovePosition({1.8f, 0});
    Step();
    EXPECT_LT(rb->position().x, 0.9f - 0.25f + 0.05f);
    EXPECT_EQ(log->Count("enter"), 1);
}

TEST_F(BodiesTest, MovingTheTransformTeleportsTheBody) {
    Rigidbody2D* rb = FloatingBall("ball", {0, 0});
    rb->SetVelocity({1, 0});
    Step();
    rb->transform().SetPosition({5, 5});
    rb->transform().SetRotation(30);
    Step();
    // The teleport goes to 5, then the same step moves the body on by 1 unit per second for 0.02
    // s, giving 5.02.
    EXPECT_NEAR(rb->position().x, 5.02f, 1e-4f);  // velocity kept
    EXPECT_NEAR(rb->position().y, 5, 1e-4f);
    EXPECT_NEAR(rb->rotation(), 30, 1e-3f);

    // A body under a plain parent follows when the parent moves.
    GameObject* root = GameObject::Create("root");
    // The root has no body of its own, so only the transform chain can carry the part along.
    GameObject* part = GameObject::Create("part", &root->transform());
    part->transform().SetLocalPosition({1, 0});
    auto* partRb = part->AddComponent<Rigidbody2D>(Rigidbody2DDef{.gravityScale = 0});
    part->AddComponent<CircleCollider2D>();
    Step();
    EXPECT_NEAR(part->transform().position().x, 1, 1e-4f);  // its pose is current when the parent moves
    root->transform().SetPosition({0, -10});
    Step();
    EXPECT_NEAR(partRb->position().x, 1, 1e-4f);
    // The local offset (1, 0) is kept, so a root at (0, -10) puts the part's body at (1, -10).
    EXPECT_NEAR(partRb->position().y, -10, 1e-4f);
}

TEST_F(BodiesTest, NestedBodiesWriteBackConsistently) {
    // A falling parent body with a child body: both transforms must read their bodies' poses.
    GameObject* parent = GameObject::Create("parent");
    parent->AddComponent<Rigidbody2D>();
    parent->AddComponent<CircleCollider2D>();
    GameObject* child = GameObject::Create("child", &parent->transform());
    child->transform().SetLocalPosition({3, 0});
    // Without gravity the child's body stays at height 0 while its parent falls. Its local
    // position therefore has to change each step to keep the world pose equal to the body's.
    auto* childRb = child->AddComponent<Rigidbody2D>(Rigidbody2DDef{.gravityScale = 0});
    child->AddComponent<CircleCollider2D>();
    // Twenty steps are 0.4 s, enough for the parent to fall more than half a unit.
    Step(20);
    EXPECT_NEAR(child->transform().position().x, childRb->position().x, 1e-4f);
    EXPECT_NEAR(child->transform().position().y, childRb->position().y, 1e-4f);
    EXPECT_NEAR(childRb->position().y, 0, 1e-4f);  // not dragged down by its falling parent
    EXPECT_LT(parent->transform().position().y, -0.5f);
}

TEST_F(BodiesTest, MovingBodiesKeepTheirCollidersAtTheScaleOfTheirChain) {
    // The body writes its transform every step; a scale set on it or above must still reshape
    // its collider, and the steps between must not.
    GameObject* root = GameObject::Create("root");
    GameObject* ball = GameObject::Create("ball", &root->transform());
    auto* rb = ball->AddComponent<Rigidbody2D>(Rigidbody2DDef{.gravityScale = 0});
    auto* circle = ball->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.5f});
    rb->SetVelocity({1, 0});
    // Moving and spinning make the body write both position and rotation each step; a circle's
    // bounds do not change with rotation, so only scale can alter the extents.
    rb->SetAngularVelocity(90);
    Step(3);
    EXPECT_NEAR(circle->bounds().extents.x, 0.5f, 1e-4f);
    ball->transform().SetLocalScale({2, 2});
    Step(3);
    EXPECT_NEAR(circle->bounds().extents.x, 1, 1e-4f);
    // Scales multiply down the chain: radius 0.5 times 2 on the ball times 1.5 on the root gives
    // 1.5.
    root->transform().SetLocalScale({1.5f, 1.5f});
    Step(3);
    EXPECT_NEAR(circle->bounds().extents.x, 1.5f, 1e-4f);
    EXPECT_NEAR(rb->position().x, ball->transform().position().x, 1e-4f);
}

TEST_F(BodiesTest, ConstraintsHoldTheFrozenAxes) {
    struct Case { uint32_t flags; bool xHeld, yHeld, angleHeld; };
    const Case cases[] = {
        {RigidbodyConstraints2D::FreezePositionX, true, false, false},
        {RigidbodyConstraints2D::FreezePositionY, false, true, false},
        {RigidbodyConstraints2D::FreezeRotation, false, false, true},
        {RigidbodyConstraints2D::FreezeAll, true, true, true},
    };
    // Each case is driven on all three axes, by the force along x, gravity along y and the torque.
    // The checks compare for equality, so a free axis that fails to move is caught as well as a
    // frozen one that does.
    for (const Case& c : cases) {
        Rigidbody2D* rb = Ball("b", {0, 0}, 0.5f, Rigidbody2DDef{.angularDrag = 0, .constraints = c.flags});
        for (int i = 0; i < 10; ++i) {
            rb->AddForce({20, 0});
            rb->AddTorque(5);
            Step();
        }
        EXPECT_EQ(std::fabs(rb->position().x) < 1e-4f, c.xHeld) << c.flags;
        EXPECT_EQ(std::fabs(rb->position().y) < 1e-4f, c.yHeld) << c.flags;
        EXPECT_EQ(std::fabs(rb->rotation()) < 1e-3f, c.angleHeld) << c.flags;
        // Removed and stepped away before the next case, whose ball starts at the same point and
        // would otherwise collide with this one.
        Object::Destroy(rb->gameObject());
        Step();
    }
}

TEST_F(BodiesTest, MassComesFromDensityUnlessSetAndTriggersWeighNothing) {
    Rigidbody2D* auto_ = Ball("auto", {0, 0});
    GameObject* g = GameObject::Create("set");
    auto* set = g->AddComponent<Rigidbody2D>(Rigidbody2DDef{.mass = 2});
    Step();
    // A collider arriving after an explicit mass must not change it, yet the body still needs
    // inertia from the shape, which is checked below.
    g->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 1});  // added after the mass
    g->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 5, .isTrigger = true});
    auto_->gameObject()->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {9, 9}, .isTrigger = true});
    Step();
    // The circle of radius 0.5 at density 1 weighs pi times 0.25; the 9 by 9 trigger would have
    // added 81 if it counted.
    EXPECT_NEAR(auto_->mass(), kPi * 0.25f, 1e-4f);
    EXPECT_NEAR(set->mass(), 2, 1e-5f);
    EXPECT_GT(set->inertia(), 0);
    // Zero means no explicit mass. The solid circle of radius 1 then gives pi, while the trigger
    // of radius 5 would have added 25 pi.
    set->SetMass(0);  // back to density
    EXPECT_NEAR(set->mass(), kPi, 1e-4f);
}

TEST_F(BodiesTest, InactiveObjectsLeaveTheSimulationAndComeBackWhereTheyWereMoved) {
    Floor();
    Rigidbody2D* rb = Ball("ball", {0, 2});
    Step();
    rb->gameObject()->SetActive(false);
    // No step has run since the object was switched off, so its collider must leave queries at
    // once.
    EXPECT_EQ(Physics2D::OverlapPoint(rb->position()), nullptr);
    Vec2 at = rb->position();
    Step(20);
    EXPECT_EQ(rb->position(), at);  // not simulated while off
    // Moved while inactive: on return the body must take the transform's new place instead of the
    // one it had when it left. Falling below 3 shows that it is simulated again.
    rb->transform().SetPosition({4, 3});
    rb->gameObject()->SetActive(true);
    Step();
    EXPECT_NEAR(rb->position().x, 4, 1e-4f);
    EXPECT_LT(rb->position().y, 3);
}

TEST_F(BodiesTest, DestroyedBodiesLeaveNoFixtureBehind) {
    Floor();
    GameObject* body = GameObject::Create("body");
    body->transform().SetPosition({0, 1});
    body->AddComponent<Rigidbody2D>();
    GameObject* child = GameObject::Create("child", &body->transform());
    // The child has no body, so its box belongs to the parent's body and must go when that is
    // destroyed.
    child->AddComponent<BoxCollider2D>();
    Rigidbody2D* other = Ball("other", {3, 0.5f});
    auto* otherLog = other->gameObject()->AddComponent<ContactRecorder>();
    Step(30);
    ASSERT_EQ(world.bodyCount(), 2);
    // The floor has a collider but no Rigidbody2D, which is why there are three colliders and two
    // bodies.
    ASSERT_EQ(world.colliderCount(), 3);

    Object::Destroy(body);
    Step();
    EXPECT_EQ(world.bodyCount(), 1);
    EXPECT_EQ(world.colliderCount(), 2);
    EXPECT_EQ(world.b2world().GetBodyCount(), 3);  // the world anchor, the floor, the other ball
    // The ray runs from x -5 to 2 at height 0.5. The remaining ball starts at 2.5 and the floor
    // lies below, so a hit could only come from something the destroyed body left behind.
    EXPECT_FALSE(Physics2D::Raycast({-5, 0.5f}, {1, 0}, 7));
    int stays = otherLog->Count("stay");
    other->WakeUp();  // it has gone to sleep meanwhile, and sleeping pairs stay quiet
    Step(3);
    EXPECT_GT(otherLog->Count("stay"), stays);  // the rest of the world carries on
}

TEST_F(BodiesTest, CollidersMoveWhenTheirBodyComesOrGoes) {
    GameObject* g = StaticBox("crate", {0, 5}, {1, 1});
    Step(10);
    EXPECT_NEAR(g->transform().position().y, 5, 1e-5f);  // static: stays put

    // The existing collider must move over from its static place to the new body, or the crate
    // would not fall.
    auto* rb = g->AddComponent<Rigidbody2D>();
    Step(10);
    EXPECT_LT(g->transform().position().y, 4.9f);
    EXPECT_EQ(g->GetComponent<BoxCollider2D>()->attachedRigidbody(), rb);

    Object::Destroy(rb);  // the collider becomes static where the body left it
    Step();
    // Read after the step that completes the removal, so the ten steps that follow must not move
    // the crate at all.
    float y = g->transform().position().y;
    Step(10);
    EXPECT_EQ(g->GetComponent<BoxCollider2D>()->attachedRigidbody(), nullptr);
    EXPECT_FLOAT_EQ(g->transform().position().y, y);
    // The collider must still answer queries, now as a static one at the height where the body
    // left it.
    EXPECT_EQ(Physics2D::OverlapPoint({0, y}), g->GetComponent<BoxCollider2D>());
}

// One NaN in a position or velocity would spread through the solver, so each setter has to refuse
// the whole value, even when the other component is fine, as in (NaN, 1).
TEST_F(BodiesTest, BadNumbersAreRefused) {
    Rigidbody2D* rb = FloatingBall("ball", {0, 0});
    float nan = std::nanf("");
    rb->SetVelocity({nan, 0});
    rb->AddForce({0, nan});
    rb->MovePosition({nan, nan});
    rb->transform().SetPosition({nan, 1});
    Step(2);
    EXPECT_TRUE(std::isfinite(rb->position().x));
    // An exact comparison works because nothing else acts on a floating ball: the velocity must
    // still be the zero it started with.
    EXPECT_EQ(rb->velocity(), Vec2{});
}

}  // namespace
}  // namespace sk::test
