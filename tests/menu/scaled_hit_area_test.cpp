// A card drawn at part of its size (here the duel invitation popping in) answers where it is
// drawn: its buttons are pressed where they show, not where the full-size card would put them.
#include <gtest/gtest.h>

#include "menu/main/content/duel_invitation.h"
#include "platform/scene/scene_registry.h"
#include "platform/scene/time.h"
#include "shell/pop_up_panel_script.h"
#include "shell/tween_scale_helper.h"
#include "tests/menu/menu_fixture.h"

namespace sk::menu::test {
namespace {

using ScaledCard = MenuTest;

TEST_F(ScaledCard, TheInvitationsButtonsAnswerWhereTheShrunkCardDrawsThem) {
    SceneRegistry::Register(shell::kDuelMenuScene, -1, [] {});
    Veteran("3");
    PlayerProfile::SetInt("lastWin", 1);
    PlayerProfile::SetInt("gameModes", 1);
    DuelInvitationOffered() = false;
    Open();
    GameObject* card = GameObject::Find("inviteCard");
    ASSERT_NE(card, nullptr);
    for (int i = 0; i < 60 && card->transform().localScale().x < 0.55f; ++i) Step(1);
    const float drawn = card->transform().localScale().x;
    ASSERT_GT(drawn, 0.5f);
    ASSERT_LT(drawn, 0.7f) << "the card is still popping in";
    // Held there, as a card stopped with the game's time would be.
    card->GetComponent<shell::TweenScaleHelper>()->SetEnabled(false);
    card->transform().SetLocalScale({0.58f, 0.58f});
    const Vec2 fullSize = card->transform().position() + GameObject::Find("b_nothanks")->transform().localPosition();
    TapAt(fullSize);
    EXPECT_NE(GameObject::Find(kInvitationName), nullptr) << "the full-size card's NO THANKS answered";
    TapAt(GameObject::Find("b_nothanks")->transform().position());
    EXPECT_EQ(engine->sceneName(), "MainMenu") << "the tap drawn on NO THANKS opened the duel";
    EXPECT_EQ(GameObject::Find(kInvitationName), nullptr);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace sk::menu::test
