#include "arena/chest_anim_open.h"

#include "arena/weapon_icon.h"
#include "profile/weapon_inventory.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/scene/prefab.h"
#include "platform/scene/time.h"
#include "platform/storage/store_transaction.h"
#include "profile/currency.h"
#include "profile/player_profile.h"

namespace sk::arena {
namespace {

enum class Pays { Materials, Runes, Gems, Scroll, MenuWeapon, BattleWeapon };

// The chest table. Weapon rows draw a template from `first` to `last` inclusive; the menu rows
// (-1, -2) draw from the amount instead (see NewWeapon).
struct ChestRow {
    int type;
    int defaultAmount;
    Pays pays;
    // Read only for BattleWeapon rows; the others leave both at 0.
    int first = 0, last = 0;
};

constexpr ChestRow kChests[] = {
    {1, 85, Pays::Materials},
    {2, 5, Pays::Runes},
    {3, 40, Pays::Gems},
    {4, 1, Pays::Scroll},
    {-1, 15, Pays::MenuWeapon},
    {-2, 21, Pays::MenuWeapon},
    {-20, 3, Pays::BattleWeapon, 3, 3},
    {-21, 6, Pays::BattleWeapon, 6, 6},
    {-105, 6, Pays::BattleWeapon, 15, 20},
    {-110, 6, Pays::BattleWeapon, 18, 24},
};

// Null for a type outside the table: DefaultAmount then gives 0 and Open pays nothing.
const ChestRow* RowOf(int type) {
    for (const ChestRow& r : kChests)
        if (r.type == type) return &r;
    return nullptr;
}

constexpr float kWeaponIconSize = 4.6f;  // units along the won weapon's picture

void Show(GameObject* g) {
    if (g) g->SetActive(true);
}

}  // namespace

const MessageTable* ChestAnimOpen::messages() const {
    static const MessageTable table{
        {"SetAmount", &ChestAnimOpen::SetAmount},
        {"NewWeapon", &ChestAnimOpen::NewWeapon},
        {"NewWeaponBonus", &ChestAnimOpen::NewWeaponBonus},
        {"AddWeaponItemHere", &ChestAnimOpen::AddWeaponItemHere},
    };
    return &table;
}

int ChestAnimOpen::DefaultAmount(int type) {
    const ChestRow* row = RowOf(type);
    return row ? row->defaultAmount : 0;
}

// The first nonzero amount wins and later calls are ignored. Zero means not set, so an amount of 0
// still ends up as the table's default in Open.
void ChestAnimOpen::SetAmount(int am) {
    if (chestAmount == 0) chestAmount = am;
}

void ChestAnimOpen::Start() {
    // Both displays wait for the lid; only the one the type pays comes up.
    if (GetResorces) GetResorces->SetActive(false);
    if (GetWeapon) GetWeapon->SetActive(false);
}

void ChestAnimOpen::Update() {
    timer += Time::delta();
    if (timer <= kOpenDelay) return;
    if (step == 0) Open();
    // Set even when the type was unknown, so Open is not tried again on each later frame.
    step = 1;
    if (ChestAnim) ChestAnim->transform().Translate({0, -kSlideSpeed * Time::delta()});
}

int ChestAnimOpen::DrawBattleWeapon(int type) {
    const ChestRow* row = RowOf(type);
    if (!row || row->pays != Pays::BattleWeapon) return -1;
    return Random::RangeInt(row->first, row->last + 1);
}

void ChestAnimOpen::Award() {
    if (awarded) return;
    awarded = true;
    const ChestRow* row = RowOf(chestType);
    if (!row) {
        log::Info("chest: type ", chestType, " pays nothing");
        return;
    }
    if (chestAmount == 0) chestAmount = row->defaultAmount;
    // Every key of the prize together (and with the price, when the buyer holds a transaction).
    StoreTransaction transaction(PlayerProfile::Store());
    GameObject* pay = GetResorces.get();
    auto send = [pay](const char* method, MessageArg arg = {}) {
        if (pay) pay->SendMessage(method, arg);
    };
    switch (row->pays) {
        case Pays::Materials:
            send("RandomCraftSource", chestAmount);
            send("SetResource");
            if (GameObject* craft = GameObject::Find("200.Craft")) craft->SendMessage("UpdateResourceViewSelected");
            break;
        case Pays::Runes:
            send("RandomRunes100p", chestAmount);
            send("SetResource");
            break;
        case Pays::Gems:
            send("RandomGem100p", chestAmount);
            send("SetResource");
            SetGoldGem(0, 0);
            break;
        case Pays::Scroll:
            send("ScrollGet", chestAmount);
            send("SetResource");
            SetGoldGem(0, 0);
            break;
        case Pays::MenuWeapon: NewWeapon(chestAmount); break;
        case Pays::BattleWeapon: NewWeaponBonus(DrawBattleWeapon(chestType)); break;
    }
}

void ChestAnimOpen::ShowAwardedWeapon(int weaponTemplate) {
    awarded = true;
    wonTemplate = weaponTemplate;
    ShowWeaponIcon(GetWeapon.get(), weaponTemplate, kWeaponIconSize);
}

void ChestAnimOpen::Open() {
    Award();  // a chest no buyer awarded (placed by the scene) pays as it opens
    const ChestRow* row = RowOf(chestType);
    if (!row) return;
    const bool weapon = row->pays == Pays::MenuWeapon || row->pays == Pays::BattleWeapon;
    Show(weapon ? GetWeapon.get() : GetResorces.get());
}

// The upper bound is exclusive: type -1 with its default 15 draws 0 to 14, and type -2 with 21
// draws 7 to 20. Type -2 with another amount, say 10, falls back to 0 to 9.
void ChestAnimOpen::NewWeapon(int maxWeap) {
    // The big chest (-2 with its default 21) never gives the plainest templates.
    const int t = chestType == -2 && maxWeap == 21 ? Random::RangeInt(7, 21) : Random::RangeInt(0, maxWeap);
    ShowWeaponIcon(GetWeapon.get(), t, kWeaponIconSize);
    wonTemplate = t;
    // In the main menu its AddWeaponItem also marks the inventory button and rebuilds the view.
    if (GameObject* menu = GameObject::Find("Menu"); menu && menu->SendMessage("AddWeaponItem", t) > 0) return;
    // Reached only when no Menu object handled the message; storing here as well would add the
    // weapon twice.
    inventory::AddWeaponItem(t);
}

void ChestAnimOpen::NewWeaponBonus(int templateNumber) {
    ShowWeaponIcon(GetWeapon.get(), templateNumber, kWeaponIconSize);
    AddWeaponItemHere(templateNumber);
}

// Stores first and refreshes afterwards, since the menu's mirrors are loaded from the stored keys.
void ChestAnimOpen::AddWeaponItemHere(int numItem) {
    inventory::AddWeaponItemHere(numItem);
    wonTemplate = numItem;
    // The calendar's chests run inside the main menu: its mirrors and view follow the stored keys.
    if (GameObject* menu = GameObject::Find("Menu")) {
        // Mirrors before view, so that the view is rebuilt from the new contents.
        menu->SendMessage("LoadInventoryMirrors");
        menu->SendMessage("UpdateItemsView");
    }
}

// Returns null when the template cannot be instantiated. Without a main camera the chest is still
// returned, but is neither moved nor attached.
GameObject* SpawnChest(const std::string& templateName, int chestType, bool onCamera) {
    GameObject* chest = Prefabs::Instantiate(templateName);
    if (!chest) return nullptr;
    chest->name = templateName + "(Clone)";
    if (Camera* cam = Camera::main()) {
        Transform& camT = cam->gameObject()->transform();
        chest->transform().SetPosition(camT.position());
        if (onCamera) chest->transform().SetParent(&camT, true);
    }
    // Open reads the type only after the delay, so setting it right after creation is early
    // enough.
    if (auto* anim = chest->GetComponent<ChestAnimOpen>()) anim->chestType = chestType;
    return chest;
}

}  // namespace sk::arena
