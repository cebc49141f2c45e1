/*
 * Builds the menu's reward screens object by object and hands them to the components that run
 * them. The builders first register the chest, day reward and confetti templates, then lay out
 * art, labels and buttons and attach dailyReward, weeklyReward, Spin or dailyRewardOnButton. The
 * two panels are fitted to the camera's view, while the wheel and the shop rows sit in a scaled
 * group on a board page. Object names matter as much as positions, since the components find some
 * of these children by name.
 */
#include "menu/content/reward_pages.h"

#include <cmath>
#include <string>
#include <vector>

#include "arena/arena_layers.h"
#include "arena/content/battle_screens.h"
#include "arena/content/chest_templates.h"
#include "arena/content/currency_icons.h"
#include "arena/content/scene_art.h"
#include "arena/modal_sheet.h"
#include "menu/daily_reward.h"
#include "menu/daily_reward_on_button.h"
#include "menu/spin.h"
#include "menu/weekly_reward.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip_synth.h"
#include "platform/physics/box_collider.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/prefab.h"
#include "shell/rewarded_video_ad_caller.h"
#include "shell/watch_video.h"

namespace sk::menu {
namespace {

using arena::art::Label;
using arena::art::Shape;
using arena::Card;
using arena::art::CurrencyIcon;
using arena::Dim;
using arena::Title;
using arena::WorldButton;

constexpr int kPageOrder = 100;      // the pages on the menu's board, under its tab bar and pop-ups
constexpr int kDailyOrder = 1100;    // the daily reward over the board
constexpr int kCalendarOrder = 1200; // the calendar over the daily reward; chests draw over both
constexpr const char* kDayReward = "dayReward";

// Units the panels over the menu are laid out for: taller than the menu's 14-unit view, so a
// panel card stands clear of the header along the top of the screen.
constexpr Vec2 kPanelLayout{25, 15.4f};
// The pages on the board are laid out at this scale of their own units, to fit the board's
// 20 x 9 page area.
constexpr float kPageScale = 0.72f;

const Color kGold = Color::Bytes(255, 226, 120);
const Color kPanel = Color::Bytes(30, 36, 66);

// A reward panel: a card with its title, the paid amounts, and a "buttons" row whose
// "b_destroyParent" closes it.
GameObject* RewardPanel(const char* name, Transform* parent, const std::string& title, int order) {
    // Orders are offsets from `order`: dim at 0, card at 1, payout at 10, title at 30. Callers add
    // the buttons row themselves, at 90. The card's top edge is at 0.1 + 5.9 = 6.0, which leaves
    // 1.7 of the 7.7 units above the centre free for the header.
    GameObject* root = arena::PayoutDisplay(name, parent, 2.6f, order + 10);
    arena::FitToView(root, kPanelLayout);
    Transform* t = &root->transform();
    arena::ModalDim(t, 0.55f, order);
    Card(t, {0, 0.1f}, {23, 11.8f}, kPanel, order + 1);
    Title("title", t, {0, 4.65f}, title, 1.0f, kGold, order + 30);
    return root;
}

GameObject* BuildDayReward() {
    // Based at 1250, so its dim and card cover the calendar's texts at 1230. The button below is
    // at 1290, just over this panel's title at 1280.
    GameObject* root = RewardPanel(kDayReward, nullptr, "TODAY'S CALENDAR REWARD", kCalendarOrder + 50);
    GameObject* buttons = GameObject::Create("buttons", &root->transform());
    buttons->transform().SetLocalPosition({0, -4.3f});
    WorldButton("b_destroyParent", &buttons->transform(), {0, 0}, {8, 2.2f}, "COLLECT", "", 1, kCalendarOrder + 90);
    return root;
}

// The wheel's confetti when it stops.
GameObject* BuildEffectSpin() {
    GameObject* g = GameObject::Create("EffectSpin");
    auto* ps = g->AddComponent<ParticleSystem>();
    ps->loop = false;
    ps->duration = 0.4f;
    ps->emissionRate = 0;
    // With no steady emission, the whole effect is this one burst of 60 particles at time 0.
    ps->bursts = {{0, 60}};
    ps->radius = 0.5f;
    ps->startLifetime = {0.6f, 1.4f};
    ps->startSpeed = {3, 8};
    ps->startSize = {0.08f, 0.18f};
    ps->startColor = Color::Bytes(255, 220, 90);
    ps->endColor = Color(1, 0.4f, 0.8f, 0);
    ps->gravityModifier = 0.4f;
    ps->sortingOrder = kPageOrder + 80;
    // The longest particle lives 1.4 seconds, so the object outlasts its confetti and then removes
    // itself.
    Object::Destroy(g, 3);
    return g;
}

// A wedge of the wheel from `from` to `to` degrees (counter-clockwise), radius `r`.
std::shared_ptr<Sprite> Wedge(float from, float to, float r) {
    // The polygon is the centre plus nine points along the arc. A 45-degree wedge is cut into
    // eight steps of 5.625 degrees, fine enough to look round against the rim.
    std::vector<Vec2> pts{{0, 0}};
    for (int i = 0; i <= 8; ++i) {
        float a = (from + (to - from) * static_cast<float>(i) / 8) * kDeg2Rad;
        pts.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    return Sprite::Polygon(pts);
}

// A shop offer card: an object "b_shopItem" at its holder's centre, carrying the offer.
GameObject* Offer(Transform* parent, float x, const std::string& key, const std::string& caption, int chestType,
                  int amount, int price) {
    // The holder takes the place in the row so that the button can stay at local zero.
    // dailyRewardOnButton remembers the button's local position and treats a change in its x as
    // taking the offer, so move the holder to change the layout, not the button.
    GameObject* holder = GameObject::Create("offer_" + key, parent);
    holder->transform().SetLocalPosition({x, -0.9f});
    GameObject* b = GameObject::Create("b_shopItem", &holder->transform());
    b->tag = "Button";
    b->SetLayer(arena::layers::kButtons);
    const Vec2 size{6, 8.2f};
    b->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = size, .isTrigger = true});
    Transform* t = &b->transform();
    Card(t, {0, 0}, size, Color::Bytes(44, 52, 92), kPageOrder);
    Title("caption", t, {0, 3.3f}, caption, 0.6f, kGold, kPageOrder + 10);
    arena::ChestIcon(t, {0, 0.8f}, 3.6f, chestType, kPageOrder + 5);
    // An amount of 0 leaves the label blank, as on the priced chests.
    Label("amount", t, {0, -1.4f}, amount > 0 ? "x" + std::to_string(amount) : "", 0.55f, Color(1, 1, 1, 0.8f),
          kPageOrder + 10);
    Shape("priceBack", t, {0, -3.0f}, Sprite::Capsule(3), price > 0 ? Color::Bytes(70, 96, 150) : Color::Bytes(64, 186, 84),
          {4.6f, 1.4f}, kPageOrder + 6);
    if (price > 0) {
        CurrencyIcon("gem", t, {-0.9f, -3.0f}, 0.9f, kPageOrder + 8);
        // Left empty here: dailyRewardOnButton finds this child by its name and writes priceGems
        // into it on start. Renaming it would leave the price blank.
        Label("t_priceWeap", t, {0.5f, -3.0f}, "", 0.7f, Color::White(), kPageOrder + 10);
    } else {
        Label("free", t, {0, -3.0f}, "FREE", 0.7f, Color::White(), kPageOrder + 10);
    }
    auto* offer = b->AddComponent<dailyRewardOnButton>();
    // The key is what the profile stores the day of taking under. Two free offers sharing a key
    // would vanish together, and a changed key forgets that today's chest was taken.
    offer->prefsName = key;
    offer->ChestOpen = arena::kMenuChest;
    offer->chestType = chestType;
    offer->chestAmount = amount;
    // A price of 0 makes the offer free and once a day; above 0 the press checks the gem balance
    // first. A priced offer also needs a chest type other than 0 and a template name, or it
    // refuses and takes no gems.
    offer->priceGems = price;
    return b;
}

struct OfferDef {
    const char* key;
    const char* caption;
    int chestType, amount, price;
};

// A page's own group, scaled to the board's page area.
Transform* PageContent(Transform* page, const char* name) {
    GameObject* g = GameObject::Create(name, page);
    // At 0.72 the board's 20 x 9 area holds about 27.7 x 12.5 of the page's own units, which are
    // the units used for the children of this group.
    g->transform().SetLocalScale({kPageScale, kPageScale});
    return &g->transform();
}

// The page's inner tab names it.
void OfferRow(const char* name, Transform* page, const std::vector<OfferDef>& offers, const char* footnote) {
    Transform* t = PageContent(page, name);
    Label("footnote", t, {0, -5.6f}, footnote, 0.5f, Color(1, 1, 1, 0.6f), kPageOrder + 10);
    const float pitch = 6.7f;
    // Centres the row on x = 0. Three offers stand at -6.7, 0 and 6.7; four at -10.05, -3.35, 3.35
    // and 10.05. With cards 6 wide, the outer edge of four is 13.05, or about 9.4 after scaling,
    // inside the board's half width of 10. A fifth would not fit at this pitch.
    const float first = -pitch * static_cast<float>(offers.size() - 1) / 2;
    for (size_t i = 0; i < offers.size(); ++i) {
        const OfferDef& o = offers[i];
        Offer(t, first + pitch * static_cast<float>(i), o.key, o.caption, o.chestType, o.amount, o.price);
    }
}

}  // namespace

void RegisterRewardTemplates() {
    // The builders below all call this first, so the templates exist whichever screen is built
    // first.
    arena::RegisterChestTemplates();
    if (!Prefabs::Has(kDayReward)) Prefabs::Register(kDayReward, BuildDayReward);
    if (!Prefabs::Has("EffectSpin")) Prefabs::Register("EffectSpin", BuildEffectSpin);
}

GameObject* BuildDailyRewardPanel(Transform* parent) {
    RegisterRewardTemplates();
    GameObject* root = RewardPanel(dailyReward::kObjectName, parent, "DAILY REWARD", kDailyOrder);
    // On start this component moves the panel to the origin and destroys it if today is already
    // paid. Otherwise it sends "DailyReward" to this same object, so it has to share the root with
    // what pays and shows the reward.
    root->AddComponent<dailyReward>();
    Transform* t = &root->transform();
    Label("hint", t, {0, 3.7f}, "Come back every day for more", 0.5f, Color(1, 1, 1, 0.75f), kDailyOrder + 30);
    GameObject* buttons = GameObject::Create("buttons", t);
    buttons->transform().SetLocalPosition({0, -4.3f});
    GameObject* twice =
        WorldButton("b_receive2dailyRew", &buttons->transform(), {-4.6f, 0}, {8, 2.2f}, "x2 REWARD", "video", 0, kDailyOrder + 90);
    // The ad caller sits on a child of the panel and is reached by the broadcast dailyReward sends
    // once the payout is stored.
    twice->AddComponent<shell::RewardedVideoAdCaller>()->isdailyreward = true;
    twice->AddComponent<shell::WatchVideo>();
    WorldButton("b_destroyParent", &buttons->transform(), {4.6f, 0}, {8, 2.2f}, "COLLECT", "", 1, kDailyOrder + 90);
    return root;
}

GameObject* BuildRewardCalendar(Transform* parent) {
    RegisterRewardTemplates();
    GameObject* root = GameObject::Create(weeklyReward::kObjectName, parent);
    root->transform().SetPosition({0, 9999});  // out of view until its day comes
    arena::FitToView(root, kPanelLayout);
    auto* calendar = root->AddComponent<weeklyReward>();
    // Must be the name BuildDayReward is registered under, as the calendar gets it as text and not
    // as an object.
    calendar->dailyReward = kDayReward;
    calendar->ChestOpen = arena::kMenuChest;
    Transform* t = &root->transform();
    // Laid out around the medium-rectangle banner, which takes the bottom middle of the view.
    arena::ModalDim(t, 0.6f, kCalendarOrder);
    Card(t, {0, 2.4f}, {24.4f, 6.2f}, kPanel, kCalendarOrder + 1);
    Title("title", t, {0, 4.55f}, "REWARD CALENDAR", 0.85f, kGold, kCalendarOrder + 30);
    // Parked far out of view. It is drawn one order below the day cards and is slightly larger,
    // 2.5 x 3.25 against 2.2 x 3.0, so when placed behind a card it shows as a thin green rim.
    GameObject* selecter = Shape("daySelecter", t, {0, 9999}, Sprite::RoundedBox(0.2f), Color::Bytes(120, 255, 140, 200),
                                 {2.5f, 3.25f}, kCalendarOrder + 4);
    (void)selecter;
    for (int d = 1; d <= weeklyReward::kDays; ++d) {
        // Cards 2.2 wide every 2.4 units leave gaps of 0.2. Day 1 is at -10.8 and day 10 at 10.8,
        // so ten days are centred and end at 11.9, inside the card's edge at 12.2.
        const Vec2 at{-10.8f + 2.4f * static_cast<float>(d - 1), 1.75f};
        Shape("d" + std::to_string(d), t, at, Sprite::RoundedBox(0.2f), Color(0.55f, 0.58f, 0.7f, 1), {2.2f, 3.0f},
              kCalendarOrder + 5);
        Shape("inner", t, at + Vec2{0, -0.15f}, Sprite::RoundedBox(0.2f), Color(0.1f, 0.12f, 0.22f, 0.85f), {1.9f, 2.4f},
              kCalendarOrder + 6);
        Label("dayText", t, at + Vec2{0, -1.0f}, "DAY " + std::to_string(d), 0.36f, Color::White(), kCalendarOrder + 8);
        if (d == 5 || d == 10) {
            // The chest type carries the day: -105 for day 5 and -110 for day 10.
            arena::ChestIcon(t, at + Vec2{0, 0.1f}, 1.6f, -100 - d, kCalendarOrder + 9);
        } else {
            CurrencyIcon("gold", t, at + Vec2{-0.35f, 0.35f}, 0.9f, kCalendarOrder + 9);
            CurrencyIcon("gem", t, at + Vec2{0.35f, -0.25f}, 0.9f, kCalendarOrder + 11);
        }
    }
    // The hints and the claim button stand at x -8.7 and 8.7, leaving the middle free for the
    // banner.
    Label("hint", t, {-8.7f, -2.0f}, "Days 5 and 10:", 0.55f, Color(1, 1, 1, 0.85f), kCalendarOrder + 30);
    Label("hint2", t, {-8.7f, -2.8f}, "a weapon chest!", 0.55f, kGold, kCalendarOrder + 30);
    WorldButton("b_getRewards", t, {8.7f, -2.4f}, {5.6f, 2.4f}, "CLAIM", "", 1, kCalendarOrder + 90);
    return root;
}

void BuildSpinWheel(Transform* page) {
    RegisterRewardTemplates();
    GameObject* root = page->gameObject();
    root->AddComponent<Spin>();
    auto* sound = root->AddComponent<AudioSource>();
    // Keeps the win tone from sounding as soon as the page appears.
    sound->playOnAwake = false;
    sound->clip = synth::Tone("spinWin", {.frequency = 880, .duration = 0.35f, .volume = 0.3f, .wave = Waveform::Triangle,
                                          .envelope = {0.005f, 0.08f, 0.4f, 0.2f}});
    Transform* t = PageContent(page, "wheelPage");

    const Vec2 centre{-6.2f, -0.3f};
    const float radius = 5.0f;
    Shape("wheelShadow", t, centre + Vec2{0.3f, -0.35f}, Sprite::Circle(), Color(0, 0, 0, 0.4f), Vec2{2, 2} * (radius + 0.5f),
          kPageOrder);
    Shape("wheelRim", t, centre, Sprite::Circle(), Color::Bytes(240, 190, 60), Vec2{2, 2} * (radius + 0.45f), kPageOrder + 1);
    // Only what must turn goes under this object: sectors, prizes and hub. The shadow, rim and
    // pointer hang on the page group and stay still.
    GameObject* wheel = GameObject::Create("spinCircle", t);
    wheel->transform().SetLocalPosition(centre);
    Transform* w = &wheel->transform();
    const Color sectors[] = {Color::Bytes(214, 62, 58), Color::Bytes(70, 96, 150)};
    // Sectors run clockwise from the top. Prize 0 has its middle at 67.5 degrees and fills 45 to
    // 90, prize 1 has 22.5 and fills 0 to 45. The 45-degree step closes the circle with eight
    // prizes, so another count needs new angles here.
    for (int p = 0; p < Spin::kPrizes; ++p) {
        // Prize p rests under the pointer (straight up) when the wheel is turned by its angles.
        const float mid = 67.5f - 45.0f * static_cast<float>(p);
        Color c = p == 0 ? Color::Bytes(150, 70, 200) : sectors[p % 2];
        Shape("sector" + std::to_string(p), w, {0, 0}, Wedge(mid - 22.5f, mid + 22.5f, radius), c, {0, 0}, kPageOrder + 2);
        GameObject* slot = GameObject::Create("prize" + std::to_string(p), w);
        slot->transform().SetLocalPosition(Vec2{std::cos(mid * kDeg2Rad), std::sin(mid * kDeg2Rad)} * (radius * 0.62f));
        // Turns the slot's up direction outward along its sector, so a prize reads upright once
        // its middle reaches 90 degrees, under the pointer. Prize 0 is turned by 67.5 - 90 =
        // -22.5.
        slot->transform().SetLocalRotation(mid - 90);
        // Icon and amount are read from Spin's own prize table, so the wheel's face follows
        // changes made there.
        const Spin::Prize& prize = Spin::PrizeOf(p);
        CurrencyIcon(prize.key, &slot->transform(), {0, 0.45f}, 1.3f, kPageOrder + 4);
        Label("amount", &slot->transform(), {0, -0.75f}, std::to_string(prize.amount), 0.55f, Color::White(), kPageOrder + 8);
    }
    Shape("hub", w, {0, 0}, Sprite::Circle(), Color::Bytes(250, 214, 90), {1.4f, 1.4f}, kPageOrder + 9);
    Shape("pointer", t, centre + Vec2{0, radius + 0.1f}, Sprite::Polygon({{-0.6f, 0.7f}, {0.6f, 0.7f}, {0, -0.6f}}),
          Color::White(), {0, 0}, kPageOrder + 12);
    // Under the page itself: the wheel finds its prize caption there.
    GameObject* prizeText =
        Label("t_prize", page, (centre + Vec2{0, 0.2f}) * kPageScale, "", 0.8f, kGold, kPageOrder + 60)->gameObject();
    // The caption hangs on the unscaled page, so its position and this backing are multiplied by
    // the page scale by hand: 10 x 1.7 becomes 7.2 x 1.224. As a child of the caption, the backing
    // is shown and hidden with it.
    Shape("prizeBack", &prizeText->transform(), {0, -0.05f}, Sprite::Capsule(5), Color(0, 0, 0, 0.7f),
          Vec2{10, 1.7f} * kPageScale, kPageOrder + 58);
    prizeText->SetActive(false);

    Title("title", t, {6.8f, 4.6f}, "SPIN THE WHEEL!", 1.0f, kGold, kPageOrder + 10);
    Label("odds", t, {6.8f, 3.3f}, "Materials, gold or a rare scroll", 0.5f, Color(1, 1, 1, 0.8f), kPageOrder + 10);
    GameObject* buttons = GameObject::Create("spinButtons", t);
    buttons->transform().SetLocalPosition({6.8f, 1.6f});
    GameObject* plane = GameObject::Create("spinCostPlane", &buttons->transform());
    plane->transform().SetLocalPosition({0, -2.2f});
    WorldButton("b_spin", &plane->transform(), {0, 0}, {8, 2.6f}, "SPIN", "play", 0, kPageOrder + 20);
    Shape("priceBack", &plane->transform(), {0, -2.1f}, Sprite::Capsule(3), Color(0, 0, 0, 0.45f), {3.8f, 1.2f}, kPageOrder + 20);
    CurrencyIcon("gem", &plane->transform(), {-0.7f, -2.1f}, 0.8f, kPageOrder + 22);
    Label("price", &plane->transform(), {0.5f, -2.1f}, "12", 0.65f, Color::White(), kPageOrder + 24);
    // Lies out of view beside the price; comes into the price's place while the free spin is offered.
    GameObject* free = WorldButton("b_freeSpin", &plane->transform(), {-9999, 0}, {8, 2.6f}, "FREE SPIN", "video", 1,
                                   kPageOrder + 20);
    free->AddComponent<shell::RewardedVideoAdCaller>()->isSpin = true;

    GameObject* blocker = GameObject::Create("blockBottons", page);
    // At 999 up, a box 100 tall reaches down only to 949, so it covers no buttons until it is
    // moved onto the page.
    blocker->transform().SetLocalPosition({0, 999});
    blocker->SetLayer(arena::layers::kButtons);
    blocker->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {200, 100}, .isTrigger = true});
    blocker->AddComponent<arena::ModalSheet>()->blocksAll = true;
}

void BuildFreeChests(Transform* page) {
    RegisterRewardTemplates();
    // Each row gives key, caption, chest type, amount and price. The price of 0 is what makes
    // these free and removes them once taken today.
    OfferRow("freeChests", page,
                    {{"offerFreeMaterials", "MATERIALS", 1, 30, 0},
                     {"offerFreeRunes", "RUNES", 2, 2, 0},
                     {"offerFreeGems", "GEMS", 3, 5, 0}},
             "A chest taken today is back tomorrow");
}

void BuildChestOffers(Transform* page) {
    RegisterRewardTemplates();
    // Here the amount is 0 and the last number is the cost in gems, from 15 to 40, so these stay
    // on the page after a purchase.
    OfferRow("chestOffers", page,
                    {{"offerChestMaterials", "MATERIALS", 1, 0, 15},
                     {"offerChestRunes", "RUNES", 2, 0, 20},
                     {"offerChestScroll", "SCROLL", 4, 0, 25},
                     {"offerChestWeapon", "WEAPON", -1, 0, 40}},
             "Each chest opens on the spot");
}

}  // namespace sk::menu
