/*
 * Runs the upgrade panel of one inventory item, from the choice of a rune to the paid upgrade.
 * SetUpgradePanel loads the item and its rune price, Pick stores the chosen kind, and
 * CheckUpdateButton decides by tags which buttons can be tapped. Update looks for taps on tagged
 * objects and hands them to Pick or Press; after a successful upgrade the panel reloads, because
 * the price is read from the item. The item number, the price and the picked kind are the state
 * these steps share.
 */
#include "menu/economy/weapon_upgrade_panel.h"

#include <algorithm>

#include "arena/button_click_effect.h"
#include "arena/tapped_button.h"
#include "arena/weapon_collector.h"
#include "menu/economy/content/economy_art.h"
#include "menu/economy/menu_controls.h"
#include "menu/economy/rune_upgrade.h"
#include "platform/render/sprite_renderer.h"
#include "profile/item_code.h"
#include "profile/item_store.h"
#include "profile/player_profile.h"

namespace sk::menu {
namespace {
constexpr Color kScrollReady{1, 0, 0.73f, 1};
constexpr float kPictureSize = 2.9f;  // units across the picture's card
}

const MessageTable* weaponUpgradePanel::messages() const {
    static const MessageTable table{
        {"SetUpgradePanel", &weaponUpgradePanel::SetUpgradePanel},
        {"SetRunesCount", &weaponUpgradePanel::SetRunesCount},
        {"CheckUpdateButton", &weaponUpgradePanel::CheckUpdateButton},
    };
    return &table;
}

// Searches this panel's own tree first, so a copy finds its own parts before objects of the same
// name elsewhere. The scene-wide search is the fallback, and the result can still be null.
GameObject* weaponUpgradePanel::Part(const std::string& name) const {
    GameObject* g = FindInTree(gameObject(), name);
    return g ? g : GameObject::Find(name);
}

void weaponUpgradePanel::Start() {
    if (!runeSelectBg) runeSelectBg = Part("runeSelectBg");
    if (!upgradeButtonPanel) upgradeButtonPanel = Part("upgradeButtonPanel");
    // Without the tag "Button" the rune upgrade cannot be tapped, so it stays shut until a rune is
    // picked and CheckUpdateButton opens it.
    if (GameObject* b = Part("bb_upgrade")) b->tag = "Untagged";
}

// The order matters: the picture and the rune price are both read from itemName, and the counts
// are shown against the new runeReq.
void weaponUpgradePanel::SetUpgradePanel(std::string ss) {
    itemName = ss;
    ShowPicture();
    runeReq = RuneReqOf(itemName);
    SetRunesCount();
}

// The weapon's picture as its inventory cell draws it, from the same item code, at the order
// of the holder "weaponIconUpgrade".
void weaponUpgradePanel::ShowPicture() {
    GameObject* holder = Part("weaponIconUpgrade");
    if (!holder) return;
    // Clears the former picture, since this runs again after each upgrade and the pictures would
    // pile up.
    for (Transform* old : holder->transform().children()) Object::Destroy(old->gameObject());
    const arena::WeaponCollector* catalogue = arena::WeaponCollector::Find();
    // The template count passed on is at least 1, even when the scene has no catalogue.
    const ItemCode code = ReadItemCode(itemName, std::max(catalogue ? catalogue->count() : 0, 1));
    const auto* at = holder->GetComponent<SpriteRenderer>();
    art::WeaponIcon("picture", &holder->transform(), {0, 0}, code.templateNumber, kPictureSize, at ? at->sortingOrder : 0);
}

// Each label reads owned/needed: with runeReq 3 and two runes owned it shows "2/3" in the short
// colour, and with three owned "3/3" in the other. A scroll upgrade needs one scroll, whatever
// runeReq is.
void weaponUpgradePanel::SetRunesCount() {
    for (const RuneKind& k : RuneKinds()) {
        const int owned = PlayerProfile::GetInt(k.key);
        const bool scroll = std::string_view(k.key) == "scrollUpgrade";
        const int need = scroll ? 1 : runeReq;
        ShowText(Part(std::string("t_") + k.key), std::to_string(owned) + "/" + std::to_string(need),
                 owned < need ? kShort : kEnough);
    }
    SetText(Part("t_runeCost"), std::to_string(RuneGoldCost(runeReq)));
}

void weaponUpgradePanel::CheckUpdateButton() {
    GameObject* upgrade = Part("bb_upgrade");
    GameObject* scroll = Part("bb_upgradeScroll");
    GameObject* cost = Part("t_runeCost");
    // Both buttons are shut first, so one that has become too dear since the last check cannot
    // stay open.
    if (upgrade) upgrade->tag = "Untagged";
    if (scroll) scroll->tag = "Untagged";
    // An empty key means that no rune is picked yet, which counts as not having the runes.
    const bool runes = !curRunePrefName.empty() && PlayerProfile::GetInt(curRunePrefName) >= runeReq;
    const bool gold = PlayerProfile::GetInt("gold") >= RuneGoldCost(runeReq);
    if (runes && gold) {
        GateButton(upgrade, true);
        SetTextColor(cost, Color::White());
    } else {
        if (!runes) TintSprite(upgrade, kUnavailable);
        if (!gold) SetTextColor(cost, kShort);
    }
    // The scroll depends neither on the picked rune nor on the gold.
    const bool haveScroll = PlayerProfile::GetInt("scrollUpgrade") >= 1;
    TintSprite(Part("bb_upgradeScrollIco"), haveScroll ? kScrollReady : kUnavailable);
    if (haveScroll && scroll) scroll->tag = "Button";
}

void weaponUpgradePanel::AddStatsToItem(std::string fullItem) {
    PlayerProfile::SetString(itemName, AddStatsToCode(PlayerProfile::ItemCodeText(itemName), fullItem));
}

void weaponUpgradePanel::Pick(GameObject* rune) {
    // The close button is handled here and not in Press, so it needs the tag "Rune" to work.
    if (rune->name == "b_close") {
        Object::Destroy(gameObject());
        return;
    }
    const RuneKind* kind = RuneKindOf(rune->name);
    // An unknown name leaves the earlier pick as it was.
    if (!kind) return;
    if (runeSelectBg) runeSelectBg->transform().SetPosition(rune->transform().position());
    selectedRune = rune->name;
    if (upgradeButtonPanel) upgradeButtonPanel->transform().SetLocalPosition({0, 0});
    curRunePrefName = kind->key;
    itemHash = kind->vector;
    CheckUpdateButton();
}

// A refused upgrade returns before the sound and the reload, so the panel stays as it is.
void weaponUpgradePanel::Press(GameObject* button) {
    if (button->name == "bb_upgrade") {
        const RuneKind* kind = RuneKindOf(selectedRune);
        if (!kind) return;
        if (!ShowIfRefused(UpgradeItemWithRune(itemName, *kind))) return;
    } else if (button->name == "bb_upgradeScroll") {
        if (!ShowIfRefused(UpgradeItemWithScroll(itemName))) return;
    } else {
        return;
    }
    PlaySoundOn("s_upgradeWeapon");
    AfterUpgrade();
}

void weaponUpgradePanel::AfterUpgrade() {
    SetUpgradePanel(itemName);
    SetRunesCount();
    if (GameObject* panel = GameObject::Find("itemsCharacteristics")) panel->SendMessage("SetSelected", itemName);
    // Comes after the reload, because it compares the purse with the new runeReq. After a scroll
    // upgrade with no rune picked, the rune button stays shut.
    CheckUpdateButton();
    // The visible effect of a good upgrade: the icon swells and settles.
    arena::ButtonClickEffect::Press(Part("weaponIconUpgrade"));
}

void weaponUpgradePanel::Update() {
    // The refresh comes before the tap is read, so a tap meets tags that match the current
    // profile.
    if (watch_.Moved()) {
        runeReq = RuneReqOf(itemName);
        SetRunesCount();
        if (!selectedRune.empty()) CheckUpdateButton();  // before a pick "bb_upgrade" stays untagged
    }
    GameObject* hit = arena::TopTapped({"Rune", "Button"});
    if (!hit) return;
    if (hit->CompareTag("Rune")) Pick(hit);
    else Press(hit);
}

}  // namespace sk::menu
