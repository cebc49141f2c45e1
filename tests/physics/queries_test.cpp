// Ray, point and circle queries with layer masks and trigger settings.
#include "tests/physics/physics_fixture.h"

namespace sk::test {
namespace {

// Checks which colliders the Physics2D queries return for given masks, trigger settings and
// transforms. SetUp lays three boxes along the x axis and keeps their colliders, and the tests
// compare query results with those pointers. No test here steps the engine, so the queries have to
// work from objects as they were just created, moved, scaled or switched off.
class QueriesTest : public PhysicsTest {
protected:
    // Along the x axis: a trigger at 1.5, a box at 3 (layer 0) and one at 6 (layer 5), 1 unit wide.
    void SetUp() override {
        trigger = StaticBox("trigger", {1.5f, 0}, {1, 1}, BoxCollider2DDef{.isTrigger = true})->GetComponent<Collider2D>();
        a = StaticBox("a", {3, 0}, {1, 1})->GetComponent<Collider2D>();
        GameObject* bObj = StaticBox("b", {6, 0}, {1, 1});
        // The layer is set after the collider was added, so the mask tests also show that a query
        // goes by the layer the object has now.
        bObj->SetLayer(5);
        b = bObj->GetComponent<Collider2D>();
    }
    Collider2D *trigger = nullptr, *a = nullptr, *b = nullptr;
};

TEST_F(QueriesTest, RaycastFindsTheNearestAcceptedColliderBeforeAnyStep) {
    // A null expected means that the ray must miss. The value of at is the x of the box's near
    // face, for example 3 - 0.5 = 2.5 for a.
    struct Case { float distance; uint32_t mask; bool triggers; Collider2D* const* expected; float at; };
    const Case cases[] = {
        {Physics2D::Infinity, Physics2D::AllLayers, true, &trigger, 1.0f},
        {Physics2D::Infinity, Physics2D::AllLayers, false, &a, 2.5f},
        {Physics2D::Infinity, 1u << 5, false, &b, 5.5f},
        {2.0f, Physics2D::AllLayers, false, nullptr, 0},
    };
    for (const Case& c : cases) {
        Physics2D::SetQueriesHitTriggers(c.triggers);
        // The direction has length 2 on purpose, while distances are in world units. In the last
        // case a limit of 2 stops short of the face at 2.5; a direction left unscaled would reach
        // 4 and hit it.
        RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0}, c.distance, c.mask);
        Collider2D* want = c.expected ? *c.expected : nullptr;
        EXPECT_EQ(hit.collider, want) << c.distance << " " << c.mask << " " << c.triggers;
        if (!want) continue;
        EXPECT_NEAR(hit.distance, c.at, 1e-3f);
        EXPECT_NEAR(hit.point.x, c.at, 1e-3f);
        EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
        EXPECT_EQ(hit.gameObject(), want->gameObject());
    }
}

TEST_F(QueriesTest, RaycastAllIsSortedAndRaysStartingInsideHitAtZero) {
    std::vector<RaycastHit2D> hits = Physics2D::RaycastAll({0, 0}, {1, 0});
    // Three hits mean that the trigger counts too, as no setting has been changed at this point.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, trigger);
    EXPECT_EQ(hits[1].collider, a);
    EXPECT_EQ(hits[2].collider, b);
    EXPECT_LT(hits[1].fraction, hits[2].fraction);

    RaycastHit2D inside = Physics2D::Raycast({3, 0}, {1, 0});
    EXPECT_EQ(inside.collider, a);
    EXPECT_EQ(inside.distance, 0);
    // A ray without a direction tests its origin, as a tap on a button does.
    EXPECT_EQ(Physics2D::Raycast({6.2f, 0.3f}, {0, 0}).collider, b);
    EXPECT_FALSE(Physics2D::Raycast({10, 0}, {0, 0}));
    Physics2D::SetQueriesStartInColliders(false);
    // The origin is the centre of a, which is now passed over, so the ray goes on to b.
    EXPECT_EQ(Physics2D::Raycast({3, 0}, {1, 0}).collider, b);
}

TEST_F(QueriesTest, PointAndCircleQueriesUseMasks) {
    EXPECT_EQ(Physics2D::OverlapPoint({6, 0.4f}), b);
    EXPECT_EQ(Physics2D::OverlapPoint({6, 0.4f}, 1u << 0), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({4.5f, 0}), nullptr);
    EXPECT_TRUE(a->OverlapPoint({3.4f, -0.4f}));

    // The centre is 1 unit from the faces at 3.5 and 5.5. A radius of 1.2 touches both boxes, and
    // either may be returned, so the check is for any hit; 0.8 touches neither.
    EXPECT_NE(Physics2D::OverlapCircle({4.5f, 0}, 1.2f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({4.5f, 0}, 0.8f), nullptr);
    std::vector<Collider2D*> all = Physics2D::OverlapCircleAll({4.5f, 0}, 1.2f);
    // The trigger ends at x = 2, which is 2.5 from the centre, so it is not among the two.
    EXPECT_EQ(all.size(), 2u);
    std::vector<Collider2D*> masked = Physics2D::OverlapCircleAll({4.5f, 0}, 1.2f, 1u << 0);
    ASSERT_EQ(masked.size(), 1u);
    EXPECT_EQ(masked[0], a);
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0}), nullptr);
}

TEST_F(QueriesTest, QueriesSeeObjectsWhereGameCodePutThemAndAtTheirScale) {
    a->transform().SetPosition({999, 999});  // hidden far away, as menus do
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({999, 999}), a);

    a->transform().SetLocalScale({4, 2});
    // The result is not needed: the query is made so that the collider takes on the new scale
    // before its bounds are read.
    Physics2D::OverlapPoint({0, 0});
    // Extents are half sizes: a box of 1 by 1 scaled by 4 and 2 gives 2 and 1.
    EXPECT_NEAR(a->bounds().extents.x, 2, 1e-4f);
    EXPECT_NEAR(a->bounds().extents.y, 1, 1e-4f);

    b->gameObject()->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({6, 0}), nullptr);
    b->gameObject()->SetActive(true);
    EXPECT_EQ(Physics2D::OverlapPoint({6, 0}), b);
}

}  // namespace
}  // namespace sk::test
