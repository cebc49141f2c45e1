// Collision and trigger hooks, who receives them, and the layer matrix.
#include "tests/physics/physics_fixture.h"

namespace sk::test {
namespace {

class ContactsTest : public PhysicsTest {};

TEST_F(ContactsTest, BallLandingReportsEnterStayAndExitToBothSides) {
    auto* floorLog = Floor()->AddComponent<ContactRecorder>();
    Rigidbody2D* ball = Ball("ball", {0, 2});
    auto* ballLog = ball->gameObject()->AddComponent<ContactRecorder>();
    for (int i = 0; i < 60 && !ballLog->Count("enter"); ++i) Step();

    const auto* enter = ballLog->First("enter");
    ASSERT_NE(enter, nullptr);
    EXPECT_EQ(enter->other, "floor");
    const Collision2D& c = enter->collision;
    EXPECT_EQ(c.otherRigidbody, ball);
    EXPECT_EQ(c.rigidbody, nullptr);  // the floor is static
    ASSERT_EQ(c.contactCount(), 1);
    EXPECT_NEAR(c.contacts[0].point.y, 0, 0.05f);
    EXPECT_NEAR(c.contacts[0].normal.y, 1, 1e-3f);   // from the floor into the ball
    EXPECT_GE(c.contacts[0].normalImpulse, 0);  // 0 when it began in a continuous sub-step
    // The floor's velocity minus the ball's, before the solver: the impact speed, pointing up.
    EXPECT_GT(c.relativeVelocity.y, 4.5f);

    const auto* floorEnter = floorLog->First("enter");
    ASSERT_NE(floorEnter, nullptr);
    EXPECT_EQ(floorEnter->other, "ball");
    EXPECT_NEAR(floorEnter->collision.contacts[0].normal.y, -1, 1e-3f);
    EXPECT_NEAR(floorEnter->collision.relativeVelocity.y, -c.relativeVelocity.y, 1e-4f);
    EXPECT_EQ(floorEnter->collision.rigidbody, ball);

    Step(3);
    EXPECT_EQ(ballLog->Count("enter"), 1);
    EXPECT_EQ(ballLog->Count("stay"), 3);
    EXPECT_GT(ballLog->First("stay")->collision.contacts.at(0).normalImpulse, 0);  // holding it up
    EXPECT_EQ(floorLog->Count("stay"), 3);

    ball->SetPosition({0, 5});
    Step();
    EXPECT_EQ(ballLog->Count("exit"), 1);
    EXPECT_EQ(floorLog->Count("exit"), 1);
    EXPECT_TRUE(ballLog->First("exit")->collision.contacts.empty());
}

TEST_F(ContactsTest, ColliderOnAChildReportsToItsObjectAndToTheBodysObject) {
    Floor();
    engine.BeginBuild();  // the child and its collider come before the body on purpose
    GameObject* root = GameObject::Create("root");
    root->transform().SetPosition({0, 1.5f});
    GameObject* foot = GameObject::Create("foot", &root->transform());
    foot->transform().SetLocalPosition({0, -0.5f});
    foot->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.25f});
    auto* footLog = foot->AddComponent<ContactRecorder>();
    auto* rb = root->AddComponent<Rigidbody2D>();
    auto* rootLog = root->AddComponent<ContactRecorder>();
    engine.EndBuild();

    Step(60);
    ASSERT_NE(footLog->First("enter"), nullptr);
    ASSERT_NE(rootLog->First("enter"), nullptr);
    EXPECT_EQ(rootLog->First("enter")->collision.otherCollider, foot->GetComponent<CircleCollider2D>());
    EXPECT_EQ(rootLog->First("enter")->collision.otherRigidbody, rb);
    // It rests on its foot: the child's offset is part of the body.
    EXPECT_NEAR(root->transform().position().y, 0.75f, 0.03f);
    EXPECT_NEAR(foot->transform().position().y, 0.25f, 0.03f);
}

// Once nobody on either side wants a resting contact's Stay it is no longer sent; a receiver
// that arrives or wakes up later hears it again from the next step on.
TEST_F(ContactsTest, StaysReachReceiversAddedOrEnabledWhileTheContactRests) {
    Floor();
    Rigidbody2D* ball = Ball("ball", {0, 2});
    auto step = [&](int n) {
        for (int i = 0; i < n; ++i) {
            ball->WakeUp();  // resting pairs of sleeping bodies are quiet anyway
            Step();
        }
    };
    step(120);  // landed long ago, with only built-in components: no Stay wanted

    auto* late = ball->gameObject()->AddComponent<ContactRecorder>();
    step(2);
    EXPECT_EQ(late->Count("stay"), 2);

    late->SetEnabled(false);
    step(2);
    late->SetEnabled(true);
    step(2);
    EXPECT_EQ(late->Count("stay"), 4) << "none while it was disabled, every step once enabled again";
}

TEST_F(ContactsTest, DisablingOrDestroyingAToucherEndsTheContactAtOnce) {
    auto* floorLog = Floor()->AddComponent<ContactRecorder>();
    Rigidbody2D* a = Ball("a", {-2, 0.5f});
    Rigidbody2D* b = Ball("b", {2, 0.5f});
    Step(2);
    ASSERT_EQ(floorLog->Count("enter"), 2);

    a->gameObject()->GetComponent<CircleCollider2D>()->SetEnabled(false);
    EXPECT_EQ(floorLog->Count("exit"), 1);  // told before the next step
    EXPECT_EQ(floorLog->events.back().other, "a");

    Object::Destroy(b->gameObject());
    Step();
    EXPECT_EQ(floorLog->Count("exit"), 2);
    EXPECT_EQ(floorLog->events.back().other, "b");
}

TEST_F(ContactsTest, TriggersReportOverlapsAndStopNothing) {
    GameObject* zone = StaticBox("zone", {0, 0}, {4, 0.5f}, BoxCollider2DDef{.isTrigger = true});
    auto* zoneLog = zone->AddComponent<ContactRecorder>();
    Rigidbody2D* ball = Ball("ball", {0, 1.5f}, 0.25f);
    auto* ballLog = ball->gameObject()->AddComponent<ContactRecorder>();
    Step(60);

    EXPECT_LT(ball->position().y, -3);  // fell through
    for (ContactRecorder* log : {zoneLog, ballLog}) {
        EXPECT_EQ(log->Count("trigger enter"), 1);
        EXPECT_GE(log->Count("trigger stay"), 1);
        EXPECT_EQ(log->Count("trigger exit"), 1);
        EXPECT_EQ(log->Count("enter"), 0);
    }
    EXPECT_EQ(zoneLog->First("trigger enter")->other, "ball");
    EXPECT_EQ(ballLog->First("trigger enter")->other, "zone");
}

// A ball on `ballLayer` dropped on a floor on `floorLayer`, with one pair of layers ignored.
bool FallsThrough(int ballLayer, int floorLayer, int ignoreA, int ignoreB) {
    Engine engine;
    Physics2D::IgnoreLayerCollision(ignoreA, ignoreB);
    GameObject* floor = GameObject::Create("floor");
    floor->transform().SetPosition({0, -0.5f});
    floor->SetLayer(floorLayer);
    floor->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {20, 1}});
    GameObject* ball = GameObject::Create("ball");
    ball->SetLayer(ballLayer);
    ball->transform().SetPosition({0, 1});
    ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>();
    engine.Run(60, Time::kFixedDelta);
    return ball->transform().position().y < -1;
}

TEST(LayerMatrix, OnlyTheIgnoredPairPassesThrough) {
    struct Case { int ball, floor, ignoreA, ignoreB; bool through; };
    const Case cases[] = {
        {8, 10, 8, 10, true},
        {8, 10, 10, 8, true},    // symmetric
        {8, 10, 8, 11, false},
        {8, 10, 10, 10, false},
        {8, 8, 8, 8, true},      // a layer can ignore itself
    };
    for (const Case& c : cases)
        EXPECT_EQ(FallsThrough(c.ball, c.floor, c.ignoreA, c.ignoreB), c.through)
            << "ball " << c.ball << ", floor " << c.floor << ", ignored " << c.ignoreA << "/" << c.ignoreB;
}

TEST_F(ContactsTest, MatrixAndLayerChangesApplyToRestingBodies) {
    Floor()->SetLayer(10);
    Rigidbody2D* a = Ball("a", {-2, 0.5f});
    Rigidbody2D* b = Ball("b", {2, 0.5f});
    a->gameObject()->SetLayer(8);
    b->gameObject()->SetLayer(9);
    Step(10);
    ASSERT_NEAR(a->position().y, 0.5f, 0.05f);
    ASSERT_NEAR(b->position().y, 0.5f, 0.05f);

    Physics2D::IgnoreLayerCollision(8, 10);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(10, 8));
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(10) & (1u << 8), 0u);
    Step(30);
    EXPECT_LT(a->position().y, -1);
    EXPECT_NEAR(b->position().y, 0.5f, 0.05f);

    b->gameObject()->SetLayer(8);  // moving an object to an ignored layer takes effect too
    Step(30);
    EXPECT_LT(b->position().y, -1);

    Physics2D::IgnoreLayerCollision(40, 2);  // refused with a log line, nothing changes
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(9, 10));
}

}  // namespace
}  // namespace sk::test
