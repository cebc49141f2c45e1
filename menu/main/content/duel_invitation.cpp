#include "menu/main/content/duel_invitation.h"

#include "arena/arena_layers.h"
#include "arena/modal_sheet.h"
#include "menu/daily_reward.h"
#include "menu/main/content/menu_art.h"
#include "menu/weekly_reward.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_registry.h"
#include "profile/player_profile.h"
#include "shell/persistent_services.h"
#include "shell/pop_up_panel_script.h"
#include "shell/tween_scale_helper.h"

namespace sk::menu {
namespace {
using namespace look;

constexpr int kInviteOrder = 1500;  // over the daily reward and its calendar

bool Due() {
    return !DuelInvitationOffered() && PlayerProfile::GetInt("Pop") != 1 && PlayerProfile::GetInt("lastWin") == 1 &&
           PlayerProfile::GetInt("gameModes") == 1 && PlayerProfile::StoryLevel() >= 3 &&
           SceneRegistry::Find(shell::kDuelMenuScene) != nullptr;
}

// The header is drawn over every world object, so it goes while the invitation is up: its
// buttons (the duel, the shop) would otherwise leave the menu with time still stopped.
// It goes on start, once the menu has filled it in.
class HidesHeader final : public Component {
    void Start() override { Show(false); }
    void OnDisable() override { Show(true); }
    void Show(bool on) {
        GameObject* header = GameObject::FindIncludingInactive("HeaderCanvas");
        if (header && !header->destroyPending()) header->SetActive(on);
    }
};

// The day's rewards come first, and an advertisement being fetched: the invitation shows once
// their panels are gone (it stops the game, and the loading panel waits on game time).
class InvitationWaits final : public Component {
public:
    Ref<GameObject> invitation;
    void Update() override {
        for (const char* panel : {dailyReward::kObjectName, weeklyReward::kObjectName, "dayReward", shell::kLoadingPanelName})
            if (GameObject::Find(panel)) return;
        if (GameObject* g = invitation.get()) g->SetActive(true);
        GameObject::Destroy(gameObject());
    }
};

shell::TweenScaleHelper* Tween(GameObject* g, Vec2 to, float seconds, Ease ease, TweenLoop loop) {
    auto* t = g->AddComponent<shell::TweenScaleHelper>();
    t->EndPoint = to;
    t->time = seconds;
    t->EaseType = ease;
    t->loopType = loop;
    return t;
}
}  // namespace

bool& DuelInvitationOffered() {
    static bool offered = false;
    return offered;
}

GameObject* PlaceDuelInvitation() {
    if (!Due()) return nullptr;
    DuelInvitationOffered() = true;
    GameObject* root = GameObject::Create(kInvitationName);
    root->AddComponent<shell::PopUppanelScript>();
    root->AddComponent<HidesHeader>();
    Transform* t = &root->transform();
    // The shade takes the taps beside the card, so nothing beneath it is pressed.
    GameObject* shade = Box("b_popShade", t, {0, 0}, {80, 40}, Color(0, 0, 0, 0.65f), kInviteOrder, 0);
    shade->SetLayer(arena::layers::kButtons);
    shade->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {80, 40}, .isTrigger = true});
    shade->AddComponent<arena::ModalSheet>();

    GameObject* card = Card("inviteCard", t, {0, 0.2f}, {13, 8.6f}, kCard, kInviteOrder + 1);
    card->transform().SetLocalScale({0.1f, 0.1f});
    Tween(card, {1, 1}, 0.35f, Ease::OutBack, TweenLoop::None);  // pops in
    Transform* c = &card->transform();
    Icon("sword", c, {-4.6f, 2.9f}, 1.3f, kGold, kInviteOrder + 3);
    Icon("sword", c, {4.6f, 2.9f}, 1.3f, kGold, kInviteOrder + 3);
    Caption("title", c, {0, 2.9f}, "CHALLENGE DUEL", 0.75f, kGold, kInviteOrder + 3);
    Caption("line", c, {0, 1.5f}, "Two ragdoll fighters, thirty weapons,", 0.42f, kInk, kInviteOrder + 3, false);
    Caption("line2", c, {0, 0.8f}, "one against the computer or a friend.", 0.42f, kInk, kInviteOrder + 3, false);
    Caption("line3", c, {0, -0.1f}, "Try it now?", 0.5f, kInk, kInviteOrder + 3);
    GameObject* go = Button("b_changeScene", c, {0, -1.6f}, {7.5f, 1.5f}, kPlayGreen, "PLAY THE DUEL", "play",
                            kInviteOrder + 4);
    Tween(go, {1.07f, 1.07f}, 0.6f, Ease::InOutSine, TweenLoop::PingPong);  // draws the eye
    Button("b_nothanks", c, {0, -3.1f}, {4.5f, 0.9f}, kCardLight, "NO THANKS", "", kInviteOrder + 4, kMutedInk);
    root->SetActive(false);
    GameObject::Create("invitationWaits")->AddComponent<InvitationWaits>()->invitation = root;
    return root;
}

}  // namespace sk::menu
