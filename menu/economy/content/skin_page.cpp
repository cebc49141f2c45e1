/*
 * Lays out the skin page from sprites, labels and buttons, and registers the template of one grid
 * cell. BuildSkinsPage places the skin list on the left and a preview figure with bonus and
 * buttons on the right, then puts SelectSkin on the list object and gives it the template name.
 * The figure's parts and the frames start without pictures or off screen, so what the player sees
 * depends on code that later finds these objects by name. Renaming one therefore means changing
 * its users too.
 */
#include "menu/economy/content/skin_page.h"

#include "arena/content/currency_icons.h"
#include "arena/content/scene_art.h"
#include "menu/economy/content/economy_art.h"
#include "menu/economy/select_skin.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"

namespace sk::menu {
namespace {
using namespace art;
using arena::art::Shape;
constexpr int O = kPageOrder;
// Sizes the backing, the collider and both marker frames, so changing it here keeps the visible
// cell and its tap area together.
constexpr Vec2 kCell{1.38f, 1.42f};

GameObject* BuildCell() {
    // The cell's own sprite is the skin's head; the backing and labels hang under it.
    GameObject* cell = Shape(kSkinCellTemplate, nullptr, {0, 0}, nullptr, Color::White(), {0.6f, 0.6f}, O + 14);
    GameObject* hit = Pressable("backing", "Untagged", &cell->transform(), {0, 0}, kCell, Color::Bytes(52, 58, 84), "",
                                O + 8, false);
    // The root carries the tag and its own collider, so a tap resolves to the object holding
    // skinOne. It takes the backing's layer so that both sit on the same one.
    cell->tag = "Skin";
    cell->SetLayer(hit->layer());
    cell->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = kCell, .isTrigger = true});
    auto* one = cell->AddComponent<skinOne>();
    TextMesh* name = Text("name", &cell->transform(), {0, -0.52f}, "", 0.2f, kInk, O + 16);
    TextMesh* cost = Text("cost", &cell->transform(), {0, 0.5f}, "", 0.2f, Color::Bytes(255, 206, 90), O + 16);
    // skinOne holds references to its own two labels because each copied cell has children named
    // "name" and "cost", which a search by name could not tell apart.
    one->skinNames = name->gameObject()->ref();
    one->skinCost = cost->gameObject()->ref();
    return cell;
}

// A stick figure standing at `at`, each part a named object the page dresses.
void Preview(Transform* p, Vec2 at) {
    Shape("leg1Skin", p, at + Vec2{-0.28f, -1.55f}, nullptr, Color::White(), {0.34f, 1.6f}, O + 10);
    Shape("leg2Skin", p, at + Vec2{0.28f, -1.55f}, nullptr, Color::White(), {0.34f, 1.6f}, O + 10);
    Shape("bodySkin", p, at + Vec2{0, 0.1f}, nullptr, Color::White(), {0.78f, 1.85f}, O + 11);
    GameObject* h1 = Shape("hand1Skin", p, at + Vec2{-0.62f, 0.1f}, nullptr, Color::White(), {0.3f, 1.4f}, O + 12);
    GameObject* h2 = Shape("hand2Skin", p, at + Vec2{0.62f, 0.1f}, nullptr, Color::White(), {0.3f, 1.4f}, O + 12);
    h1->transform().SetLocalRotation(-20);
    h2->transform().SetLocalRotation(20);
    Shape("headSkin", p, at + Vec2{0, 1.6f}, nullptr, Color::White(), {1.0f, 1.0f}, O + 13);
}
}  // namespace

void BuildSkinsPage(Transform* p) {
    // The registry outlives a single build of the page, so a second build finds the template and
    // skips the registration.
    if (!Prefabs::Has(kSkinCellTemplate)) Prefabs::Register(kSkinCellTemplate, BuildCell);
    Card("skinsBg", p, {-4.7f, -0.4f}, {8.4f, 7.4f}, Color::Bytes(34, 38, 56), O);
    Text("t_skinsHeading", p, {-4.7f, 2.9f}, "SKINS", 0.5f, Color::Bytes(255, 206, 90), O + 5);
    // Both frames wait far above the view until they are moved onto a cell. They draw below the
    // cell backing (O + 8), so only their rims show: this one measures 1.62 x 1.66 and the next
    // 1.50 x 1.54, which leaves both visible around the same cell.
    Shape("pickSkin", p, {0, 9999}, Sprite::RoundedBox(0.18f), Color::Bytes(255, 206, 60), kCell + Vec2{0.24f, 0.24f}, O + 6);
    Shape("currentSkin", p, {0, 9999}, Sprite::RoundedBox(0.18f), Color::Bytes(90, 220, 120), kCell + Vec2{0.12f, 0.12f}, O + 7);

    GameObject* grid = GameObject::Create("skinsView", p);
    grid->transform().SetLocalPosition({-7.7f, 1.75f});
    GameObject::Create("empty", &grid->transform());

    GameObject* panel = Card("previewPanel", p, {3.7f, -0.4f}, {8.6f, 7.4f}, Color::Bytes(44, 40, 60), O);
    Transform* c = &panel->transform();
    Preview(c, {-2.0f, 0.8f});
    SkillIcon("maxHp", c, {2.0f, 2.0f}, 1.0f, O + 10, "hpBonusIcon");
    Text("t_hpSkinBonus", c, {2.0f, 1.0f}, "+0", 0.6f, Color::Bytes(240, 90, 100), O + 12);
    Text("hpCaption", c, {2.0f, 0.35f}, "HIT POINTS", 0.28f, kMutedInk, O + 12);

    // The buy and wear buttons share one position and size, so only one of them should be on show
    // at a time.
    GameObject* buy = Pressable("b_buySkin", "Untagged", c, {2.0f, -1.9f}, {3.8f, 1.4f}, Color::Grey(), "", O + 10);
    Text("buyCaption", &buy->transform(), {-0.5f, 0.25f}, "BUY & WEAR", 0.34f, Color::Bytes(30, 34, 44), O + 14);
    arena::art::CurrencyIcon("gold", &buy->transform(), {-0.7f, -0.3f}, 0.42f, O + 14);
    Text("t_priceSkin", &buy->transform(), {0.2f, -0.3f}, "0", 0.34f, Color::Bytes(30, 34, 44), O + 14);
    Pressable("b_useSkin", "Button", c, {2.0f, -1.9f}, {3.8f, 1.4f}, Color::Bytes(90, 170, 240), "WEAR", O + 10);

    auto* select = grid->AddComponent<SelectSkin>();
    select->itemPrefab = kSkinCellTemplate;
}

}  // namespace sk::menu
