// Hinges and distance joints: motors, limits, lengths, and how they are built and lost.
#include "platform/physics/distance_joint.h"
#include "platform/physics/hinge_joint.h"
#include "tests/physics/physics_fixture.h"

namespace sk::test {
namespace {

class JointsTest : public PhysicsTest {
protected:
    Rigidbody2D* Bar(const std::string& name, Vec2 at, Rigidbody2DDef def = {}) {
        GameObject* g = GameObject::Create(name);
        g->transform().SetPosition(at);
        auto* rb = g->AddComponent<Rigidbody2D>(def);
        g->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {2, 0.2f}});
        return rb;
    }
};

TEST_F(JointsTest, HingeMotorTurnsTheBodyAtItsSpeed) {
    Rigidbody2D* bar = Bar("bar", {0, 0}, Rigidbody2DDef{.angularDrag = 0, .gravityScale = 0});
    auto* hinge = bar->gameObject()->AddComponent<HingeJoint2D>(
        HingeJoint2DDef{.useMotor = true, .motor = {.motorSpeed = 90, .maxMotorTorque = 1000}});
    Step(50);  // built before the first step, so this is one second of turning
    ASSERT_TRUE(hinge->built());
    EXPECT_NEAR(hinge->jointSpeed(), 90, 0.5f);
    EXPECT_NEAR(hinge->jointAngle(), 90, 2);
    EXPECT_NEAR(bar->transform().rotation(), 90, 2);
    EXPECT_NEAR(bar->position().x, 0, 1e-3f);  // turns about its anchor

    Step(100);  // past half a turn: the body's angle goes on, the transform's wraps
    EXPECT_NEAR(hinge->jointAngle(), 270, 4);
    EXPECT_NEAR(bar->rotation(), 270, 4);
    EXPECT_NEAR(bar->transform().rotation(), -90, 4);

    hinge->SetMotor({.motorSpeed = -45, .maxMotorTorque = 1000});
    Step(10);
    EXPECT_NEAR(hinge->jointSpeed(), -45, 0.5f);
}

TEST_F(JointsTest, HingeLimitsHoldAgainstGravity) {
    // A bar pinned at its left end swings down clockwise until the lower limit stops it.
    Rigidbody2D* bar = Bar("bar", {1, 0});
    auto* hinge = bar->gameObject()->AddComponent<HingeJoint2D>(
        HingeJoint2DDef{.anchor = {-1, 0}, .useLimits = true, .limits = {-20, 20}});
    Step(100);
    EXPECT_NEAR(hinge->jointAngle(), -20, 1);
    EXPECT_NEAR(hinge->connectedAnchor().x, 0, 1e-4f);  // placed in the world where the anchor was

    hinge->SetLimits({30, -60});  // reversed: swapped
    EXPECT_FLOAT_EQ(hinge->limits().min, -60);
    Step(100);
    EXPECT_NEAR(hinge->jointAngle(), -60, 1.5f);
}

TEST_F(JointsTest, HingeAnglesAreRelativeToTheConnectedBody) {
    Rigidbody2D* base = Bar("base", {0, 0}, Rigidbody2DDef{.isKinematic = true});
    Rigidbody2D* arm = Bar("arm", {2, 0}, Rigidbody2DDef{.gravityScale = 0});
    // Limits of 0..0 make the hinge rigid: turning the base turns the arm by as much.
    auto* hinge = arm->gameObject()->AddComponent<HingeJoint2D>(
        HingeJoint2DDef{.connectedBody = base, .anchor = {-1, 0}, .useLimits = true, .limits = {0, 0}});
    Step();
    base->SetAngularVelocity(45);
    Step(50);
    EXPECT_NEAR(hinge->jointAngle(), 0, 1);
    EXPECT_NEAR(arm->rotation(), 45, 1.5f);
}

TEST_F(JointsTest, MovingAHingeAnchorSlidesTheBodyAndKeepsWhatItsLimitsMeasureFrom) {
    // A rigid hinge (limits 0..0) built with the arm turned 30 degrees from the base: moving its
    // anchor, step by step, slides the arm along its own x and leaves it at 30 degrees.
    Rigidbody2D* base = Bar("base", {0, 0}, Rigidbody2DDef{.isKinematic = true});
    Rigidbody2D* arm = Bar("arm", {0, 0}, Rigidbody2DDef{.gravityScale = 0});
    arm->SetRotation(30);
    auto* hinge = arm->gameObject()->AddComponent<HingeJoint2D>(HingeJoint2DDef{
        .connectedBody = base, .autoConfigureConnectedAnchor = false, .useLimits = true, .limits = {0, 0}});
    Step();
    for (int i = 1; i <= 20; ++i) {
        hinge->SetAnchor({-0.05f * static_cast<float>(i), 0});
        Step();
        EXPECT_NEAR(hinge->referenceAngle(), 30, 0.01f) << "step " << i;
    }
    Step(20);
    const Vec2 along{std::cos(30 * kDeg2Rad), std::sin(30 * kDeg2Rad)};
    EXPECT_NEAR(Vec2::Dot(arm->position(), along), 1.0f, 0.02f);  // its point -1 on the base's origin
    EXPECT_NEAR(arm->rotation(), 30, 1);
}

TEST_F(JointsTest, DistanceJointKeepsTheDistanceAndARopeOnlyItsMaximum) {
    Rigidbody2D* bob = Ball("bob", {2, 0}, 0.2f);
    auto* rod = bob->gameObject()->AddComponent<DistanceJoint2D>();  // to the world origin
    Rigidbody2D* weight = Ball("weight", {5, -1}, 0.2f);
    auto* rope = weight->gameObject()->AddComponent<DistanceJoint2D>(
        DistanceJoint2DDef{.connectedAnchor = {5, 0}, .distance = 2, .autoConfigureDistance = false, .maxDistanceOnly = true});
    float longest = 0;
    for (int i = 0; i < 100; ++i) {
        Step();
        EXPECT_NEAR(Vec2::Distance(bob->position(), {0, 0}), 2, 0.03f) << "step " << i;
        longest = std::max(longest, Vec2::Distance(weight->position(), {5, 0}));
    }
    EXPECT_NEAR(rod->distance(), 2, 1e-4f);  // measured when built
    EXPECT_LT(bob->position().y, -0.5f);     // it swung
    EXPECT_LT(longest, 2.03f);
    EXPECT_NEAR(weight->position().y, -2, 0.05f);  // fell slack, then hung at the rope's length

    rope->SetDistance(1);
    Step(30);
    EXPECT_NEAR(rope->currentDistance(), 1, 0.05f);
}

TEST_F(JointsTest, JointsWaitForTheirBodiesAndGoWithThem) {
    engine.BeginBuild();  // the joint and the connected body come before the joint's own body
    GameObject* g = GameObject::Create("limb");
    g->transform().SetPosition({1, 0});
    auto* hinge = g->AddComponent<HingeJoint2D>();
    Rigidbody2D* torso = Bar("torso", {0, 0});
    hinge->SetConnectedBody(torso);
    g->AddComponent<Rigidbody2D>();
    g->AddComponent<CircleCollider2D>();
    engine.EndBuild();
    EXPECT_FALSE(hinge->built());
    Step();
    EXPECT_TRUE(hinge->built());
    EXPECT_EQ(world.jointCount(), 1);

    hinge->SetEnabled(false);
    EXPECT_EQ(world.jointCount(), 0);
    hinge->SetEnabled(true);
    Step();
    EXPECT_EQ(world.jointCount(), 1);

    Object::Destroy(torso->gameObject());
    Step();
    EXPECT_EQ(world.jointCount(), 0);
    Step(5);
    EXPECT_FALSE(hinge->built());  // not silently re-pinned to the world
    EXPECT_EQ(hinge->connectedBody(), nullptr);
}

}  // namespace
}  // namespace sk::test
