// The small components of the menu and of the battle's online-unlock notice.
#include "menu/main/button_zfix.h"
#include "menu/main/menu_decorations.h"
#include "menu/main/red_marker.h"
#include "menu/main/timed_reveals.h"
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

TEST_F(Components, ARedMarkerGoesWithTheLastWatchedObjectAndTakesItsGift) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* gift = GameObject::Create("gift");
    GameObject* dot = GameObject::Create("dot");
    auto* marker = dot->AddComponent<redMarker>();
    marker->objects = {a, b};
    marker->gift = gift;
    marker->timer = 1;
    Object::Destroy(a);
    Object::Destroy(b);
    StepSeconds(0.3f);
    EXPECT_TRUE(Ref<GameObject>(dot).get()) << "it waits until its timer falls below 0.5";
    StepSeconds(0.3f);
    EXPECT_EQ(GameObject::Find("dot"), nullptr);
    EXPECT_EQ(GameObject::Find("gift"), nullptr);

    GameObject* grand = GameObject::Create("grand");
    GameObject* parent = GameObject::Create("parent", &grand->transform());
    GameObject* hanging = GameObject::Create("hanging", &parent->transform());
    hanging->AddComponent<onRedMarker>();
    Step(1);
    EXPECT_EQ(hanging->transform().parent(), &grand->transform());
    Object::Destroy(parent);
    Step(2);
    EXPECT_EQ(GameObject::Find("hanging"), nullptr);
}

TEST_F(Components, TimedRevealsHideAndComeBack) {
    GameObject* exit = GameObject::Create("exit");
    exit->AddComponent<ExitButtonShow>()->timer = 1;
    Step(1);
    EXPECT_EQ(exit->transform().position().x, 999);
    engine->SetTimeScale(0);  // it counts real time
    StepSeconds(1.1f);
    EXPECT_EQ(exit->transform().position().x, 0);
    EXPECT_EQ(exit->GetComponent<ExitButtonShow>(), nullptr);
    engine->SetTimeScale(1);

    GameObject* effect = GameObject::Create("effect");
    auto* spawner = effect->AddComponent<InstantiatePrefab>();
    GameObject* target = GameObject::Create("target");
    target->transform().SetPosition({3, 4});
    effect->SendMessage("DoScript", target);
    Step(1);
    EXPECT_EQ(effect->transform().position(), (Vec2{3, 4}));
    (void)spawner;
    StepSeconds(4.1f);
    EXPECT_EQ(GameObject::Find("effect"), nullptr);
}

TEST_F(Components, RockingTurnsOneWayRisingAndBackFalling) {
    GameObject* g = GameObject::Create("rock");
    auto* rock = g->AddComponent<rotatePingPongZ>();
    rock->maxTime = 1;
    rock->speed = 90;
    StepSeconds(1.0f);
    float top = g->transform().localRotation();
    EXPECT_GT(top, 30);
    StepSeconds(1.0f);
    EXPECT_NEAR(g->transform().localRotation(), 0, 3);
}

}  // namespace
}  // namespace sk::menu::test
