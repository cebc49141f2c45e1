// The small components of the menu and of the battle's online-unlock notice.
#include "menu/main/button_zfix.h"
#include "menu/text_online_unlocked.h"
#include "tests/menu/menu_fixture.h"

namespace sk::menu::test {
namespace {

using Components = MenuTest;

TEST_F(Components, TheOnlineUnlockNoticeShowsThenSinks) {
    GameObject* holder = GameObject::Create("holder");
    GameObject* notice = GameObject::Create("t_onlineUnlocked", &holder->transform());
    notice->transform().SetLocalPosition({0, 999});
    notice->AddComponent<textOnlineUnlocked>();
    Step(1);
    EXPECT_EQ(notice->transform().localPosition(), (Vec2{0, 0}));
    StepSeconds(2.4f);
    EXPECT_EQ(notice->transform().localPosition().y, 0);
    StepSeconds(1.0f);
    EXPECT_NEAR(notice->transform().localPosition().y, -1.5f * 0.9f, 0.05f);
}

TEST_F(Components, ThePulseRunsBetweenTheStartScaleAndItsTopShrinkingFirst) {
    GameObject* b = GameObject::Create("b");
    b->transform().SetLocalScale({2, 2});
    b->AddComponent<ButtonZfix>();
    Step(1);
    float first = b->transform().localScale().x;
    Step(1);
    EXPECT_LT(b->transform().localScale().x, first);
    float lo = 10, hi = 0;
    for (int i = 0; i < 900; ++i) {
        Step(1);
        lo = std::min(lo, b->transform().localScale().x);
        hi = std::max(hi, b->transform().localScale().x);
    }
    EXPECT_NEAR(lo, 2.0f, 1e-3f);
    EXPECT_NEAR(hi, 2.4f, 1e-3f);
}

}  // namespace
}  // namespace sk::menu::test
