/*
 * Turns taps on scene objects, and calls bound to interface buttons, into profile changes, screen
 * moves and scene loads. Update polls for a tapped object each frame: a "Button" goes to
 * HitButton, which branches on the object's name, and an "Item" cell goes to SelectItem. State
 * that outlives the menu sits in PlayerProfile keys, and `items`, `weapon` and `lastItem` are
 * copies of three of them. After an inventory call changes those keys, LoadInventoryMirrors must
 * run before UpdateItemsView, which places the equipped-weapon marker from `weapon`.
 */
#include "menu/main/menu.h"

#include <algorithm>
#include <optional>

#include "arena/battle_services.h"
#include "arena/tapped_button.h"
#include "arena/weapon_collector.h"
#include "arena/button_click_effect.h"
#include "menu/economy/character_upgrade.h"
#include "menu/inventory_grid.h"
#include "menu/economy/content/economy_art.h"
#include "menu/economy/menu_controls.h"
#include "menu/main/button_achivements.h"
#include "menu/main/content/duel_invitation.h"
#include "menu/menu_objects.h"
#include "menu/refusal_notice.h"
#include "menu/today.h"
#include "profile/weapon_inventory.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/input_field.h"
#include "platform/scene/engine.h"
#include "platform/scene/prefab.h"
#include "platform/scene/scene_registry.h"
#include "platform/scene/time.h"
#include "platform/services/settings.h"
#include "platform/services/url_opener.h"
#include "platform/storage/store_transaction.h"
#include "profile/currency.h"
#include "profile/item_store.h"
#include "profile/player_profile.h"
#include "shell/analytics_events.h"
#include "shell/player_settings.h"

namespace sk::menu {
namespace {

// Things are hidden here by moving them far off screen, not by deactivating them. The shown
// position of the equip button is applied as local and the hidden one as world, so the two must
// not be swapped between SetLocal and SetWorld.
constexpr Vec2 kEquipShown{5.93f, -0.85f};
constexpr Vec2 kEquipHidden{-10000, -3};
constexpr Vec2 kItemsMarkerShown{2.71f, 2.16f};
constexpr Vec2 kItemsMarkerHidden{2.71f, 999};
// In gems. SpinRows compares the balance with it before paying, because SetGoldGem refuses
// nothing.
constexpr int kSpinPrice = 12;
constexpr int kInstaGold = 3000, kInstaGems = 40;  // the social page's reward
constexpr float kCellIcon = 1.45f;     // world units across an inventory cell's picture
constexpr int kCellIconOrder = 153;    // above the cell's tile

// Label colours of the inventory and shop tabs, applied by ColourTabs.
constexpr Color kTabInk = Color::Bytes(77, 76, 76);
constexpr Color kTabInkChosen = Color::Bytes(143, 20, 3);

bool IsOneOf(const std::string& name, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
}

// Whether some component of `g` answers the message `method`.
bool Answers(GameObject* g, const std::string& method) {
    if (!g) return false;
    for (const auto& c : g->components()) {
        const MessageTable* table = c->messages();
        if (table && table->Find(method)) return true;
    }
    return false;
}

// A live child of `parent` named `name` (cells being replaced are skipped), or null.
GameObject* ChildNamed(GameObject* parent, const std::string& name) {
    if (!parent) return nullptr;
    for (Transform* t : parent->transform().children())
        if (t->gameObject()->name == name && !t->gameObject()->destroyPending()) return t->gameObject();
    return nullptr;
}

// The first child's text of each tab turns grey, the chosen tab's red.
void ColourTabs(const std::vector<Ref<GameObject>>& tabs, GameObject* chosen) {
    // Yields null for a missing tab or one without children.
    auto label = [](GameObject* tab) -> GameObject* {
        Transform* first = tab ? tab->transform().GetChild(0) : nullptr;
        return first ? first->gameObject() : nullptr;
    };
    // Grey goes on first and red last, since the chosen tab is normally in the list too and would
    // otherwise be painted over.
    for (const auto& tab : tabs) SetTextColor(label(tab.get()), kTabInk);
    SetTextColor(label(chosen), kTabInkChosen);
}

// Pages of an inner board by the name of their tab: local y 0, 100, 200, 300.
float PageY(const std::string& name, std::initializer_list<const char*> tabs) {
    // The position in the list decides the page: with the shop's tabs, "b_chests" is second and
    // gives 100. An unlisted name gives -1, which callers take as "leave the page where it is", so
    // the order of the names must match the layout of the pages.
    float y = 0;
    for (const char* t : tabs) {
        if (name == t) return y;
        y += 100;
    }
    return -1;
}


// Switches the colliders, so a disabled button stays visible but takes no taps. Empty references
// in the list are skipped.
void SetButtonsPressable(const std::vector<Ref<GameObject>>& buttons, bool on) {
    for (const auto& b : buttons)
        if (b)
            for (Collider2D* c : b->GetComponents<Collider2D>()) c->SetEnabled(on);
}

}  // namespace

// Null when there is no object of that name or when it carries no Menu component.
Menu* Menu::Find() {
    GameObject* g = GameObject::Find(kObjectName);
    return g ? g->GetComponent<Menu>() : nullptr;
}

const MessageTable* Menu::messages() const {
    // These strings are the names other components pass to SendMessage, so renaming a method means
    // keeping its key here. The table is static and shared by all instances.
    static const MessageTable table{
        {"HitButton", &Menu::HitButton},
        {"UpdateItemsView", &Menu::UpdateItemsView},
        {"LoadInventoryMirrors", &Menu::LoadInventoryMirrors},  // after a chest issued an item
        {"AddWeaponItem", &Menu::AddWeaponItem},
        {"StoryModeType", &Menu::StoryModeType},
    };
    return &table;
}

void Menu::Awake() {
    // Whatever pays gold or gems while the menu runs (rewards, chests, the wheel) shows it here.
    Ref<Menu> self = this;
    // The callback may still be registered after this menu is gone, so it holds a Ref and tests it
    // instead of capturing a bare `this`. Amounts of 0 and 0 change nothing and only redraw the
    // header.
    SetCurrencyDisplay([self] {
        if (self) self->SetGoldGem(0, 0);
    });
    // The analytics component lives from the start of the run, so the first start reports.
    if (shell::events::FirstStartMenu()) {
        // The two branches leave opposite halves of the scene: a first start keeps the tutorial
        // panel, drops the weekly reward and blocks the main buttons; later starts drop the panel
        // and free the buttons.
        DestroyNamed("WeekReward");
        SetButtonsPressable(btnsMain, false);
    } else {
        if (tutrialPanel) Object::Destroy(tutrialPanel.get());
        SetButtonsPressable(btnsMain, true);
    }
    weapSelect = Named("weapSelect");
}

// Fills in missing profile values before they are read, then brings the scene in line with the
// profile. The object references have to be found before the calls near the end that move those
// objects.
void Menu::Start() {
    if (PlayerProfile::GetInt("showOnline") != 1) DestroyNamed("redMarkerOnline");
    if (PlayerProfile::GetString("MultiplayerMode").empty()) PlayerProfile::SetString("MultiplayerMode", "multiplayer1v1");
    if (PlayerProfile::GetInt("instag") == 1) DestroyNamed("b_insta");
    SetGoldGem(0, 0);
    // Gives "b_play" a scene to load even if the player never touches the story arrows, which
    // replace this value through StoryModeType.
    sceneNameLoad = PlayerProfile::StorySceneName(18, 25);
    if (GameObject* field = Named("InputField"))
        if (auto* input = field->GetComponent<InputField>()) input->SetText(PlayerProfile::GetString("Name"));
    const std::string mode = PlayerProfile::GetString("MultiplayerMode");
    // There is no case for "multiplayer1v1": the frame then stays where the scene placed it.
    if (mode == "multiplayer5") MoveOnto(Named("multiplayerSelect"), Named("b_5players"));
    if (mode == "multiplayer5nw") MoveOnto(Named("multiplayerSelect"), Named("b_5noweapon"));
    // Raised to 0 before the rank label below reads it.
    if (PlayerProfile::GetInt("rank") < 0) PlayerProfile::SetInt("rank", 0);
    // An empty name hides the panel, as nothing is selected yet.
    if (GameObject* panel = Named("itemsCharacteristics")) panel->SendMessage("SetSelected", std::string());
    SetText(Named("t_rankPlace"), std::to_string(PlayerProfile::GetInt("rank")));
    SetText(Named("t_wins"), std::to_string(PlayerProfile::GetInt("wins")));
    SetText(Named("t_lose"), std::to_string(PlayerProfile::GetInt("lose")));
    pickItem = Named("pickItem");
    bg_buttonMain = Named("bg_buttonMain");
    if (GameObject* equip = Named("b_equip")) equip->transform().Translate({-10000, 0});
    // Mirrors first: UpdateItemsView looks for the cell named by `weapon`.
    LoadInventoryMirrors();
    UpdateItemsView();
    if (PlayerProfile::GetInt("HaveNewWeap") == 1) SetLocal(Named("redMarkerItems"), kItemsMarkerShown);
    // A value of 2 was stored by "b_playMultiplayer", so a player coming back from an online
    // battle lands on the online screen. GameType moves `bg_buttonMain`, which therefore has to be
    // found above.
    if (PlayerProfile::GetInt("gameModes") == 2) GameType(Named("b_online"));
    if (isTraining) {
        // This is a reference to the battle side's flag, so clearing it here makes the banner go
        // once per return from training.
        isTraining = false;
        arena::services::HideBigBanner();
    }
}

void Menu::Update() {
    // The timer runs while positive. "b_insta" sets it to 1, so the header is refreshed after
    // about two seconds of menu time; -9999 then stops the count.
    if (instaRew > 0) {
        instaRew += Time::delta();
        if (instaRew > 3) {
            SetGoldGem(0, 0);
            instaRew = -9999;
        }
    }
    if (GameObject* field = Named("InputField")) {
        auto* input = field->GetComponent<InputField>();
        // Saved as the player types, but only when the text differs from the stored name, so an
        // idle field causes no writes. An emptied field keeps the last name.
        if (input && !input->text().empty() && input->text() != PlayerProfile::GetString("Name"))
            PlayerProfile::SetString("Name", input->text());
    }
    Tapped();
    // Repeated each frame so that the marker follows its cell when the list is rebuilt or another
    // weapon is equipped.
    if (weapSelect) MoveOnto(weapSelect.get(), ChildNamed(Named("itemsView"), weapon));
}

void Menu::Tapped() {
    // Asks for one object with either tag, so a tap leads to one action at most.
    GameObject* g = arena::TopTapped({"Button", "Item"});
    if (!g) return;
    if (g->CompareTag("Button")) HitButton(g);
    else SelectItem(g);
    // Heard to its end even when the button leaves the menu.
    if (clickSound && clickSound->clip)
        Engine::Current().GetSystem<AudioSystem>().PlayUnowned(clickSound->clip, clickSound->volume, AudioBus::Interface);
}

// The cell's name is the item code that UpdateItemsView gave it. It becomes `selectedItem`, on
// which the equip, delete and upgrade buttons act.
void Menu::SelectItem(GameObject* cell) {
    MoveOnto(pickItem.get(), cell);
    selectedItem = cell->name;
    if (GameObject* equip = Named("b_equip")) {
        // An item already in use has nothing to equip, so the button is moved away for it.
        if (PlayerProfile::IsEquipped(selectedItem)) SetWorld(equip, kEquipHidden);
        else SetLocal(equip, kEquipShown);
    }
    if (GameObject* panel = Named("itemsCharacteristics")) panel->SendMessage("SetSelected", selectedItem);
}

// The qualifier is needed: without it the name would resolve to this member and recurse without
// end.
void Menu::SetGoldGem(int gold, int gem) { menu::SetGoldGem(gold, gem); }

// Slides the whole menu object sideways. The offsets in use are -100 shop, 0 story, 100 online,
// 200 items, 300 info, 400 spin and 500 achievements.
void Menu::Board(float x) { transform().SetLocalPosition({x, 0}); }

void Menu::OpenResourcesShop() {
    Board(-100);
    // The same 200 that PageY gives "b_resources", third among the shop's tabs; reordering those
    // tabs means changing it here too.
    SetLocal(Named("ShopMenu"), {0, 200});
    MoveOnto(Named("shopButtonSelect"), Named("b_resources"));
    ColourTabs(pressBtnshop, Named("b_resources"));  // the tabs' labels agree with the frame
    MoveOnto(bg_buttonMain.get(), Named("b_shop"));
}

void Menu::LoadBattle(const std::string& scene) { Engine::Current().LoadScene(scene); }

// The rows the spin wheel's interface buttons share with the board's buttons.
bool Menu::SpinRows(GameObject* button) {
    const std::string& name = button->name;
    if (name == "b_arrowRight" || name == "b_arrowLeft") {
        StoryModeType(name == "b_arrowRight" ? 1 : -1);
    } else if (name == "b_spin") {
        // With 11 gems the player is sent to the resources page and told why; with 12 the spin
        // goes ahead and leaves 0.
        if (PlayerProfile::GetInt("gem") < kSpinPrice) {
            OpenResourcesShop();
            ShowRefusal(NotEnough("gems"));
        } else if (GameObject* wheel = Named("400.Ruletka"); Answers(wheel, "DoSpin")) {
            // Opened before the gems are taken and closed at the end of this block, after "DoSpin"
            // has been sent. Moving either call outside would separate the payment from the prize.
            StoreTransaction spin(PlayerProfile::Store());  // the gems with the prize the wheel draws
            SetGoldGem(0, -kSpinPrice);
            wheel->SendMessage("DoSpin");
        } else {
            // Gems are never taken for a spin that cannot happen.
            log::Warn("menu: there is no spin wheel on \"400.Ruletka\"; nothing was spent");
        }
    } else if (name == "b_spinMenu") {
        MoveOnto(bg_buttonMain.get(), button);
        Board(400);
    } else if (name == "b_achievements") {
        SetLocal(Named("redMarkerAchi"), {-9999, 9999});
        MoveOnto(bg_buttonMain.get(), button);
        Board(500);
    } else if (name == "b_achi") {
        if (auto* achievement = button->GetComponent<buttonAchivements>()) achievement->GetAchiv();
    } else {
        return false;
    }
    return true;
}

void Menu::HitButton(GameObject* button) {
    if (!button) return;
    // A copy, because the name is read again at the end, after rows that may have destroyed the
    // button.
    const std::string name = button->name;
    // The empty body is deliberate: the row is already handled, yet control must still reach the
    // click effect at the bottom instead of returning.
    if (SpinRows(button)) {
    } else if (name == "b_freeSpin") {
        arena::services::WatchRewardedVideo(button);
        PlayerProfile::SetInt("spine", TodayDayOfMonth());
    } else if (name == "b_info") {
        MoveOnto(bg_buttonMain.get(), button);
        Board(300);
    } else if (name == "b_settings" || name.rfind("b_set_", 0) == 0) {
        // "b_settings" opens the panel; any name beginning with "b_set_" is passed on to it,
        // together with the button, as a press inside it.
        if (GameObject* panel = Named("SettingsPanel"))
            name == "b_settings" ? panel->SendMessage("Open") : panel->SendMessage("Press", button);
    } else if (name == "b_changeScene" || name == "b_nothanks") {  // the duel invitation
        if (GameObject* invitation = Named(kInvitationName))
            invitation->SendMessage(name == "b_changeScene" ? "changeScene" : "Nothanks");
    } else if (name == "b_sound") {
        TintSprite(button, Color(1, 1, 1, shell::ToggleSound() ? 1 : 0.6f));  // the quick mute, remembered
    } else if (IsOneOf(name, {"b_shop", "b_story", "b_online", "b_items", "b_shopRew"})) {
        GameType(button);
    } else if (name == "b_play") {
        PlayerProfile::SetInt("gameModes", 1);
        LoadBattle(sceneNameLoad);
    } else if (name == "b_rateIt") {
        PlayerProfile::SetInt("RateIts", 100);
        arena::services::OpenStorePage();
        DestroyNamed("RateItPanel");
    } else if (name == "b_notNow") {
        PlayerProfile::SetInt("RateTimer", PlayerProfile::GetInt("bigTimer"));
        DestroyNamed("RateItPanel");
    } else if (name == "b_insta") {
        Object::Destroy(button);
        {
            // Paid with the press, so a quit while the page is open loses nothing; the header
            // shows it when the timer runs out.
            StoreTransaction reward(PlayerProfile::Store());
            PlayerProfile::SetInt("instag", 1);
            SetGoldGemKeys(kInstaGold, kInstaGems);
        }
        UrlOpener::Open(Settings::Get("socialUrl", "https://www.instagram.com/skirmora.game"));
        // Any positive value starts the count in Update.
        instaRew = 1;
    } else if (name == "b_playMultiplayer") {
        PlayerProfile::SetInt("gameModes", 2);
        // The scene name is a drawn number followed by the stored mode: 3 and "multiplayer5" give
        // "3multiplayer5".
        LoadBattle(std::to_string(Random::RangeInt(1, 6)) + PlayerProfile::GetString("MultiplayerMode"));
    } else if (name == "b_delete") {
        if (!selectedItem.empty()) {
            DeleteWeaponItem(selectedItem);
            // DeleteWeaponItem removes just the one cell; the rebuild closes the gap it leaves in
            // the grid.
            UpdateItemsView();
        }
    } else if (name == "b_buyMoney") {
        OpenResourcesShop();
    } else if (name == "b_shopItem") {
        button->SendMessage("ButtonPress");
    } else if (name == "b_destroyParent") {
        Transform* p = button->transform().parent();
        // Destroys the grandparent of the button, unlike "b_destroyParent2", which destroys the
        // direct parent. The name must fit how deep the button sits in its panel.
        if (p && p->parent()) Object::Destroy(p->parent()->gameObject());
    } else if (name == "b_destroyParent2") {
        if (Transform* p = button->transform().parent()) Object::Destroy(p->gameObject());
        arena::services::HideBigBanner();
    } else if (name == "b_equip") {
        // The profile changes first, then the mirrors, then the view, so the marker lands on the
        // newly equipped weapon. The button hides itself because the selected item is now the one
        // in use.
        inventory::EquipWeaponItem(selectedItem);
        LoadInventoryMirrors();
        UpdateItemsView();
        SetWorld(button, kEquipHidden);
    } else if (name == "b_upgrade") {
        if (!selectedItem.empty()) {
            // The panel hangs on the weapon page and so slides with it; if the page is not found
            // it is created without a parent.
            GameObject* page = Named("0.weapon");
            GameObject* panel = Prefabs::Has(upgradeWeaponPanel)
                                    ? Prefabs::Instantiate(upgradeWeaponPanel, transform().position(), 0,
                                                           page ? &page->transform() : nullptr)
                                    : nullptr;
            if (panel) {
                panel->transform().SetLocalPosition({0, 0});
                panel->SendMessage("SetUpgradePanel", selectedItem);
            } else {
                log::Warn("menu: no weapon upgrade panel \"", upgradeWeaponPanel, "\" to open");
            }
        }
    } else if (IsOneOf(name, {"b_weapons", "b_character", "b_craft", "b_skin"})) {
        ItemMenu(button);
    } else if (IsOneOf(name, {"b_offerDay", "b_chests", "b_resources", "b_other"})) {
        ShopMenu(button);
    } else if (name == "b_skillLevelUp") {
        if (PressLevelUp())
            if (GameObject* s = Named("s_skillUpgrade"))
                if (auto* source = s->GetComponent<AudioSource>()) source->Play();
    } else if (name == "b_buyWeap") {
        // The parent object is the one on sale, so the purchase is sent there and not to the
        // button.
        if (Transform* p = button->transform().parent()) p->gameObject()->SendMessage("BuyItem");
    } else if (IsOneOf(name, {"b_1v1", "b_5players", "b_5noweapon"})) {
        MultiplayerSelectMode(button);
    } else if (name == "b_receive2dailyRew") {
        arena::services::WatchRewardedVideo(button);
    }
    // Inner tabs get no click effect. These are the same eight names that go to ItemMenu and
    // ShopMenu above, so a new tab has to be added in both places.
    bool tab = IsOneOf(name, {"b_weapons", "b_character", "b_craft", "b_skin", "b_offerDay", "b_chests", "b_resources",
                              "b_other"});
    if (!tab) arena::ButtonClickEffect::Press(button);
}

void Menu::GameType(GameObject* button) {
    if (!button) return;
    MoveOnto(bg_buttonMain.get(), button);
    const std::string& name = button->name;
    if (name == "b_shopRew") {
        Board(-100);
        // "b_shopRew" is another way into the shop, so the highlight put on it above moves on to
        // the shop's own tab.
        MoveOnto(bg_buttonMain.get(), Named("b_shop"));
    } else if (name == "b_shop") {
        Board(-100);
    } else if (name == "b_story") {
        Board(0);
    } else if (name == "b_online") {
        Board(100);
        // Opening the screen counts as having seen the news: the dot goes now, and with the key at
        // 0 Start removes it on later visits.
        if (PlayerProfile::GetInt("showOnline") == 1) {
            DestroyNamed("redMarkerOnline");
            PlayerProfile::SetInt("showOnline", 0);
        }
    } else if (name == "b_items") {
        Board(200);
        SetLocal(Named("redMarkerItems"), kItemsMarkerHidden);
        PlayerProfile::SetInt("HaveNewWeap", 0);
    }
}

void Menu::storeBtn(GameObject* selected) {
    GameType(selected);
    if (bg_buttonMain) bg_buttonMain->SetActive(false);
}

void Menu::ItemMenu(GameObject* button) {
    if (!button) return;
    MoveOnto(Named("itemButtonSelect"), button);
    ColourTabs(pressBtns, button);
    // For example "b_craft" is third and brings the page at 200 into view.
    float y = PageY(button->name, {"b_weapons", "b_character", "b_craft", "b_skin"});
    if (y >= 0) SetLocal(Named("ItemMenus"), {0, y});
}

void Menu::ShopMenu(GameObject* button) {
    if (!button) return;
    MoveOnto(Named("shopButtonSelect"), button);
    ColourTabs(pressBtnshop, button);
    float y = PageY(button->name, {"b_offerDay", "b_chests", "b_resources", "b_other"});
    if (y >= 0) SetLocal(Named("ShopMenu"), {0, y});
}

// Turns the shop's inner page but does not slide the board to the shop; OpenResourcesShop does
// both.
void Menu::shopResouces() { ShopMenu(Named("b_resources")); }

void Menu::StoryModeType(int step) {
    // Wraps in both directions. From 0, a step of -1 gives -1 % 3 = -1, then 2; from 2, a step of
    // 1 gives 0. Adding 3 is needed because % keeps the minus sign in C++.
    storeModeNum = ((storeModeNum + step) % 3 + 3) % 3;
    GameObject* view = Named("storyView");
    switch (storeModeNum) {
        case 0:
            SetLocal(view, {0, 0});
            sceneNameLoad = PlayerProfile::StorySceneName(18, 23);
            break;
        case 1:
            SetLocal(view, {0, -200});
            // Drawn when the mode is chosen, not when play is pressed, so repeated presses of
            // "b_play" would load the same arena.
            sceneNameLoad = std::to_string(Random::RangeInt(1, 6)) + "Survival";
            break;
        default:
            SetLocal(view, {0, -100});
            sceneNameLoad = "TrainingRoom";
            break;
    }
}

// Picks and launches in one press, without touching `storeModeNum` or the story view. An unknown
// or null object launches whatever `sceneNameLoad` already holds.
void Menu::PlayBtnFun(GameObject* selected) {
    const std::string name = selected ? selected->name : std::string();
    if (name == "StorMode") sceneNameLoad = PlayerProfile::StorySceneName(18, 23);
    else if (name == "Survival") sceneNameLoad = std::to_string(Random::RangeInt(1, 6)) + "Survival";
    else if (name == "Training") sceneNameLoad = "TrainingRoom";
    PlayerProfile::SetInt("gameModes", 1);
    LoadBattle(sceneNameLoad);
}

void Menu::MultiplayerSelectMode(GameObject* button) {
    if (!button) return;
    MoveOnto(Named("multiplayerSelect"), button);
    // The stored value is also the ending of the battle scene's name, so it must match the scenes
    // exactly.
    if (button->name == "b_1v1") PlayerProfile::SetString("MultiplayerMode", "multiplayer1v1");
    if (button->name == "b_5players") PlayerProfile::SetString("MultiplayerMode", "multiplayer5");
    if (button->name == "b_5noweapon") PlayerProfile::SetString("MultiplayerMode", "multiplayer5nw");
}

void Menu::spinbtnfun(GameObject* selected) {
    if (!selected) return;
    // Handled apart because SpinRows does not know this name.
    if (selected->name == "b_freeSpin") PlayerProfile::SetInt("spine", TodayDayOfMonth());
    else SpinRows(selected);
}

void Menu::vol(GameObject* selected) {
    const bool on = shell::ToggleSound();  // saved with the settings screen's volume
    // The sound is toggled even without an image or both sprites; just the picture change is
    // skipped. Index 0 is the sound-on picture and 1 the muted one.
    if (auto* image = selected ? selected->GetComponent<Image>() : nullptr; image && volSprite.size() >= 2)
        image->sprite = volSprite[on ? 0 : 1];
    if (GameObject* s = Named("s_click"))
        if (auto* source = s->GetComponent<AudioSource>()) source->Play();
}

void Menu::ChallengeMode() {
    // Checked first so that a build without the scene leaves the player in a working menu.
    if (!SceneRegistry::Find(kDuelSceneName)) {
        log::Warn("menu: the challenge duel (scene \"", kDuelSceneName, "\") is not in this build; staying in the menu");
        return;
    }
    LoadBattle(kDuelSceneName);
}

// ---- Inventory

void Menu::LoadInventoryMirrors() {
    // Copies in one direction, from profile to menu. Writing to these members does not change the
    // profile.
    items = PlayerProfile::GetString("items");
    lastItem = PlayerProfile::GetInt("lastItem");
    weapon = PlayerProfile::GetString("weapon");
}

void Menu::CreateWeaponItem(const std::string& hash) {
    itemOne = hash;
    inventory::CreateWeaponItem(hash);
    LoadInventoryMirrors();
    UpdateItemsView();
}

void Menu::AddWeaponItem(int numItem) {
    // Lights the dot at once; opening the items screen through GameType moves it away again.
    SetLocal(Named("redMarkerItems"), kItemsMarkerShown);
    inventory::AddWeaponItem(numItem);
    LoadInventoryMirrors();
    UpdateItemsView();
}

// Clears what refers to the item on screen, deletes it from the profile, then removes its cell and
// refreshes the mirrors. The remaining cells are not rearranged here, so callers follow with
// UpdateItemsView.
void Menu::DeleteWeaponItem(const std::string& str) {
    if (GameObject* panel = Named("itemsCharacteristics")) panel->SendMessage("SetSelected", std::string());
    // A relative move is enough, since the next SelectItem puts the marker onto a cell again.
    if (pickItem) pickItem->transform().Translate({0, 9999});
    inventory::DeleteWeaponItem(str);
    if (GameObject* cell = ChildNamed(Named("itemsView"), str)) Object::Destroy(cell);
    SetWorld(Named("b_equip"), kEquipHidden);
    LoadInventoryMirrors();
}

void Menu::UpdateItemsView() {
    GameObject* view = Named("itemsView");
    if (!view) return;
    // Children named "empty" are kept through each rebuild. Destroyed cells may still be listed as
    // children for a while, which is why ChildNamed skips those pending destruction.
    for (Transform* child : view->transform().children())
        if (child->gameObject()->name != "empty") Object::Destroy(child->gameObject());
    arena::WeaponCollector* catalogue = arena::WeaponCollector::Find();
    const int catalogueSize = catalogue ? catalogue->count() : 0;
    const Vec2 origin = view->transform().position();
    std::vector<std::string> listed = ListedItems();
    for (size_t i = 0; i < listed.size(); ++i) {
        const std::string& n = listed[i];
        // The size is raised to at least 1, so codes are still read with a positive count when the
        // catalogue is absent or empty.
        ItemCode code = ReadItemCode(n, std::max(catalogueSize, 1));
        GameObject* cell = Prefabs::Has(itemPrefab)
                               ? Prefabs::Instantiate(itemPrefab, origin + inventory::InventoryCellOffset(static_cast<int>(i)),
                                                      0, &view->transform())
                               : nullptr;
        if (!cell) {
            log::Warn("menu: no inventory cell template \"", itemPrefab, "\"");
            return;
        }
        // Selection, deletion and the equipped marker all find the cell by this name, so it has to
        // be the exact item code.
        cell->name = n;
        // The weapon's picture, laid across the cell; the rarity tint colours the cell's own parts.
        GameObject* icon = art::WeaponIcon("icon", &cell->transform(), {0, 0}, code.templateNumber, kCellIcon, kCellIconOrder);
        // A tier without a tint leaves the template's colours. The icon already hangs under the
        // cell at this point, so its renderers are left out to keep the weapon's own colours.
        if (std::optional<Color> tint = TierTint(TierOf(code)))
            for (SpriteRenderer* s : cell->GetComponentsInChildren<SpriteRenderer>(true))
                if (!icon || !s->transform().IsChildOf(&icon->transform())) s->color = *tint;
    }
    // Placed last, when the new cells exist and have their names.
    if (weapSelect) MoveOnto(weapSelect.get(), ChildNamed(view, weapon));
}

}  // namespace sk::menu
