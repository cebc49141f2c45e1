// Point and area effectors push the bodies inside their trigger.
#include "platform/physics/area_effector.h"
#include "platform/physics/point_effector.h"
#include "tests/physics/physics_fixture.h"

namespace sk::test {
namespace {

// Checks that effectors act on bodies inside a trigger zone, by reading the position or velocity
// of small balls after a few physics steps. Zone supplies the trigger collider, the test adds the
// effector to the same object, and FloatingBall supplies a body without gravity, so that motion
// can be put down to the effector. Table-driven tests run their cases on a local Engine, the
// others on the fixture's engine through Step.
class EffectorsTest : public PhysicsTest {
protected:
    GameObject* Zone(Vec2 at) {
        GameObject* g = GameObject::Create("zone");
        g->transform().SetPosition(at);
        // The trigger reaches 3 units from the centre, so balls placed at 1.5, 0.5 or -2 start
        // inside it and one at 20 is outside.
        g->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 3, .isTrigger = true, .usedByEffector = true});
        return g;
    }
};

TEST_F(EffectorsTest, PointEffectorPushesOrPullsTheLayersOfItsMask) {
    struct Case { float magnitude; uint32_t mask; EffectorForceMode2D mode; int direction; };
    const Case cases[] = {
        {10, Physics2D::AllLayers, EffectorForceMode2D::Constant, +1},
        {-10, Physics2D::AllLayers, EffectorForceMode2D::Constant, -1},
        {10, Physics2D::AllLayers, EffectorForceMode2D::InverseSquared, +1},
        {10, ~(1u << 8), EffectorForceMode2D::Constant, 0},  // the ball's layer is left out
    };
    for (const Case& c : cases) {
        // A fresh engine for each case keeps the bodies and effector of one case out of the next.
        // Step would advance the fixture's engine, so this one is run directly.
        Engine e;
        auto* fx = Zone({0, 0})->AddComponent<PointEffector2D>();
        fx->forceMagnitude = c.magnitude;
        fx->colliderMask = c.mask;
        fx->forceMode = c.mode;
        Rigidbody2D* ball = FloatingBall("ball", {1.5f, 0}, 0.2f);
        ball->gameObject()->SetLayer(8);
        e.Run(10, Time::kFixedDelta);
        float moved = ball->position().x - 1.5f;
        if (c.direction == 0) EXPECT_NEAR(moved, 0, 1e-5f);
        else EXPECT_GT(moved * static_cast<float>(c.direction), 0.01f) << c.magnitude;
        EXPECT_NEAR(ball->position().y, 0, 1e-4f);  // along the line from the centre
    }
}

TEST_F(EffectorsTest, PointEffectorWeakensWithDistanceInTheFallingModes) {
    auto* fx = Zone({0, 0})->AddComponent<PointEffector2D>();
    fx->forceMagnitude = 10;
    fx->forceMode = EffectorForceMode2D::InverseLinear;
    Rigidbody2D* nearBall = FloatingBall("near", {0.5f, 0}, 0.1f);
    Rigidbody2D* farBall = FloatingBall("far", {-2, 0}, 0.1f);
    Step(2);
    // The balls are 0.5 and 2 units from the centre, so a force that falls as 1/distance is 2 /
    // 0.5 = 4 times stronger on the near one. The far ball is pushed towards negative x, hence the
    // minus sign.
    EXPECT_NEAR(nearBall->velocity().x / -farBall->velocity().x, 4, 0.4f);
}

TEST_F(EffectorsTest, AreaEffectorPushesAlongItsAngle) {
    struct Case { float objectRotation; bool global; Vec2 expected; };
    const Case cases[] = {
        {0, false, {0, 1}},
        {90, false, {-1, 0}},  // turns with its object
        {90, true, {0, 1}},
    };
    for (const Case& c : cases) {
        Engine e;
        GameObject* zone = Zone({0, 0});
        zone->transform().SetRotation(c.objectRotation);
        auto* fx = zone->AddComponent<AreaEffector2D>();
        // Without the global flag the object's rotation is added: 90 + 90 = 180 degrees, which is
        // (-1, 0). With it the angle stays at 90, which is (0, 1).
        fx->forceAngle = 90;
        fx->useGlobalAngle = c.global;
        fx->forceMagnitude = 5;
        Rigidbody2D* ball = FloatingBall("ball", {0, 0}, 0.2f);
        e.Run(5, Time::kFixedDelta);
        Vec2 dir = ball->velocity().Normalized();
        EXPECT_NEAR(dir.x, c.expected.x, 1e-3f) << c.objectRotation;
        EXPECT_NEAR(dir.y, c.expected.y, 1e-3f) << c.objectRotation;
    }
}

TEST_F(EffectorsTest, DragSlowsBodiesInsideAndLeavingStopsThePush) {
    auto* fx = Zone({0, 0})->AddComponent<AreaEffector2D>();
    fx->drag = 5;
    Rigidbody2D* ball = FloatingBall("ball", {0, 0}, 0.2f);
    ball->SetVelocity({2, 0});
    Step(10);
    EXPECT_LT(ball->velocity().x, 2 * 0.5f);
    fx->drag = 0;
    fx->forceMagnitude = 10;
    ball->SetPosition({20, 0});  // far outside; the overlap ends at the next step
    Step();
    // Clears the speed left over from the earlier steps. With no gravity on the ball, a push that
    // went on after the exit would break the exact comparison with zero below.
    ball->SetVelocity({});
    Step(5);
    EXPECT_EQ(ball->velocity(), Vec2{});
}

}  // namespace
}  // namespace sk::test
