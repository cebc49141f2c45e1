/*
 * Checks that Transform turns local position, rotation and scale into world values and back
 * through a chain of parents. World poses are remembered once read, so several tests read a pose,
 * change an ancestor and read again to see that the change arrives. The stamp, which lets a caller
 * notice a changed pose, is followed the same way. The rest covers mirrored parents, reparenting
 * and activation.
 */
#include <gtest/gtest.h>

#include "platform/scene/engine.h"

namespace sk {
namespace {

// Compares with a tolerance because rotations go through sines and cosines and rarely land on
// exact values.
void ExpectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}

TEST(Transform, WorldValuesComposeThroughParents) {
    Engine engine;
    GameObject* p = GameObject::Create("p");
    p->transform().SetPosition({10, 0});
    p->transform().SetRotation(90);
    p->transform().SetLocalScale({2, 2});
    GameObject* c = GameObject::Create("c", &p->transform());
    c->transform().SetLocalPosition({1, 0});
    c->transform().SetLocalRotation(10);
    // Scale, then rotate, then move: (1, 0) doubled is (2, 0), turned by 90 degrees is (0, 2), and
    // moved by (10, 0) is (10, 2).
    ExpectNear(c->transform().position(), {10, 2});
    EXPECT_NEAR(c->transform().rotation(), 100, 1e-4f);
    c->transform().SetPosition({10, 4});
    // The way back: (10, 4) less (10, 0) is (0, 4), turned by -90 degrees is (4, 0), and halved is
    // (2, 0).
    ExpectNear(c->transform().localPosition(), {2, 0});
    ExpectNear(p->transform().InverseTransformPoint(p->transform().TransformPoint({3, -1})), {3, -1});
}

TEST(Transform, WorldPoseFollowsEveryChangeUpTheChain) {
    Engine engine;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", &a->transform());
    GameObject* c = GameObject::Create("c", &b->transform());
    c->transform().SetLocalPosition({1, 0});
    ExpectNear(c->transform().position(), {1, 0});  // remembered from here on
    a->transform().SetLocalPosition({5, 5});
    ExpectNear(c->transform().position(), {6, 5});
    b->transform().SetLocalRotation(90);
    // The offset (1, 0) turns to (0, 1) and is added to the (5, 5) of b.
    ExpectNear(c->transform().position(), {5, 6});
    ExpectNear(c->transform().right(), {0, 1});
    a->transform().SetLocalScale({2, 2});
    ExpectNear(c->transform().position(), {5, 7});
    // (5, 9) less (5, 7) is (0, 2), turned back is (2, 0), and divided by the scale of 2 is (1,
    // 0).
    ExpectNear(c->transform().InverseTransformPoint({5, 9}), {1, 0});
    // The parent read first (so its pose is fresh) still leaves the child to follow.
    a->transform().SetLocalPosition({1, 0});
    ExpectNear(b->transform().position(), {1, 0});
    ExpectNear(c->transform().position(), {1, 2});
    // By default detaching keeps the world position, so the local one has to take over what the
    // parents contributed.
    c->transform().SetParent(nullptr);
    ExpectNear(c->transform().position(), {1, 2});
    a->transform().SetLocalPosition({0, 0});
    // Moving the old ancestor has no effect any more.
    ExpectNear(c->transform().position(), {1, 2});
}

TEST(Transform, StampOfAReadPoseMovesWithItsAncestorsOnly) {
    Engine engine;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", &a->transform());
    GameObject* c = GameObject::Create("c", &b->transform());
    GameObject* sibling = GameObject::Create("sibling", &a->transform());
    c->transform().SetLocalPosition({1, 0});
    ExpectNear(c->transform().position(), {1, 0});
    const uint64_t read = c->transform().stamp();
    sibling->transform().SetLocalPosition({3, 3});
    // A sibling's move must not count, or users of the stamp would redo work for nothing.
    EXPECT_EQ(c->transform().stamp(), read);
    a->transform().SetLocalPosition({0, 2});
    // The stamp shows the move before c's own position has been read again.
    EXPECT_GT(c->transform().stamp(), read);
    ExpectNear(b->transform().position(), {0, 2});  // b current again, c not yet
    const uint64_t moved = c->transform().stamp();
    ExpectNear(c->transform().position(), {1, 2});
    // Reading refreshes the remembered pose but is not a change, so the stamp stays.
    EXPECT_EQ(c->transform().stamp(), moved);
    b->transform().SetLocalRotation(90);
    EXPECT_GT(c->transform().stamp(), moved);
    // b stands at (0, 2) and turns the offset (1, 0) into (0, 1).
    ExpectNear(c->transform().position(), {0, 3});
}

TEST(Transform, MirroredParentTurnsChildrenTheOtherWay) {
    Engine engine;
    GameObject* p = GameObject::Create("p");
    p->transform().SetLocalScale({-1, 1});
    GameObject* c = GameObject::Create("c", &p->transform());
    c->transform().SetLocalPosition({1, 0});
    c->transform().SetLocalRotation(30);
    ExpectNear(c->transform().position(), {-1, 0});
    // A mirror on one axis reverses the sense of rotation, so local 30 reads as -30 in the world.
    EXPECT_NEAR(c->transform().rotation(), -30, 1e-4f);
    c->transform().SetRotation(-45);
    // Setting the world rotation has to apply the same reversal, or the sign would come out wrong.
    EXPECT_NEAR(c->transform().localRotation(), 45, 1e-4f);
}

TEST(Transform, ReparentingKeepsTheWorldPoseAndRefusesCycles) {
    Engine engine;
    GameObject* a = GameObject::Create("a");
    a->transform().SetPosition({5, 5});
    a->transform().SetRotation(45);
    GameObject* b = GameObject::Create("b");
    b->transform().SetPosition({6, 5});
    b->transform().SetParent(&a->transform());
    ExpectNear(b->transform().position(), {6, 5});
    // The world rotation stays 0 under a parent turned by 45 degrees, so the local one must have
    // become -45.
    EXPECT_NEAR(b->transform().rotation(), 0, 1e-4f);
    a->transform().SetParent(&b->transform());  // would be a cycle
    // The refused call leaves a as a root instead of raising an error.
    EXPECT_EQ(a->transform().parent(), nullptr);
    b->transform().SetParent(nullptr, false);
    // Detaching also takes b out of the child list of its old parent.
    EXPECT_EQ(a->transform().childCount(), 0);
}

TEST(Transform, ParentActivationGovernsChildren) {
    Engine engine;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", &a->transform());
    a->SetActive(false);
    // The own flag is kept apart from the effective state, so a child remembers its setting while
    // its parent is off.
    EXPECT_TRUE(b->activeSelf());
    EXPECT_FALSE(b->activeInHierarchy());
}

}  // namespace
}  // namespace sk
