#include <gtest/gtest.h>

#include "platform/render/ui/text.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_registry.h"
#include "platform/scene/time.h"
#include "shell/profile_notice_banner.h"
#include "tests/shell/shell_fixture.h"

namespace sk::shell {
namespace {

using test::ShellTest;

// The damaged-profile notice shows its text over the first screen, stays through the first
// scene load, and goes after a few seconds (even while the game is paused) or at a press.
TEST_F(ShellTest, TheProfileNoticeShowsItsTextAndGoesByItself) {
    ShowProfileNotice("");
    EXPECT_EQ(GameObject::Find("profileNotice"), nullptr) << "nothing to tell, nothing shown";

    SceneRegistry::Register("next", -1, [] {});
    ShowProfileNotice("Your profile could not be read");
    Step();
    GameObject* notice = GameObject::Find("profileNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->GetComponentInChildren<Text>()->text, "Your profile could not be read");
    engine.LoadSceneNow("next");
    Time::SetTimeScale(0);
    Wait(5);
    EXPECT_NE(GameObject::Find("profileNotice"), nullptr);
    Wait(5);
    EXPECT_EQ(GameObject::Find("profileNotice"), nullptr);
    Time::SetTimeScale(1);

    ShowProfileNotice("again");
    Step();
    in.SimulateMouseButton(0, true);
    Step();
    in.SimulateMouseButton(0, false);
    Step(2);
    EXPECT_EQ(GameObject::Find("profileNotice"), nullptr) << "a press sends it away";
}

}  // namespace
}  // namespace sk::shell
