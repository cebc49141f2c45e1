// The shop screen's frame, the information page, the spin wheel's page and the achievements.
#include <string>

#include "menu/content/reward_pages.h"
#include "menu/economy/content/weapon_offers.h"
#include "menu/main/button_achivements.h"
#include "menu/main/content/menu_art.h"
#include "menu/main/content/menu_pages.h"
#include "menu/main/menu.h"
#include "menu/main/settings_panel.h"
#include "arena/arena_layers.h"
#include "arena/modal_sheet.h"
#include "platform/physics/box_collider.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"
#include "skirmora_version.h"

namespace sk::menu {
namespace {
using namespace look;

// Puts a comma before each group of three digits, working from the right so that earlier
// insertions do not shift the places still to come: 1234567 becomes 1234,567 and then 1,234,567.
// The test i > 0 keeps 300 from turning into ",300". Meant for zero and above, since a minus sign
// would count as a digit.
std::string Thousands(int n) {
    std::string s = std::to_string(n);
    for (int i = static_cast<int>(s.size()) - 3; i > 0; i -= 3) s.insert(static_cast<size_t>(i), ",");
    return s;
}
}  // namespace

void BuildShopScreen(Transform* page, Menu& menu) {
    struct Tab {
        const char* name;
        const char* label;
    };
    // The order here is also the order of the pages placed on "ShopMenu" below, and of the entries
    // in pressBtnshop.
    const Tab tabs[] = {{"b_offerDay", "WEAPONS"}, {"b_chests", "CHESTS"}, {"b_resources", "DAILY GOODS"}, {"b_other", "EARN"}};
    Box("shopButtonSelect", page, {-6.3f, kInnerTabY}, {4.2f, 1.1f}, kGold, kButtonOrder - 1, 0.4f);
    float x = -6.3f;
    for (const Tab& t : tabs) {
        // The icon name is left empty so that the label is the first child, which the recolouring
        // after the loop depends on.
        menu.pressBtnshop.push_back(
            Button(t.name, page, {x, kInnerTabY}, {3.9f, 0.85f}, kTabFace, t.label, "", kButtonOrder, Color::Bytes(77, 76, 76)));
        x += 4.2f;
    }
    // Marks the weapons tab as chosen from the start, since its page lies at y 0 and is the one in
    // view. The loop has just filled the list, so front() has an element.
    if (auto* label = menu.pressBtnshop.front()->transform().GetChild(0)->gameObject()->GetComponent<TextMesh>())
        label->color = Color::Bytes(143, 20, 3);
    GameObject* board = GameObject::Create("ShopMenu", page);
    // Pages hang below one another 100 apart, each named after the height the board must rise to
    // show it: "300.Other" lies at -300.
    auto sub = [&](const char* name, float y) {
        GameObject* g = GameObject::Create(name, &board->transform());
        g->transform().SetLocalPosition({0, y});
        return &g->transform();
    };
    BuildWeaponOffers(sub("0.OfferDay", 0));
    BuildChestOffers(sub("100.Chests", -100));
    BuildFreeChests(sub("200.Resources", -200));  // the free daily goods
    BuildEarningPage(sub("300.Other", -300));
}

// Gold and gems are earned, not bought: the page says where they come from.
void BuildEarningPage(Transform* page) {
    // The texts and icons are children of the card, so their positions count from its centre and
    // moving the card moves them all.
    GameObject* card = Card("earnCard", page, {0, -0.2f}, {13, 6.4f}, kCard, kPageOrder);
    Transform* t = &card->transform();
    Icon("gold", t, {-1.0f, 2.1f}, 1.3f, kInk, kPageOrder + 2);
    Icon("gem", t, {1.0f, 2.1f}, 1.3f, kInk, kPageOrder + 2);
    Caption("title", t, {0, 0.9f}, "EARN GOLD & GEMS", 0.65f, kGold, kPageOrder + 2);
    const char* lines[] = {"Win story and multiplayer battles", "Claim your achievements", "Collect the daily reward",
                           "Spin the wheel"};
    float y = 0.0f;
    for (const char* line : lines) {
        Caption("way", t, {0, y}, line, 0.4f, kInk, kPageOrder + 2, false);
        y -= 0.72f;
    }
}

void BuildInfoPage(Transform* page) {
    // This page has no inner tabs, so the title can use the strip that they take on the shop and
    // inventory screens.
    Caption("title", page, {0, 4.05f}, "HOW TO PLAY", 0.8f, kInk, kPageOrder + 4);
    GameObject* card = Card("rules", page, {-3.2f, 0.3f}, {12.4f, 6.6f}, kCard, kPageOrder);
    const char* lines[] = {
        "Steer your fighter with the joystick (or W A S D).",
        "Your weapon hangs on a cord: swing it into the rival.",
        "The faster it swings, the harder it hits.",
        "DROP lets go of your weapon; touch one to pick it up.",
        "Victories pay gold, gems, materials and runes.",
        "Multiplayer opens after story level 10.",
        "",
        "CHALLENGE DUEL: the stick, W A S D or arrows aim your arm.",
        "Hold up to jump, down to shield; let go to fire a glowing ultimate.",
        "Two players: left half, W A S D, pad 1 / right half, arrows, pad 2.",
        "Throw the rival off the map or empty its bar. Esc or P pauses.",
    };
    // Eleven entries stepping by 0.56 run from 2.75 to -2.85, and the card ends at -3.3; one more
    // line would be centred at -3.41, past the edge. The empty string takes a step like any other
    // and makes the gap before the duel's rules.
    float y = 2.75f;
    for (const char* line : lines) {
        auto* t = Caption("rule", &card->transform(), {-5.7f, y}, line, 0.33f, kInk, kPageOrder + 2, false);
        // The anchor makes x the start of the line, so all the rules begin 0.5 from the card's
        // left edge at -6.2 whatever their length.
        t->anchor = TextAnchor::MiddleLeft;
        y -= 0.56f;
    }
    // Placed on the page just under the card, whose lower edge is at 0.3 - 3.3 = -3.0.
    Caption("version", page, {-3.2f, -3.5f}, std::string("Skirmora ") + SKIRMORA_VERSION, 0.3f, kMutedInk, kPageOrder + 2,
            false);
    Button("b_sound", page, {6.4f, 2.2f}, {5.0f, 1.3f}, kCardLight, "SOUND", "speaker", kButtonOrder);
    GameObject* insta = Button("b_insta", page, {6.4f, -0.2f}, {5.0f, 1.3f}, Color::Bytes(193, 53, 132), "FOLLOW US",
                               "camera", kButtonOrder);
    // The reward row belongs to the button, so it moves and hides with it. At local y -1.15 it
    // hangs below the face, which ends at -0.65. The amounts are fixed captions written out here.
    Transform* i = &insta->transform();
    Icon("gold", i, {-1.7f, -1.15f}, 0.5f, kInk, kButtonOrder + 3);
    Caption("goldReward", i, {-0.8f, -1.15f}, "+3000", 0.34f, kGold, kButtonOrder + 3);
    Icon("gem", i, {0.4f, -1.15f}, 0.5f, kInk, kButtonOrder + 3);
    Caption("gemReward", i, {1.1f, -1.15f}, "+40", 0.34f, kGold, kButtonOrder + 3);
    Button("b_settings", page, {6.4f, -2.9f}, {5.0f, 1.3f}, kCardLight, "SETTINGS", "hammer", kButtonOrder);
    BuildSettingsPanel(page);
}

void BuildSettingsPanel(Transform* page) {
    GameObject* panelObj = GameObject::Create("SettingsPanel", page);
    // The panel is built together with the page but waits far above the view, so opening it is a
    // matter of moving it and not of creating it.
    panelObj->transform().SetLocalPosition({0, 999});
    auto* panel = panelObj->AddComponent<settingsPanel>();
    Transform* p = &panelObj->transform();
    // The pop-up band is above the tab bar's, so the open panel covers the tabs as well as the
    // page.
    constexpr int kOrder = kPopupOrder;
    // The shade takes the taps beside the card, so the page and the tabs beneath are not pressed.
    // Square-cornered and larger than any window, so a wide screen shows no edge of it.
    GameObject* shade = Box("b_set_shade", p, {0, 0}, {60, 40}, Color(0, 0, 0, 0.65f), kOrder, 0);
    shade->SetLayer(arena::layers::kButtons);
    // The tap box is as large as the shade's picture, so a tap is caught wherever the page looks
    // darkened.
    shade->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {60, 40}, .isTrigger = true});
    shade->AddComponent<arena::ModalSheet>();
    // The rows below are children of the card and use its local coordinates. They step down by 1.1
    // from 2.45 to -1.95, which leaves the bottom of the card for the privacy button.
    GameObject* card = Card("settingsCard", p, {0, 0.1f}, {14, 8.6f}, kCard, kOrder + 1);
    Transform* c = &card->transform();
    Caption("title", c, {0, 3.55f}, "SETTINGS", 0.7f, kGold, kOrder + 3);
    Button("b_set_close", c, {6.2f, 3.5f}, {1.1f, 1.1f}, kDanger, "X", "", kOrder + 4);
    auto row = [&](const char* caption, float y) {
        auto* t = Caption("label", c, {-6.2f, y}, caption, 0.45f, kInk, kOrder + 3);
        t->anchor = TextAnchor::MiddleLeft;
    };
    // A volume row: "-", the stored percentage, "+".
    auto volume = [&](const char* caption, const std::string& key, const char* text, float y) {
        row(caption, y);
        Button("b_set_" + key + "Down", c, {0.6f, y}, {1.3f, 0.95f}, kCardLight, "-", "", kOrder + 4);
        TextMesh* t = Caption(text, c, {2.55f, y}, "100%", 0.5f, kGold, kOrder + 3);
        Button("b_set_" + key + "Up", c, {4.5f, y}, {1.3f, 0.95f}, kCardLight, "+", "", kOrder + 4);
        return t;
    };
    // The component is handed its texts directly here, so a new row with a changing value needs a
    // field assigned in the same way.
    panel->volumeText = volume("SOUND VOLUME", "volume", "volume", 2.45f);
    panel->musicText = volume("MUSIC", "music", "musicVolume", 1.35f);
    panel->effectsText = volume("EFFECTS", "effects", "effectsVolume", 0.25f);
    row("FULLSCREEN", -0.85f);
    // The button gets no label of its own; the caption added next shows the state, and its pointer
    // is kept because Button returns the object and not its text. The stick row below does the
    // same.
    GameObject* full = Button("b_set_fullscreen", c, {2.55f, -0.85f}, {5.2f, 0.95f}, kCardLight, "", "", kOrder + 4);
    panel->fullscreenText = Caption("fullscreenState", &full->transform(), {0, 0}, "OFF", 0.45f, kInk, kOrder + 6);
    row("ON-SCREEN STICK", -1.95f);
    GameObject* controls = Button("b_set_controls", c, {2.55f, -1.95f}, {5.2f, 0.95f}, kCardLight, "", "", kOrder + 4);
    panel->controlsText = Caption("controlsState", &controls->transform(), {0, 0}, "SHOWN", 0.45f, kInk, kOrder + 6);
    Button("b_set_privacy", c, {0, -3.25f}, {7.0f, 1.1f}, kAccent, "PRIVACY POLICY", "info", kOrder + 4);
}

void BuildAchievementsPage(Transform* page) {
    Caption("title", page, {0, 4.05f}, "ACHIEVEMENTS", 0.8f, kInk, kPageOrder + 4);
    // The grid follows the goal table, so a goal added there gets its button here without further
    // changes.
    for (int i = 0; i < AchievementGoalCount(); ++i) {
        const AchievementGoal& goal = AchievementGoalAt(i);
        // Four columns, filled row by row: i = 5 is column 1 of row 1, at (-2.5, -0.15). The steps
        // of 5.0 and 2.5 leave gaps of 0.3 around buttons of 4.7 by 2.2. Three rows fit, the last
        // centred at -2.65; a thirteenth goal would start a row at -5.15, below kContentBottom.
        Vec2 at{-7.5f + 5.0f * static_cast<float>(i % 4), 2.35f - 2.5f * static_cast<float>(i / 4)};
        GameObject* b = Button(std::string("achievement_") + goal.key, page, at, {4.7f, 2.2f}, kCardLight, "", "",
                               kButtonOrder);
        b->tag = "Untagged";  // the achievement's own start decides
        Transform* t = &b->transform();
        auto* caption = Caption("goal", t, {-0.15f, 0.45f}, goal.caption, 0.25f, kInk, kButtonOrder + 4);
        (void)caption;
        // Icons and amounts share one parent, so the component can treat the whole reward as a
        // single object through img_reward.
        GameObject* reward = GameObject::Create("reward", t);
        reward->transform().SetLocalPosition({0, -0.35f});
        Transform* r = &reward->transform();
        Icon("gold", r, {-1.75f, 0}, 0.45f, kInk, kButtonOrder + 4);
        // Only the gold is grouped by thousands; the gems are printed as they are.
        Caption("gold", r, {-0.85f, 0}, Thousands(goal.gold), 0.3f, kGold, kButtonOrder + 4);
        Icon("gem", r, {0.45f, 0}, 0.45f, kInk, kButtonOrder + 4);
        Caption("gems", r, {1.15f, 0}, std::to_string(goal.gems), 0.3f, Color::Bytes(120, 240, 180), kButtonOrder + 4);
        GameObject* lock = GameObject::Create("lock", t);
        // Tucks the badge into the top right corner: the button reaches 2.35 by 1.1 from its
        // centre, and the badge is 0.31 to each side of (2.05, 0.78).
        lock->transform().SetLocalPosition({2.05f, 0.78f});
        Box("shade", &lock->transform(), {0, 0}, {0.62f, 0.62f}, Color(0, 0, 0, 0.45f), kButtonOrder + 5, 0.5f);
        Icon("lock", &lock->transform(), {0, 0}, 0.42f, kMutedInk, kButtonOrder + 6);
        // Added after the reward and the lock exist, because it is given both. The goal's key goes
        // into pref and also into the object's name, so renaming a key changes the two together.
        auto* a = b->AddComponent<buttonAchivements>();
        a->pref = goal.key;
        a->locks = lock;
        a->buttn = b;
        a->img_reward = reward;
    }
}

}  // namespace sk::menu
