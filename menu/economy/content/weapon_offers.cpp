/*
 * Builds a row of four weapon cards, each with a weapon sprite, a name, a backing and a gem-priced
 * buy button. ShopMainMenu sits on the row, and each offer carries an itemShopWeapon with its own
 * storage name and price label. Weapon pictures, names and prices start empty or as placeholders.
 */
#include "menu/economy/content/weapon_offers.h"

#include <string>

#include "arena/content/currency_icons.h"
#include "arena/content/scene_art.h"
#include "menu/economy/content/economy_art.h"
#include "menu/economy/weapon_shop.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"

namespace sk::menu {
namespace {
using namespace art;
using arena::art::Shape;
constexpr int O = kPageOrder;
}  // namespace

void BuildWeaponOffers(Transform* parent) {
    GameObject* row = GameObject::Create("weaponOffers", parent);
    row->AddComponent<ShopMainMenu>();
    Transform* r = &row->transform();
    Text("t_weaponOffersHeading", r, {0, 2.6f}, "WEAPONS OF THE DAY", 0.45f, Color::Bytes(255, 206, 90), O + 5);
    for (int slot = 1; slot <= 4; ++slot) {
        // Centres fall at x = -6.3, -2.1, 2.1 and 6.3. With cards 3.8 wide this leaves gaps of 0.4
        // and keeps the row within -8.2..8.2.
        const Vec2 at{-6.3f + 4.2f * static_cast<float>(slot - 1), -0.3f};
        Card("offerCard" + std::to_string(slot), r, at, {3.8f, 5.3f}, Color::Bytes(40, 44, 66), O);
        // The offer's own sprite is the weapon, hanging from its grip near the card's top.
        GameObject* offer = Shape("offer" + std::to_string(slot), r, at + Vec2{0, 1.85f}, nullptr, Color::White(), {0, 0}, O + 12);
        // The scale also applies to the children below, so their offsets shrink too: the button's
        // -3.75 becomes about -3.56 under the grip.
        offer->transform().SetLocalScale({0.95f, 0.95f});
        Transform* o = &offer->transform();
        // Starts transparent, and its order places it between the card and the weapon once it is
        // coloured.
        Shape("bgWeapon", o, {0, -1.15f}, Sprite::RoundedBox(0.15f), Color::Clear(), {3.4f, 3.1f}, O + 6);
        Text("t_weapName", o, {0, -2.95f}, "", 0.3f, kInk, O + 16);
        GameObject* buy = Pressable("b_buyWeap", "Button", o, {0, -3.75f}, {3.2f, 1.0f}, Color::Bytes(64, 186, 84), "", O + 14);
        arena::art::CurrencyIcon("gem", &buy->transform(), {-0.6f, 0}, 0.5f, O + 18);
        TextMesh* price = Text("t_price", &buy->transform(), {0.25f, -0.02f}, "0", 0.4f, Color::Bytes(30, 34, 44), O + 18);
        auto* item = offer->AddComponent<itemShopWeapon>();
        // Slots 1 to 4 give "weaponShop1" to "weaponShop4". The names must differ, or two offers
        // would share one stored entry.
        item->prefsName = "weaponShop" + std::to_string(slot);
        item->textPrice = price->gameObject()->ref();
    }
}

}  // namespace sk::menu
