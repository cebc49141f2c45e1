/*
 * Places what a story level can offer besides the fight: the weapon pointer, the rewarded weapon
 * card and, on some levels, a chest or scroll dialog. PlaceStoryOffers is the entry point; it
 * registers the templates before making copies from them. The pointer and the card are parked far
 * out of view instead of being deactivated, so their components keep running.
 */
#include "arena/content/battle_offers.h"

#include <cmath>

#include "arena/content/battle_screens.h"
#include "arena/content/chest_templates.h"
#include "arena/content/scene_art.h"
#include "arena/main_config.h"
#include "arena/new_weapon_bonus.h"
#include "arena/reward_weapon_in_game.h"
#include "platform/render/sprite.h"
#include "platform/scene/engine.h"
#include "platform/scene/prefab.h"
#include "platform/scene/time.h"
#include "shell/rewarded_video_ad_caller.h"
#include "shell/watch_video.h"

namespace sk::arena {
namespace {

using art::Shape;

// Base of the card's draw order: the dimmer is at 1310, the card at 1311, titles at 1340 and
// buttons at 1350, all above the countdown's 1290 and 1291.
constexpr int kOfferOrder = 1310;
constexpr const char* kPointer = "weaponHere";
constexpr int kFirstScrollScene = 18;  // story levels beyond 17 play in the scenes from 18 on

// The bobbing "take it" arrow over a weapon. The scene's own copy waits out of view as the
// template; the copies put at weapons leave after a few seconds.
class PointerBob final : public Component {
public:
    void Start() override {
        // Taken once at Start, so a copy has to be put at its weapon before then; moving it later
        // has no effect because Update sets the position from this base.
        base = transform().position();
        if (gameObject()->name != kPointer) Object::Destroy(gameObject(), 6);
    }
    void Update() override {
        t += Time::delta();
        // Hovers between 3.25 and 3.95 units above the base, one bob taking about 1.3 seconds.
        transform().SetPosition(base + Vec2{0, 3.6f + 0.35f * std::sin(t * 5)});
    }

private:
    Vec2 base;
    float t = 0;
};

GameObject* BuildPointer() {
    GameObject* g = GameObject::Create(kPointer);
    g->AddComponent<PointerBob>();
    Transform* t = &g->transform();
    Title("text", t, {0, 0.8f}, "TAKE IT!", 0.7f, Color::Bytes(120, 255, 160), 62);
    Shape("arrow", t, {0, -0.2f}, Sprite::Polygon({{-0.45f, 0.3f}, {0.45f, 0.3f}, {0, -0.35f}}), Color::Bytes(120, 255, 160),
          {0, 0}, 63);
    return g;
}

// The weapon offer: a card with the weapon's picture and name, a video button and a refusal.
GameObject* PlaceWeaponOffer() {
    GameObject* root = GameObject::Create(rewardWeaponInGame::kObjectName);
    root->transform().SetPosition({0, 9999});  // out of view until it decides to show
    auto* offer = root->AddComponent<rewardWeaponInGame>();
    Transform* t = &root->transform();
    Dim(t, {0, 0}, 0.55f, kOfferOrder);
    Card(t, {0, 0.3f}, {16, 14}, Color::Bytes(30, 36, 66), kOfferOrder + 1);
    Title("title", t, {0, 5.6f}, "A WEAPON FOR YOU!", 1.1f, Color::Bytes(255, 226, 120), kOfferOrder + 30);
    GameObject* display = GameObject::Create("weapon_icon", t);
    display->transform().SetLocalPosition({0, 1.6f});
    Shape("plate", &display->transform(), {0, 0}, Sprite::SoftCircle(0.35f), Color(1, 0.85f, 0.4f, 0.3f), {6, 6}, kOfferOrder + 5);
    Title("weaponName", &display->transform(), {0, -2.6f}, "", 0.75f, Color::White(), kOfferOrder + 30);
    // The component gets the whole display, plate and name included. The name starts empty because
    // the weapon is not known yet.
    offer->weapon_icon = display;
    GameObject* panel = GameObject::Create("panel", t);
    panel->transform().SetLocalPosition({0, -3.4f});
    GameObject* take =
        WorldButton("b_receiveWeapon", &panel->transform(), {-3.9f, 0}, {7, 2.4f}, "TAKE IT", "video", 1, kOfferOrder + 40);
    take->AddComponent<shell::RewardedVideoAdCaller>()->isweaponRewarded = true;
    take->AddComponent<shell::WatchVideo>();
    WorldButton("b_notNeedWeap", &panel->transform(), {3.9f, 0}, {7, 2.4f}, "NO THANKS", "", 2, kOfferOrder + 40);
    return root;
}

}  // namespace

// The result doubles as a yes or no for PlaceStoryOffers, so 0 has to keep meaning that the level
// has no weapon chest.
int WeaponChestOfStoryScene(int level) {
    if (level == 5) return -20;
    if (level == 10) return -21;
    return 0;
}

void PlaceStoryOffers(int level, MainConfig& config) {
    RegisterChestTemplates();
    // The check keeps a second story level from registering the pointer again.
    if (!Prefabs::Has(kPointer)) Prefabs::Register(kPointer, BuildPointer);
    if (GameObject* pointer = Prefabs::Instantiate(kPointer)) pointer->transform().SetPosition({9999, 9999});
    PlaceWeaponOffer();

    // Level 5 gets a dialog with chest -20, level 12 gets none, and level 18 or above gets the
    // scroll dialog, which is left active.
    if (int chest = WeaponChestOfStoryScene(level)) {
        GameObject* dialog = GameObject::Create("Dialog");
        dialog->AddComponent<NewWeaponBonus>()->chestType = chest;
        dialog->SetActive(false);  // shown by the victory
        // The victory refers to the dialog by name, so this string has to match the object created
        // above.
        config.victoryMainPrefab = "Dialog";
    } else if (level >= kFirstScrollScene) {
        GameObject::Create("Dialog")->AddComponent<NewWeaponBonusScroll>();
    }
}

}  // namespace sk::arena
