/*
 * Shows the skins as a grid, previews the picked one, and sells or equips it. A skin's number ties
 * everything together: it indexes the collector's lists, names the grid cell and is what the
 * profile stores as "curSkin". Start fills the references and builds the grid, each new cell
 * receives its number through the "SetParams" message, and Tap later reads that number back from
 * the cell's name. Tap leaves the picked number in selectedSkin and its price in skinGold for the
 * buy button.
 */
#include "menu/economy/select_skin.h"

#include "arena/skin_collector.h"
#include "arena/tapped_button.h"
#include "menu/economy/menu_controls.h"
#include "menu/inventory_grid.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/prefab.h"
#include "profile/number_text.h"
#include "profile/player_profile.h"

namespace sk::menu {
namespace {
arena::SkinCollector* Skins() { return arena::SkinCollector::Find(); }

// Sprites and colours are checked apart because the two lists may differ in length; a number
// outside a list leaves that property of the part unchanged.
void Dress(GameObject* part, const std::vector<std::shared_ptr<Sprite>>& sprites, const std::vector<Color>& colors, int k) {
    auto* r = part ? part->GetComponent<SpriteRenderer>() : nullptr;
    if (!r) return;
    if (k >= 0 && k < static_cast<int>(sprites.size())) r->sprite = sprites[k];
    if (k >= 0 && k < static_cast<int>(colors.size())) r->color = colors[k];
}

void Show(GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
}  // namespace

Purchase BuySkin(int skin, int price) {
    // Opened before the checks, so the gold, the ownership and the worn skin are written in one
    // scope. Every refusal returns before the first write.
    PurchaseWrites writes;
    if (skin < 0) return {"There is no such skin", ""};
    if (PlayerProfile::SkinOwned(skin)) return {"You own this skin", ""};
    const std::vector<Price> prices{{"gold", price, "gold"}};
    if (std::string why = Shortfall(prices); !why.empty()) return {why, ""};
    Take(prices);
    PlayerProfile::SetSkinOwned(skin);
    PlayerProfile::SetInt("curSkin", skin);
    return {};
}

bool WearSkin(int skin) {
    if (!PlayerProfile::SkinOwned(skin)) return false;
    return PlayerProfile::SetInt("curSkin", skin);
}

const MessageTable* SelectSkin::messages() const {
    static const MessageTable table{
        {"UpdateItemsView", &SelectSkin::UpdateItemsView},
        {"SetSkinView", &SelectSkin::SetSkinView},
    };
    return &table;
}

// Text that is no number becomes -1, which BuySkin refuses.
int SelectSkin::selected() const { return ParseInt32(selectedSkin).value_or(-1); }

void SelectSkin::Start() {
    // Only empty references are looked up by name; ones already set are kept.
    if (!skinCollector) skinCollector = GameObject::Find(arena::SkinCollector::kObjectName);
    if (!pickSkin) pickSkin = GameObject::Find("pickSkin");
    if (!b_useSkin) b_useSkin = GameObject::Find("b_useSkin");
    if (!b_buySkin) b_buySkin = GameObject::Find("b_buySkin");
    if (!t_hpSkinBonus) t_hpSkinBonus = GameObject::Find("t_hpSkinBonus");
    selectedSkin = std::to_string(PlayerProfile::GetInt("curSkin"));
    // Hidden only after the references above are taken, because Tap shows the buttons again
    // through them.
    Show(b_buySkin.get(), false);
    Show(b_useSkin.get(), false);
    UpdateItemsView();
    SetSkinView(PlayerProfile::GetInt("curSkin"));
}

void SelectSkin::UpdateItemsView() {
    // The old cells go first, so a rebuild does not stack a second grid on them. Children named
    // "empty" stay.
    for (Transform* c : transform().children())
        if (c->gameObject()->name != "empty") Object::Destroy(c->gameObject());
    arena::SkinCollector* skins = Skins();
    if (!skins) return;
    for (int i = 0; i < skins->count(); ++i) {
        Vec2 at = transform().position() + inventory::InventoryCellOffset(i);
        GameObject* cell = Prefabs::Instantiate(itemPrefab, at, 0, &transform());
        if (!cell) return;
        Dress(cell, skins->head, skins->headColor, i);
        // Reaches skinOne::SetParams, which needs the cell already in place since it may move the
        // "currentSkin" frame to the cell's position.
        cell->BroadcastMessage("SetParams", i);
    }
    const int k = selected();
    SetText(t_hpSkinBonus.get(), "+" + std::to_string(skins->Has(k) && k < static_cast<int>(skins->hpBonus.size())
                                                           ? skins->hpBonus[k] : 0));
}

void SelectSkin::SetSkinView(int k) {
    arena::SkinCollector* skins = Skins();
    if (!skins || !skins->Has(k)) return;
    Dress(GameObject::Find("headSkin"), skins->head, skins->headColor, k);
    Dress(GameObject::Find("bodySkin"), skins->body, skins->bodyColor, k);
    for (const char* n : {"hand1Skin", "hand2Skin"}) Dress(GameObject::Find(n), skins->hand, skins->handColor, k);
    for (const char* n : {"leg1Skin", "leg2Skin"}) Dress(GameObject::Find(n), skins->leg, skins->legColor, k);
}

void SelectSkin::Tap(GameObject* hit) {
    arena::SkinCollector* skins = Skins();
    if (!skins) return;
    if (hit->CompareTag("Skin")) {
        // The cell's name is the skin number given by SetParams; any other name reads as -1.
        const int k = ParseInt32(hit->name).value_or(-1);
        if (!skins->Has(k)) return;
        PlaySoundOn("s_click");
        if (pickSkin) pickSkin->transform().SetPosition(hit->transform().position());
        selectedSkin = hit->name;
        SetSkinView(k);
        SetText(t_hpSkinBonus.get(), "+" + std::to_string(k < static_cast<int>(skins->hpBonus.size()) ? skins->hpBonus[k] : 0));
        if (PlayerProfile::SkinOwned(k)) {
            Show(b_buySkin.get(), false);
            Show(b_useSkin.get(), true);
            return;
        }
        // A skin missing from the price list gets the highest price, not 0, so it is not given
        // away.
        skinGold = k < static_cast<int>(skins->skinPrice.size()) ? skins->skinPrice[k] : INT32_MAX;
        Show(b_buySkin.get(), true);
        Show(b_useSkin.get(), false);
        ShowText("t_priceSkin", std::to_string(skinGold));
        // Must follow the assignment of skinGold, which the gate compares with the gold.
        GateBuy();
        return;
    }
    if (!hit->CompareTag("Button")) return;
    if (hit->name == "b_buySkin") {
        // BuySkin checks the gold again, so a button coloured from an older balance cannot
        // overspend. After a refusal the buttons stay as they are.
        if (!ShowIfRefused(BuySkin(selected(), skinGold))) return;
        Show(b_buySkin.get(), false);
        // The bought skin is already worn, so neither button is needed; the rebuild then removes
        // its price label and moves the "currentSkin" frame.
        Show(b_useSkin.get(), false);
        UpdateItemsView();
    } else if (hit->name == "b_useSkin") {
        WearSkin(selected());
        Show(b_useSkin.get(), false);
        UpdateItemsView();
    }
}

// Gold equal to the price is enough: 500 gold opens the button for a skin of 500.
void SelectSkin::GateBuy() { GateButton(b_buySkin.get(), PlayerProfile::GetInt("gold") >= skinGold); }

void SelectSkin::Update() {
    // Gated only while the button is shown, since skinGold holds a price only after an unowned
    // skin was tapped.
    if (watch_.Moved() && b_buySkin && b_buySkin->activeSelf()) GateBuy();
    if (GameObject* hit = arena::TopTapped({"Skin", "Button"})) Tap(hit);
}

const MessageTable* skinOne::messages() const {
    static const MessageTable table{{"SetParams", &skinOne::SetParams}};
    return &table;
}

void skinOne::SetParams(int i) {
    gameObject()->name = std::to_string(i);
    arena::SkinCollector* skins = Skins();
    if (!skins) return;
    if (i < static_cast<int>(skins->skinName.size())) SetText(skinNames.get(), skins->skinName[i]);
    if (PlayerProfile::SkinOwned(i)) {
        // An owned skin loses its price label, and the return below keeps the price from being
        // written to it.
        if (skinCost) Object::Destroy(skinCost.get());
        if (PlayerProfile::GetInt("curSkin") == i)
            if (GameObject* frame = GameObject::Find("currentSkin")) frame->transform().SetPosition(transform().position());
        return;
    }
    if (i < static_cast<int>(skins->skinPrice.size())) SetText(skinCost.get(), std::to_string(skins->skinPrice[i]));
}

}  // namespace sk::menu
