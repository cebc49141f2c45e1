/*
 * Builds the chest screens from drawn shapes and registers them as templates: one for the menu,
 * one for a battle's weapon chest and one for its scroll chest. Each is a common frame holding a
 * chest graphic and a prize display, both handed to the root component that gets them as its
 * parts. The graphic animates itself on its own clock and takes its colours from the root's chest
 * type when it starts. Payout cells are built up front for every currency, then shown or hidden by
 * the amounts paid. Sorting orders are offsets from one base, which keeps the layers in step.
 */
#include "arena/content/chest_templates.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "arena/arena_layers.h"
#include "arena/chest_anim_open.h"
#include "arena/chest_anim_scroll_in_game.h"
#include "arena/content/battle_screens.h"
#include "arena/content/currency_icons.h"
#include "arena/content/scene_art.h"
#include "arena/get_resources.h"
#include "arena/modal_sheet.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/prefab.h"
#include "platform/scene/time.h"
#include "shell/rewarded_video_ad_caller.h"

namespace sk::arena {
using art::CurrencyIcon;
namespace {

using art::Shape;

constexpr int kChestOrder = 1300;     // over the battle's screens and the menu's boards
constexpr Vec2 kLayout{26, 15};       // units the chest screens are laid out for

// The chest's colours by what it holds.
struct ChestColors {
    // ColorsOf fills these by position, so their order here must match its lists.
    Color wood, band, glow;
};

// Types 1 to 4 have their own colours and all negative types share the red and gold set. Zero and
// anything above 4 fall through to the plain brown and grey.
ChestColors ColorsOf(int chestType) {
    switch (chestType) {
        case 1: return {Color::Bytes(150, 96, 50), Color::Bytes(96, 100, 110), Color::Bytes(255, 210, 120)};
        case 2: return {Color::Bytes(96, 60, 150), Color::Bytes(200, 170, 90), Color::Bytes(200, 140, 255)};
        case 3: return {Color::Bytes(40, 130, 90), Color::Bytes(220, 200, 120), Color::Bytes(120, 255, 170)};
        case 4: return {Color::Bytes(170, 130, 80), Color::Bytes(120, 80, 40), Color::Bytes(255, 236, 180)};
        default:
            if (chestType < 0) return {Color::Bytes(150, 40, 40), Color::Bytes(240, 190, 60), Color::Bytes(255, 200, 90)};
            return {Color::Bytes(110, 80, 60), Color::Bytes(120, 120, 120), Color::Bytes(220, 220, 220)};
    }
}

// The chest graphic's life: tinted by the chest's type, it shakes harder and harder until it
// opens; then the lid flies off and a glow bursts behind the prize.
class ChestLook final : public Component {
public:
    Ref<GameObject> lid, glow, body, bandA, bandB;
    Ref<ParticleSystem> burst;
    // The colours are set here and not while the template is built, because the builders do not
    // know the type. A scroll chest has no ChestAnimOpen on its root, so its type stays 0 and it
    // gets the plain colours.
    void Start() override {
        int type = 0;
        if (auto* open = gameObject()->GetComponentInParent<ChestAnimOpen>()) type = open->chestType;
        ChestColors c = ColorsOf(type);
        auto tint = [](GameObject* g, Color color) {
            if (auto* r = g ? g->GetComponent<SpriteRenderer>() : nullptr) r->color = color;
        };
        tint(body.get(), c.wood);
        // The lid is 15 percent brighter than the body, so that it stands out: a red of 150
        // becomes 172.5. The cap at 1 keeps a bright wood in range. The child is found by the name
        // ChestGraphic gives it; under another name it would stay white.
        tint(lid && lid->transform().Find("lidTop") ? lid->transform().Find("lidTop")->gameObject() : nullptr, Color(std::min(c.wood.r * 1.15f, 1.0f), std::min(c.wood.g * 1.15f, 1.0f), std::min(c.wood.b * 1.15f, 1.0f)));
        tint(bandA.get(), c.band);
        tint(bandB.get(), c.band);
        if (glow) {
            // Alpha 0 hides the glow until the chest opens. The colour is kept in glowColor
            // because Update writes the whole colour again with a rising alpha.
            tint(glow.get(), Color(c.glow.r, c.glow.g, c.glow.b, 0));
            glowColor = c.glow;
        }
    }
    // Runs in two phases split by kOpenDelay. Everything after the opening is computed from the
    // time since then, not added up frame by frame, so the motion does not depend on the frame
    // rate.
    void Update() override {
        t += Time::delta();
        if (t < ChestAnimOpen::kOpenDelay) {
            float k = t / ChestAnimOpen::kOpenDelay;
            // The swing grows with the square of k: up to 2.25 degrees halfway through the delay
            // and close to 9 at its end.
            transform().SetLocalRotation(std::sin(t * 40) * 9 * k * k);
            float s = 1 + 0.06f * k;
            transform().SetLocalScale({s, s});
            return;
        }
        // The last shake can leave the chest tilted at any angle within the swing, so it is set
        // upright.
        transform().SetLocalRotation(0);
        // The flag lets the burst play once; without it Play would be called on every later frame.
        if (!opened) {
            opened = true;
            if (burst) burst->Play();
        }
        float since = t - ChestAnimOpen::kOpenDelay;
        if (lid) {
            // Starts from the lid's resting place in ChestGraphic, {0, 1.45}, so the two must
            // change together or the lid jumps as it opens. One second later it is at {2.5,
            // 10.45}.
            lid->transform().SetLocalPosition({2.5f * since, 1.45f + 9 * since});
            lid->transform().SetLocalRotation(-260 * since);
        }
        if (glow) {
            glow->transform().SetLocalRotation(since * 30);
            // The glow reaches its full alpha of 0.35 after a third of a second and its full scale
            // of 1.2 after half a second, then only turns.
            float a = std::min(since * 3, 1.0f) * 0.35f;
            float g = 0.5f + std::min(since * 2, 1.0f) * 0.7f;
            glow->transform().SetLocalScale({g, g});
            if (auto* r = glow->GetComponent<SpriteRenderer>()) r->color = Color(glowColor.r, glowColor.g, glowColor.b, a);
        }
    }

private:
    float t = 0;
    bool opened = false;
    Color glowColor = Color::White();
};

// A star of twelve points: 24 corners, 15 degrees apart, alternate between radius 4.2 and 1.4.
std::shared_ptr<Sprite> Rays() {
    std::vector<Vec2> pts;
    for (int i = 0; i < 24; ++i) {
        float a = static_cast<float>(i) * 15 * kDeg2Rad;
        float r = i % 2 == 0 ? 4.2f : 1.4f;
        pts.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    return Sprite::Polygon(pts);
}

// The chest graphic: body, lid, bands and lock, and the glow that shows once it has opened.
// `glowParent` holds the glow so that it stays behind when the chest falls away.
GameObject* ChestGraphic(Transform* parent, Transform* glowParent, int order) {
    // Uses orders from order - 2 for the glow to order + 7 for the keyhole, with the sparks at
    // order + 40. Called with kChestOrder + 10, the glow lands at 1308, still above the dim sheet
    // at 1300, and the prize at kChestOrder + 30 covers the chest.
    GameObject* anim = GameObject::Create("ChestAnim", parent);
    Transform* t = &anim->transform();
    auto* look = anim->AddComponent<ChestLook>();
    Shape("shadow", t, {0.3f, -1.9f}, Sprite::Circle(), Color(0, 0, 0, 0.35f), {5.6f, 0.9f}, order);
    // Body, bands and lid top are drawn white here because ChestLook::Start gives them their real
    // colours.
    look->body = Shape("body", t, {0, -0.4f}, Sprite::RoundedBox(0.12f), Color::White(), {5, 2.8f}, order + 1);
    Shape("bodyShade", t, {0, -1.45f}, Sprite::RoundedBox(0.3f), Color(0, 0, 0, 0.22f), {4.8f, 0.6f}, order + 2);
    look->bandA = Shape("bandL", t, {-1.6f, -0.4f}, Sprite::Box(), Color::White(), {0.45f, 2.8f}, order + 3);
    look->bandB = Shape("bandR", t, {1.6f, -0.4f}, Sprite::Box(), Color::White(), {0.45f, 2.8f}, order + 3);
    // Top and rim hang on one empty object, so ChestLook moves and turns them together; the lock
    // belongs to the chest and stays behind.
    GameObject* lid = GameObject::Create("lid", t);
    lid->transform().SetLocalPosition({0, 1.45f});
    Shape("lidTop", &lid->transform(), {0, 0}, Sprite::Capsule(3.2f), Color::White(), {5.2f, 1.5f}, order + 4);
    Shape("lidRim", &lid->transform(), {0, -0.55f}, Sprite::Box(), Color(0, 0, 0, 0.25f), {5.2f, 0.25f}, order + 5);
    look->lid = lid;
    Shape("lock", t, {0, 0.55f}, Sprite::RoundedBox(0.3f), Color::Bytes(250, 214, 90), {0.9f, 1.0f}, order + 6);
    Shape("keyhole", t, {0, 0.5f}, Sprite::Circle(), Color::Bytes(60, 40, 20), {0.28f, 0.28f}, order + 7);
    look->glow = Shape("glow", glowParent, {0, 0.6f}, Rays(), Color(1, 1, 1, 0), {0, 0}, order - 2);
    GameObject* sparks = GameObject::Create("burst", glowParent);
    sparks->transform().SetLocalPosition({0, 0.6f});
    auto* ps = sparks->AddComponent<ParticleSystem>();
    ps->loop = false;
    ps->playOnAwake = false;
    ps->duration = 0.3f;
    // With no steady emission the sparks come from the burst list alone, and only once ChestLook
    // calls Play.
    ps->emissionRate = 0;
    ps->bursts = {{0, 40}};
    ps->radius = 0.6f;
    ps->startLifetime = {0.5f, 1.1f};
    ps->startSpeed = {4, 11};
    ps->startSize = {0.15f, 0.35f};
    ps->startColor = Color::Bytes(255, 236, 140);
    ps->endColor = Color(1, 0.7f, 0.2f, 0);
    ps->gravityModifier = 0.5f;
    ps->sortingOrder = order + 40;
    look->burst = ps;
    return anim;
}

// Shows the amounts that were paid, in centred rows of up to seven, and hides the rest.
class PaidCells final : public Component {
public:
    float pitch = 3.4f;
    std::vector<std::pair<std::string, Ref<GameObject>>> cells;  // by currency key
    // Sits on the payout object and not on the cells, so it keeps running while they are inactive
    // and can bring them back. The amounts are read again on each call, so a later change moves
    // the layout too.
    void LateUpdate() override {
        auto* r = gameObject()->GetComponent<GetResources>();
        if (!r) return;
        // Matched to the cells by index, not by key, so this list must keep the order of
        // kCurrencies, in which PayoutDisplay adds the cells.
        const int amounts[kCurrencyCount] = {r->goldGet, r->gemGet, r->fireGet, r->starGet, r->sunGet,
                                             r->lightningGet, r->waterGet, r->scrollGet, r->woodGet, r->rockGet,
                                             r->ironGet, r->powderGet, r->lavaGet, r->diamondGet};
        std::vector<GameObject*> shown;
        for (size_t i = 0; i < cells.size(); ++i) {
            GameObject* cell = cells[i].second.get();
            if (!cell) continue;
            bool paid = amounts[i] >= 1;
            if (cell->activeSelf() != paid) cell->SetActive(paid);
            if (paid) shown.push_back(cell);
        }
        const int n = static_cast<int>(shown.size());
        // Above seven the cells split into two rows, the upper taking the odd one: 9 gives 5 and
        // 4, 14 gives 7 and 7. With nothing paid perRow is 1, which keeps the division below from
        // dividing by zero.
        const int perRow = n > 7 ? (n + 1) / 2 : std::max(n, 1);
        const int rows = (n + perRow - 1) / std::max(perRow, 1);
        for (int i = 0; i < n; ++i) {
            int row = i / perRow, col = i % perRow;
            int inRow = std::min(perRow, n - row * perRow);
            // Each row is centred on its own count. At a pitch of 3.45, three cells stand at
            // -3.45, 0 and 3.45, and two rows lie about 1.81 above and below the middle.
            float x = (static_cast<float>(col) - static_cast<float>(inRow - 1) / 2) * pitch;
            float y = (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * pitch * 1.05f;
            shown[static_cast<size_t>(i)]->transform().SetLocalPosition({x, y});
        }
    }
};

// The won-weapon display: a title, the weapon's picture on a glowing plate and its name.
GameObject* WeaponDisplay(Transform* parent, const std::string& caption, int order) {
    // The icon holder and the name are left empty, since the template is built before it is known
    // which weapon is won. The texts sit 20 orders above the plate, which leaves room for a
    // picture between them.
    GameObject* g = GameObject::Create("GetWeapon", parent);
    Transform* t = &g->transform();
    Shape("plate", t, {0, 0.2f}, Sprite::SoftCircle(0.35f), Color(1, 0.9f, 0.5f, 0.35f), {6.5f, 6.5f}, order);
    GameObject* icon = GameObject::Create("icon", t);
    icon->transform().SetLocalPosition({0, 0.2f});
    Title("caption", t, {0, 3.3f}, caption, 0.9f, Color::Bytes(255, 226, 120), order + 20);
    Title("weaponName", t, {0, -2.9f}, "", 0.85f, Color::White(), order + 20);
    return g;
}

// The scroll the battle's scroll chest offers.
GameObject* ScrollDisplay(Transform* parent, int order) {
    GameObject* g = GameObject::Create("GetWeapon", parent);
    Transform* t = &g->transform();
    Shape("plate", t, {0, 0.2f}, Sprite::SoftCircle(0.35f), Color(1, 0.9f, 0.5f, 0.35f), {6.5f, 6.5f}, order);
    CurrencyIcon("scrollUpgrade", t, {0, 0.2f}, 3.2f, order + 2);
    Title("caption", t, {0, 3.3f}, "AN UPGRADE SCROLL!", 0.9f, Color::Bytes(255, 226, 120), order + 20);
    art::Label("hint", t, {0, -2.8f}, "Watch a video to take it", 0.65f, Color(1, 1, 1, 0.85f), order + 20);
    return g;
}

// The common frame of a chest screen: a dim sheet, the title, the chest and the prize area.
struct ChestScreen {
    GameObject* root;
    Transform* prize;   // where the payout or the weapon shows
    Transform* buttons;
};

// Children are placed in kLayout units under a root that FitToView has scaled, so positions need
// no regard for the real view size.
ChestScreen ChestFrame(const std::string& name, const std::string& title) {
    GameObject* root = GameObject::Create(name);
    FitToView(root, kLayout);
    Transform* t = &root->transform();
    ModalDim(t, 0.75f, kChestOrder);
    Title("title", t, {0, 4.9f}, title, 1.1f, Color::Bytes(255, 248, 220), kChestOrder + 60);
    GameObject* prize = GameObject::Create("prize", t);
    prize->transform().SetLocalPosition({0, 0.1f});
    GameObject* buttons = GameObject::Create("buttons", t);
    buttons->transform().SetLocalPosition({0, -4.7f});
    return {root, &prize->transform(), &buttons->transform()};
}

// Both kinds carry a payout and a weapon display; they differ in the title and the buttons.
// chestType is not set here, so whoever creates the chest can set it before ChestLook starts.
GameObject* BuildChest(const std::string& name, bool battle) {
    ChestScreen s = ChestFrame(name, battle ? "A CHEST FOR YOUR VICTORY!" : "CHEST");
    auto* open = s.root->AddComponent<ChestAnimOpen>();
    open->ChestAnim = ChestGraphic(s.prize, s.prize, kChestOrder + 10);
    open->GetResorces = PayoutDisplay("GetResorces", s.prize, 3.0f, kChestOrder + 30);
    open->GetWeapon = WeaponDisplay(s.prize, "NEW WEAPON!", kChestOrder + 30);
    if (battle) {
        WorldButton("b_equip", s.buttons, {-5, 0}, {8, 2.4f}, "EQUIP", "play", 1, kChestOrder + 80);
        WorldButton("b_destroyParent", s.buttons, {5, 0}, {8, 2.4f}, "LATER", "", 2, kChestOrder + 80);
    } else {
        WorldButton("b_destroyParent", s.buttons, {0, 0}, {8, 2.4f}, "COLLECT", "", 1, kChestOrder + 80);
    }
    return s.root;
}

GameObject* BuildScrollChest() {
    ChestScreen s = ChestFrame(kBattleScrollChest, "A CHEST FOR YOUR VICTORY!");
    auto* anim = s.root->AddComponent<ChestAnimScrollInGame>();
    anim->ChestAnim = ChestGraphic(s.prize, s.prize, kChestOrder + 10);
    anim->GetWeapon = ScrollDisplay(s.prize, kChestOrder + 30);
    GameObject* take = WorldButton("b_receiveScroll", s.buttons, {-5, 0}, {8, 2.4f}, "TAKE IT", "video", 1, kChestOrder + 80);
    // The flag is set on this button's own ad caller; the refusing button gets no caller.
    take->AddComponent<shell::RewardedVideoAdCaller>()->isScrollreci = true;
    WorldButton("b_destroyParent2", s.buttons, {5, 0}, {8, 2.4f}, "NO THANKS", "", 2, kChestOrder + 80);
    return s.root;
}

}  // namespace

GameObject* ModalDim(Transform* parent, float alpha, int order) {
    GameObject* dim = Dim(parent, {0, 0}, alpha, order);
    dim->name = "popupBack";
    dim->SetLayer(layers::kButtons);
    // The sheet gets a collider on the layer that world buttons use, so it can be hit itself. Its
    // size is far beyond the 26 by 15 layout because it shrinks with the root: at a fit of 0.5 it
    // still spans 60 by 30.
    dim->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {120, 60}, .isTrigger = true});
    dim->AddComponent<ModalSheet>();
    return dim;
}

// Only shrinks: a view 20 wide and 15 high gives 20 / 26, about 0.77, while a larger view stays at
// 1. The view is measured once, at the call, and without a main camera the scale is left alone.
void FitToView(GameObject* root, Vec2 laidOutFor) {
    if (Camera* cam = Camera::main()) {
        const Vec2 view = cam->viewSize();
        const float fit = std::min({1.0f, view.x / laidOutFor.x, view.y / laidOutFor.y});
        root->transform().SetLocalScale({fit, fit});
    }
}

GameObject* PayoutDisplay(const char* name, Transform* parent, float cellSize, int order) {
    GameObject* g = GameObject::Create(name, parent);
    auto* reward = g->AddComponent<GetResources>();
    reward->ShowReward = true;  // no end-screen buttons to choose between
    auto* layout = g->AddComponent<PaidCells>();
    // A cell of 3 gives a pitch of 3.45, leaving a gap of 0.45 between neighbours.
    layout->pitch = cellSize * 1.15f;
    for (const char* key : kCurrencies) {
        GameObject* cell = GameObject::Create(std::string("cell_") + key, &g->transform());
        Transform* ct = &cell->transform();
        Shape("slot", ct, {0, 0}, Sprite::RoundedBox(0.2f), Color(1, 1, 1, 0.12f), {cellSize, cellSize}, order);
        CurrencyIcon(key, ct, {0, cellSize * 0.14f}, cellSize * 0.46f, order + 1);
        TextMesh* amount = art::Label(std::string("pay_") + key, ct, {0, -cellSize * 0.3f}, "", cellSize * 0.24f,
                                      Color::White(), order + 4);
        WireAmount(*reward, key, amount->gameObject());
        // Cells start hidden, so no empty slots show before PaidCells finds an amount of at least
        // 1.
        cell->SetActive(false);
        layout->cells.push_back({key, cell});
    }
    return g;
}

// A still copy of ChestGraphic's proportions, without shadow, keyhole or glow; a change of shape
// there has to be repeated here. It takes four orders, from order to order + 3.
void ChestIcon(Transform* parent, Vec2 at, float size, int chestType, int order) {
    const ChestColors c = ColorsOf(chestType);
    // The full chest body is 5 units wide, so size is the width of the icon's body: 2.5 gives k =
    // 0.5 and a body of 2.5 by 1.4. The lid reaches slightly past it.
    const float k = size / 5;
    Shape("chestBody", parent, at + Vec2{0, -0.4f * k}, Sprite::RoundedBox(0.12f), c.wood, Vec2{5, 2.8f} * k, order);
    Shape("chestLid", parent, at + Vec2{0, 1.45f * k}, Sprite::Capsule(3.2f),
          Color(std::min(c.wood.r * 1.15f, 1.0f), std::min(c.wood.g * 1.15f, 1.0f), std::min(c.wood.b * 1.15f, 1.0f)),
          Vec2{5.2f, 1.5f} * k, order + 1);
    for (float x : {-1.6f, 1.6f})
        Shape("chestBand", parent, at + Vec2{x * k, -0.4f * k}, Sprite::Box(), c.band, Vec2{0.45f, 2.8f} * k, order + 2);
    Shape("chestLock", parent, at + Vec2{0, 0.55f * k}, Sprite::RoundedBox(0.3f), Color::Bytes(250, 214, 90),
          Vec2{0.9f, 1.0f} * k, order + 3);
}

// The Has checks make repeated calls harmless, as a name already registered is skipped. The
// builders run when a template is made, not here.
void RegisterChestTemplates() {
    if (!Prefabs::Has(kMenuChest)) Prefabs::Register(kMenuChest, [] { return BuildChest(kMenuChest, false); });
    if (!Prefabs::Has(kBattleWeaponChest))
        Prefabs::Register(kBattleWeaponChest, [] { return BuildChest(kBattleWeaponChest, true); });
    if (!Prefabs::Has(kBattleScrollChest)) Prefabs::Register(kBattleScrollChest, BuildScrollChest);
}

}  // namespace sk::arena
