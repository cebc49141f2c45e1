/*
 * Pulls a fighter's hand off its body and checks that the pin puts it back at once, while a gap
 * within the slack is left alone.
 */
#include <vector>

#include "arena/body_point_fix.h"
#include "core_fixture.h"
#include "platform/scene/time.h"

namespace sk::arena::test {
namespace {

// A limb and the point on its body it is pinned to.
struct Pin {
    GameObject* limb;
    GameObject* point;
};

// Pins are listed in child order, so the index used below depends on the order in which the
// fighter's limbs are created.
std::vector<Pin> PinsOf(GameObject* root) {
    std::vector<Pin> pins;
    for (Transform* part : root->transform().children())
        if (auto* fix = part->gameObject()->GetComponent<bodyPointFix>()) pins.push_back({part->gameObject(), fix->pivot.get()});
    return pins;
}

float Gap(const Pin& p) { return Vec2::Distance(p.limb->transform().position(), p.point->transform().position()); }

TEST_F(CoreTest, ALimbTornFromItsPointIsPutBackAndOneWithinTheSlackIsLeftToItsHinge) {
    GameObject* fighter = Fighter("Enemy", {0, 0});
    Step(60);
    const Pin hand = PinsOf(fighter)[1];
    auto* body = hand.limb->GetComponent<Rigidbody2D>();

    body->SetPosition(hand.point->transform().position() + Vec2{1.5f, 0});
    Time::SetTimeScale(0);  // frames without steps: only the pin moves anything
    engine->Run(1);
    EXPECT_LT(Gap(hand), 1e-4f);

    const Vec2 near = hand.point->transform().position() + Vec2{bodyPointFix::kSlack / 2, 0};
    // Half the slack is a gap the pin must ignore; with no steps running, the position has to stay
    // exactly equal.
    body->SetPosition(near);
    engine->Run(1);
    EXPECT_EQ(hand.limb->transform().position(), near);
    // The time scale is set through a static call, so it is put back for whatever runs next.
    Time::SetTimeScale(1);
}

}  // namespace
}  // namespace sk::arena::test
