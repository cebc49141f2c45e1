/*
 * Builds the overlays of a battle from plain scene objects: the two end screens, the pause menu,
 * the revive offer, and the captions, hints and counters around the fight. The end screens are
 * registered as prefabs under their names and assembled by one builder, which hands their parts to
 * victoryMainPrefab and GetResources by reference; the Place functions create their objects
 * directly in the scene. Small components then run each piece by polling in Update, and several
 * take the disappearance of a referenced object, such as a tapped button, as their signal. What
 * the screens share is MainConfig, which tells the mode and the end of the battle, and the bands
 * of sorting orders that decide which overlay covers which.
 */
#include "arena/content/battle_screens.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "arena/arena_layers.h"
#include "arena/battle_services.h"
#include "arena/content/currency_icons.h"
#include "arena/content/scene_art.h"
#include "arena/controll.h"
#include "arena/desktop_controls.h"
#include "arena/get_resources.h"
#include "arena/hud_element.h"
#include "arena/level_text_num.h"
#include "arena/main_config.h"
#include "arena/stats.h"
#include "arena/victory_main_prefab.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/engine.h"
#include "platform/scene/prefab.h"
#include "platform/scene/time.h"
#include "profile/player_profile.h"
#include "shell/screen_helpers.h"
#include "shell/tween_scale_helper.h"

namespace sk::arena {
namespace {

// Sorting orders: the screens draw over everything in the arena.
constexpr int kScreenOrder = 1000;
// The bands lie 100 apart because a screen spreads its parts over the orders above its base: the
// end screen goes up to +30, and buttons in the pause and revive bands up to +24. A part placed
// 100 or more above its base would show through the next screen.
constexpr int kPauseOrder = 1100;
constexpr int kReviveOrder = 1200;

// WorldButton picks from these by colorIndex: 0 orange, 1 green, 2 blue, 3 red. It clamps the
// index to 0..3, so a fifth colour needs that bound raised too.
const Color kButtonFaces[] = {Color::Bytes(246, 146, 30), Color::Bytes(64, 186, 84), Color::Bytes(70, 96, 150),
                              Color::Bytes(214, 62, 58)};


// The points already carry the final size in the object's own units, which is why callers pass {0,
// 0} where other shapes give a size.
std::shared_ptr<Sprite> Poly(std::initializer_list<Vec2> pts) { return Sprite::Polygon(pts); }

using art::CurrencyIcon;
using art::Shape;
using art::Star;

}  // namespace

// Icons drawn from shapes; `s` is the icon's height in world units.
void ButtonIcon(const std::string& icon, Transform* parent, Vec2 at, float s, int order) {
    // Each offset and size is a fraction of `s`, so an icon scales as a whole. A name that matches
    // no branch draws nothing. Details use order + 1, so an icon takes up two orders.
    const Color w = Color::White();
    if (icon == "home") {
        Shape("roof", parent, at + Vec2{0, 0.15f * s}, Poly({{-0.5f * s, 0}, {0.5f * s, 0}, {0, 0.42f * s}}), w, {0, 0}, order);
        Shape("house", parent, at + Vec2{0, -0.12f * s}, Sprite::Box(), w, {0.64f * s, 0.5f * s}, order);
        Shape("door", parent, at + Vec2{0, -0.22f * s}, Sprite::Box(), Color(0, 0, 0, 0.35f), {0.2f * s, 0.3f * s}, order + 1);
    } else if (icon == "next") {
        // Each chevron is 0.44 s wide and they stand 0.4 s apart, so the pair overlaps by 0.04 s
        // in the middle and reads as one sign.
        for (float dx : {-0.2f, 0.2f})
            Shape("chevron", parent, at + Vec2{dx * s, 0}, Poly({{-0.22f * s, -0.35f * s}, {0.22f * s, 0}, {-0.22f * s, 0.35f * s}}),
                  w, {0, 0}, order);
    } else if (icon == "retry") {
        Shape("loop", parent, at, Sprite::Ring(0.3f), w, {0.8f * s, 0.8f * s}, order);
        Shape("tip", parent, at + Vec2{0.3f * s, 0.3f * s}, Poly({{-0.2f * s, 0}, {0.2f * s, 0}, {0, -0.25f * s}}), w, {0, 0}, order + 1);
    } else if (icon == "video") {
        Shape("screen", parent, at, Sprite::RoundedBox(0.25f), w, {0.9f * s, 0.66f * s}, order);
        Shape("play", parent, at, Poly({{-0.14f * s, -0.2f * s}, {0.22f * s, 0}, {-0.14f * s, 0.2f * s}}),
              Color::Bytes(64, 186, 84), {0, 0}, order + 1);
    } else if (icon == "play") {
        Shape("play", parent, at, Poly({{-0.3f * s, -0.38f * s}, {0.38f * s, 0}, {-0.3f * s, 0.38f * s}}), w, {0, 0}, order);
    } else if (icon == "heart") {
        Color red = Color::Bytes(240, 70, 90);
        // The lobes reach 0.45 s to each side and the triangle's top edge 0.44 s, so its corners
        // stay within the outline of the circles.
        Shape("lobeL", parent, at + Vec2{-0.2f * s, 0.12f * s}, Sprite::Circle(), red, {0.5f * s, 0.5f * s}, order);
        Shape("lobeR", parent, at + Vec2{0.2f * s, 0.12f * s}, Sprite::Circle(), red, {0.5f * s, 0.5f * s}, order);
        Shape("tip", parent, at + Vec2{0, 0.05f * s}, Poly({{-0.44f * s, 0.04f * s}, {0.44f * s, 0.04f * s}, {0, -0.48f * s}}),
              red, {0, 0}, order);
    }
}


namespace {

// Shows its children only after `delay` seconds, popping them in.
class Reveal final : public Component {
public:
    float delay = 1.3f;
    // Hides the children and not this object, which has to stay active for Update to count the
    // delay. Children must be attached before Start; one added later would be visible during the
    // wait.
    void Start() override {
        for (Transform* c : transform().children()) c->gameObject()->SetActive(false);
    }
    void Update() override {
        t += Time::delta();
        if (t < delay) return;
        if (!shown) {
            shown = true;
            for (Transform* c : transform().children()) c->gameObject()->SetActive(true);
        }
        // k runs from 0 to 1 in 0.18 seconds. The scale goes from 0.7 through 0.93 at half time to
        // 1; the sine only speeds up the first part and never carries it past 1. A long frame
        // clamps k to 1 and skips straight to the end.
        float k = std::min((t - delay) / 0.18f, 1.0f);
        float s = 0.7f + 0.3f * k + 0.08f * std::sin(k * kPi);
        transform().SetLocalScale({s, s});
        if (k >= 1) {
            // Sets the exact scale, since the sine of kPi is not quite 0 in floating point. Then
            // only this component goes, and the children stay.
            transform().SetLocalScale({1, 1});
            Object::Destroy(this);
        }
    }

private:
    float t = 0;
    bool shown = false;
};

}  // namespace

// Far larger than the 18-unit-high view because the end screen shrinks it along with everything
// else: in a view 14 units wide the scale is 0.5 and the box still measures 60 x 30.
GameObject* Dim(Transform* parent, Vec2 at, float alpha, int order) {
    return Shape("dim", parent, at, Sprite::Box(), Color(0.02f, 0.02f, 0.06f, alpha), {120, 60}, order);
}

// A card: drop shadow, body, a brighter band on top.
void Card(Transform* parent, Vec2 at, Vec2 size, Color body, int order) {
    // Takes up three orders, `order` to `order` + 2, so whatever lies on the card must start at
    // `order` + 3 or higher.
    Shape("cardShadow", parent, at + Vec2{0.25f, -0.3f}, Sprite::RoundedBox(0.12f), Color(0, 0, 0, 0.45f), size, order);
    Shape("card", parent, at, Sprite::RoundedBox(0.12f), body, size, order + 1);
    Shape("cardBand", parent, at + Vec2{0, size.y / 2 - 0.9f}, Sprite::RoundedBox(0.3f), Color(1, 1, 1, 0.07f),
          {size.x - 0.6f, 1.2f}, order + 2);
}

// Text with a dark drop shadow under it.
TextMesh* Title(const std::string& name, Transform* parent, Vec2 at, const std::string& text, float em, Color color,
                int order) {
    // The shadow is a separate label with its own copy of the text. Changing the text of the
    // returned label later leaves the shadow as it was.
    art::Label(name + "Shadow", parent, at + Vec2{0.08f * em, -0.1f * em}, text, em, Color(0, 0, 0, 0.6f), order);
    return art::Label(name, parent, at, text, em, color, order + 1);
}

// The position in this list ties three tables together: these keys, the captions in kCurrencyNames
// and the slots in WireAmount. Adding or moving a currency means the same change in each of them,
// or amounts appear under the wrong caption.
const char* const kCurrencies[kCurrencyCount] = {"gold", "gem", "fireRune", "starRune", "sunRune", "lightningRune", "waterRune",
                                   "scrollUpgrade", "wood", "rock", "iron", "powder", "lava", "diamond"};

const char* const kCurrencyNames[] = {"Gold", "Gems", "Fire rune", "Star rune", "Sun rune", "Lightning rune",
                                      "Water rune", "Scroll", "Wood", "Rock", "Iron", "Powder", "Lava", "Diamond"};

// Once the x3 video has paid (its button is gone), the panel shows what was received: the
// tripled amounts in place of the plain ones, and a line where the button was.
class TripledAfterVideo final : public Component {
public:
    Ref<GameObject> button, collected;
    std::vector<std::pair<Ref<TextMesh>, Ref<TextMesh>>> amounts;  // plain, tripled
    // Remembers whether there was a button to begin with. Without this, a panel that never had one
    // would look the same as a panel whose button has just gone.
    void Start() override { watching = static_cast<bool>(button); }
    void Update() override {
        if (!watching || button) return;
        watching = false;
        for (auto& [plain, tripled] : amounts) {
            if (!plain || !tripled) continue;
            plain->text = tripled->text;
            // The tripled labels are built at alpha 0.3, so one that nobody has lit since then
            // fails this test and its plain label keeps its own colour. An amount that was lit
            // turns green.
            plain->color = tripled->color.a > 0.5f ? Color::Bytes(120, 255, 120) : plain->color;
            tripled->gameObject()->SetActive(false);
        }
        if (collected) collected->SetActive(true);
    }

private:
    bool watching = false;
};

// Finds the field of `r` that belongs to `key` and points it at the label object. The slots follow
// the order of kCurrencies, and an unknown key changes nothing.
void WireAmount(GetResources& r, const std::string& key, GameObject* text) {
    Ref<GameObject>* slots[] = {&r.gold, &r.gem, &r.fire, &r.star, &r.sun, &r.lightning, &r.water,
                                &r.scroll, &r.wood, &r.rock, &r.iron, &r.powder, &r.lava, &r.diamond};
    for (size_t i = 0; i < std::size(kCurrencies); ++i)
        if (key == kCurrencies[i]) *slots[i] = text;
}

namespace {

// The modes are tested in the order story, survival, multiplayer, and a config with none of these
// flags gets the training text. Survival shows its kills whether the screen is a defeat or not.
std::string Subtitle(bool defeat, MainConfig* config) {
    if (!config) return "";
    if (config->StoryMode) {
        std::string level = PlayerProfile::GetString("StoryLevel");
        return defeat ? "LEVEL " + level + "  -  TRY AGAIN" : "LEVEL " + level + " CLEARED";
    }
    if (config->survival) return std::to_string(config->deathNum) + " KILLS";
    if (config->multiplayerMode) return defeat ? "MULTIPLAYER  -  DEFEATED" : "MULTIPLAYER  -  WINNER";
    return "TRAINING";
}

// How well the hero came through: three stars with two thirds of its hit points left or more,
// two with a third, else one.
int StarsEarned() {
    GameObject* hero = GameObject::Find(Stats::kHeroName);
    const Stats* stats = hero ? hero->GetComponent<Stats>() : nullptr;
    // Without a hero, without its Stats or with no positive maximum the full three stars are
    // given; the last test also keeps the division below from dividing by zero.
    if (!stats || stats->maxHp <= 0) return 3;
    const float left = stats->hp / stats->maxHp;
    // The limits themselves count for the higher grade. With a maximum of 100, 67 hit points give
    // three stars and 66 two, 34 give two and 33 one.
    return left >= 2.0f / 3 ? 3 : left >= 1.0f / 3 ? 2 : 1;
}

// The victory's three stars: dim slots over the ribbon, and the stars earned stamped into them
// one by one (left, middle, right) once the screen has settled.
void PlaceVictoryStars(GameObject* screen, Transform* title) {
    struct Slot {
        const char* name;
        Vec2 at;
        float outer, inner;
    } slots[] = {{"starL", {-2.8f, 1.55f}, 0.72f, 0.32f}, {"starM", {0, 1.85f}, 0.92f, 0.42f}, {"starR", {2.8f, 1.55f}, 0.72f, 0.32f}};
    auto* reveal = screen->AddComponent<shell::starFxController>();
    reveal->ea = StarsEarned();
    reveal->delay = 0.3f;
    for (const Slot& slot : slots) {
        Shape(std::string(slot.name) + "Slot", title, slot.at, Star(slot.outer, slot.inner), Color(0.1f, 0.05f, 0.02f, 0.55f),
              {0, 0}, kScreenOrder + 8);
        GameObject* star = Shape(slot.name, title, slot.at, Star(slot.outer, slot.inner), Color::Bytes(255, 220, 70), {0, 0},
                                 kScreenOrder + 9);
        Shape("glow", &star->transform(), {0, 0}, Sprite::SoftCircle(), Color(1, 0.9f, 0.4f, 0.45f),
              {slot.outer * 2, slot.outer * 2}, kScreenOrder + 7);  // inside the star's own reach: the banner is above
        auto* stamp = star->AddComponent<shell::TweenScaleHelper>();
        stamp->toTransform = shell::TweenScaleHelper::Direction::ScaleFrom;
        stamp->EndPoint = {2.4f, 2.4f};
        stamp->EaseType = Ease::OutBack;
        stamp->time = 0.3f;
        // The star itself waits switched off in starFX, while its slot stays visible, so a star
        // that is not earned leaves a dim outline. The slots array is written left, middle, right,
        // and that becomes the order of the list.
        star->SetActive(false);
        reveal->starFX.push_back(star);
    }
}

// One builder for both outcomes, so a change to the layout reaches victory and defeat alike. It
// also works without a MainConfig: the subtitle is then blank and the right-hand button is the
// restart one.
GameObject* BuildEndScreen(bool defeat) {
    MainConfig* config = MainConfig::Find();
    GameObject* root = GameObject::Create(defeat ? kDefeatScreen : kVictoryScreen);
    Transform* t = &root->transform();
    auto* screen = root->AddComponent<victoryMainPrefab>();
    screen->defeat = defeat;
    // Laid out for a wide view; narrower windows get it scaled down to fit across.
    if (Camera* cam = Camera::main()) {
        // 28 units is what the layout needs: the right-hand button is centred at 10.5 and 7 wide,
        // so it ends at 14, half of that. A view 21 units wide gives 0.75; one of 28 or more keeps
        // full size.
        float fit = std::min(1.0f, cam->viewSize().x / 28.0f);
        t->SetLocalScale({fit, fit});
    }
    const float settle = 1.87f;  // the screen ends 1.87 lower than it starts

    // Raised by the distance the screen will sink, so that the darkening is centred on the view
    // once it has settled.
    Dim(t, {0, settle}, 0.55f, kScreenOrder);

    // Title banner with stars (victory) or a skull (defeat).
    GameObject* title = GameObject::Create("title", t);
    // Low enough that the stars and the skull stay clear of the top banner once the screen settles.
    title->transform().SetLocalPosition({0, 5.95f});
    title->AddComponent<HudElement>();
    Transform* tt = &title->transform();
    Color ribbon = defeat ? Color::Bytes(120, 36, 44) : Color::Bytes(236, 128, 28);
    Color ribbonDark = defeat ? Color::Bytes(80, 22, 30) : Color::Bytes(176, 80, 18);
    // Swallow-tailed ends behind the ribbon, notched on their outer side.
    Shape("tailL", tt, {-8.6f, -0.5f}, Poly({{-2.2f, -1.2f}, {2.2f, -1.2f}, {2.2f, 1.2f}, {-2.2f, 1.2f}, {-1.2f, 0}}),
          ribbonDark, {0, 0}, kScreenOrder + 10);
    // The mirror image of tailL. A tail spans 6.4 to 10.8 from the middle and the ribbon ends at
    // 8, so 1.6 units stay tucked behind it and 2.8 show.
    Shape("tailR", tt, {8.6f, -0.5f}, Poly({{-2.2f, -1.2f}, {2.2f, -1.2f}, {1.2f, 0}, {2.2f, 1.2f}, {-2.2f, 1.2f}}),
          ribbonDark, {0, 0}, kScreenOrder + 10);
    Shape("ribbon", tt, {0, 0}, Sprite::RoundedBox(0.15f), ribbon, {16, 2.8f}, kScreenOrder + 11);
    Shape("ribbonShine", tt, {0, 0.75f}, Sprite::RoundedBox(0.4f), Color(1, 1, 1, 0.18f), {15, 0.7f}, kScreenOrder + 12);
    Title("titleText", tt, {0, 0.05f}, defeat ? "DEFEAT" : "VICTORY!", 2.1f,
          defeat ? Color::Bytes(255, 210, 210) : Color::Bytes(255, 248, 220), kScreenOrder + 13);
    if (!defeat) {
        PlaceVictoryStars(root, tt);
    } else {
        // The skull's parts are ordered below the ribbon, whose top edge at 1.4 therefore hides
        // the bottom of the jaw, which reaches down to 1.125.
        Shape("skull", tt, {0, 1.95f}, Sprite::Circle(), Color::Bytes(230, 226, 220), {1.5f, 1.4f}, kScreenOrder + 9);
        Shape("jaw", tt, {0, 1.35f}, Sprite::RoundedBox(0.3f), Color::Bytes(230, 226, 220), {0.85f, 0.45f}, kScreenOrder + 9);
        for (float x : {-0.32f, 0.32f})
            Shape("eye", tt, {x, 1.9f}, Sprite::Circle(), Color::Bytes(60, 20, 26), {0.42f, 0.46f}, kScreenOrder + 9);
    }
    Title("subtitle", tt, {0, -1.75f}, Subtitle(defeat, config), 0.7f, Color(1, 1, 1, 0.9f), kScreenOrder + 12);
    screen->textVictory = title;

    // The payout: backdrop, frame and the fourteen amounts with their totals with the video.
    GameObject* res = GameObject::Create(GetResources::kPlayModeObject, t);
    // Revealed at local (0, 0): the amounts sit under the title, the buttons under them.
    Transform* rt = &res->transform();
    auto* reward = res->AddComponent<GetResources>();
    reward->ShowReward = true;
    const Vec2 panel{26.5f, 7.6f};
    // Created with alpha 0, so the backdrop cannot be seen until its colour is raised; the screen
    // gets hold of it through resurcesBg.
    screen->resurcesBg = Shape("resurcesBg", rt, {0, 0}, Sprite::RoundedBox(0.1f), Color(0, 0, 0.08f, 0), panel,
                               kScreenOrder + 2);
    auto* frame = GameObject::Create("frame", rt)->AddComponent<LineRenderer>();
    // In local space the outline moves and scales with the screen. With world positions it would
    // stay behind when the screen sinks or is fitted to a narrow window.
    frame->useWorldSpace = false;
    frame->loop = true;
    frame->SetWidth(0.12f);
    frame->SetColor(defeat ? Color::Bytes(200, 90, 90, 200) : Color::Bytes(255, 200, 80, 220));
    frame->sortingOrder = kScreenOrder + 3;
    // Eight points cut each corner by r. With half sizes of 13.25 and 3.8, the bottom edge runs
    // from -12.75 to 12.75 and the sides from -3.3 to 3.3; `loop` closes the last cut, at the
    // bottom left.
    const float hx = panel.x / 2, hy = panel.y / 2, r = 0.5f;
    frame->positions = {{-hx + r, -hy}, {hx - r, -hy}, {hx, -hy + r}, {hx, hy - r},
                        {hx - r, hy}, {-hx + r, hy}, {-hx, hy - r}, {-hx, -hy + r}};
    GameObject* contain = GameObject::Create("resurcesContain", rt);
    contain->AddComponent<HudElement>();
    Transform* ct = &contain->transform();
    art::Label("rewardsHeader", ct, {0, hy - 0.45f}, "REWARDS", 0.5f, Color::Bytes(255, 214, 120), kScreenOrder + 5);
    auto* tripled = res->AddComponent<TripledAfterVideo>();
    tripled->amounts.reserve(std::size(kCurrencies));
    for (size_t i = 0; i < std::size(kCurrencies); ++i) {
        const std::string key = kCurrencies[i];
        // Two rows of seven cells, 3.6 apart. Index 0 falls at x -10.8 and index 6 at 10.8 in the
        // upper row; index 9 is column 2 of the lower one, at -3.6. A fifteenth currency would
        // land on top of index 7.
        Vec2 cell{-10.8f + 3.6f * static_cast<float>(i % 7), i < 7 ? 1.35f : -2.05f};
        Shape("slot", ct, cell, Sprite::RoundedBox(0.2f), Color(1, 1, 1, 0.07f), {3.3f, 3.1f}, kScreenOrder + 4);
        art::Label("name", ct, cell + Vec2{0, 1.22f}, kCurrencyNames[i], 0.34f, Color(1, 1, 1, 0.7f), kScreenOrder + 6);
        CurrencyIcon(key, ct, cell + Vec2{0, 0.5f}, 0.9f, kScreenOrder + 5);
        TextMesh* amount = art::Label("res_" + key, ct, cell + Vec2{0, -0.4f}, "0", 0.7f, Color(1, 1, 1, 0.35f), kScreenOrder + 6);
        TextMesh* times3 =
            art::Label("res_" + key + "2", ct, cell + Vec2{0, -1.1f}, "0", 0.45f, Color(0.6f, 1, 0.6f, 0.3f), kScreenOrder + 6);
        // Only the plain label is wired into GetResources. The tripled one is reached through its
        // object name, the key with a "2" after it, and through the pairs kept for
        // TripledAfterVideo.
        WireAmount(*reward, key, amount->gameObject());
        tripled->amounts.emplace_back(amount, times3);
    }
    screen->resurces = res;
    screen->resurcesContain = contain;

    // The buttons, popping in once the screen has settled.
    GameObject* panelObj = GameObject::Create("panel", t);
    // After the screen has sunk by 1.87 the row lies at -7.2, so buttons 2.4 high end at -8.4,
    // just inside the lower edge of the view at -9.
    panelObj->transform().SetLocalPosition({0, -5.33f});
    panelObj->AddComponent<Reveal>();
    // This group is the one child that Reveal switches off and on. What is switched off inside it,
    // like tripledCollected, therefore stays off when the buttons pop in.
    GameObject* buttons = GameObject::Create("buttons", &panelObj->transform());
    Transform* bt = &buttons->transform();
    WorldButton("b_exit", bt, {-10.5f, 0}, {5.2f, 2.4f}, "MENU", "home", 2);
    // The middle place is shared by three objects: this button, the "REWARDS COLLECTED" line and
    // the line for the tripled payout. The button's own disappearance is what TripledAfterVideo
    // waits for.
    reward->buttonReward = WorldButton("b_receive2", bt, {0, 0}, {9.6f, 2.4f}, "x3 REWARDS", "video", 1);
    services::AddDoubleRewardVideo(reward->buttonReward.get());
    GameObject* ok = GameObject::Create("rewardsCollected", bt);
    art::Label("label", &ok->transform(), {0, 0}, "REWARDS COLLECTED", 0.8f, Color(1, 1, 1, 0.8f), kScreenOrder + 30);
    ok->AddComponent<HudElement>();
    reward->buttonOk = ok;
    GameObject* paid = GameObject::Create("tripledCollected", bt);
    art::Label("label", &paid->transform(), {0, 0}, "x3 REWARDS COLLECTED", 0.75f, Color::Bytes(120, 255, 120), kScreenOrder + 30);
    paid->AddComponent<HudElement>();
    paid->SetActive(false);
    tripled->button = reward->buttonReward;
    tripled->collected = paid;
    // NEXT appears only after a story victory. RETRY and AGAIN are the same b_restart button under
    // two labels, so code that goes by the name treats them alike.
    bool story = config && config->StoryMode;
    if (story && !defeat)
        WorldButton("b_nextLevel", bt, {10.5f, 0}, {7, 2.4f}, "NEXT", "next", 0);
    else
        WorldButton("b_restart", bt, {10.5f, 0}, {7, 2.4f}, defeat ? "RETRY" : "AGAIN", "retry", 0);
    return root;
}

// The revive offer: time stands still while the player decides; it declines itself after a while.
class ReviveOffer final : public Component {
public:
    float decideSeconds = 7;
    // Makes DoScript callable by its name as a message. The offer stays invisible until that
    // message arrives; creating the component shows nothing.
    const MessageTable* messages() const override {
        static const MessageTable table{{"DoScript", &ReviveOffer::DoScript}};
        return &table;
    }
    // A second message while the dialog is open is ignored; otherwise it would stack another
    // dialog on the first and restart the countdown. Once `dialog` is empty again, a new message
    // opens a fresh one with the full time.
    void DoScript() {
        if (dialog) return;
        Camera* cam = Camera::main();
        // Hung on the camera so that it stays in the middle of the view wherever the fight has
        // moved. The object's name matters as well: WorldButton looks for it to choose the order
        // of the buttons.
        GameObject* root = GameObject::Create("reviveDialog", cam ? &cam->gameObject()->transform() : nullptr);
        root->transform().SetLocalPosition({0, 0});
        Transform* t = &root->transform();
        Dim(t, {0, 0}, 0.6f, kReviveOrder);
        Card(t, {0, 0.4f}, {15, 13}, Color::Bytes(30, 36, 66), kReviveOrder + 1);
        ButtonIcon("heart", t, {0, 4.4f}, 2.2f, kReviveOrder + 5);
        Title("title", t, {0, 2.3f}, "SECOND CHANCE!", 1.1f, Color::Bytes(255, 226, 120), kReviveOrder + 5);
        art::Label("hint", t, {0, 1.0f}, "Get back up with full health?", 0.6f, Color(1, 1, 1, 0.85f), kReviveOrder + 5);
        clock = art::Label("clock", t, {5.6f, 5.3f}, "", 0.9f, Color::White(), kReviveOrder + 6);
        Shape("clockRing", t, {5.6f, 5.3f}, Sprite::Ring(0.15f), Color(1, 1, 1, 0.7f), {1.9f, 1.9f}, kReviveOrder + 5);
        GameObject* buttons = GameObject::Create("buttons", t);
        accept = WorldButton("b_receiveRevive", &buttons->transform(), {0, -1.4f}, {9, 2.4f}, "REVIVE", "video", 1);
        decline = WorldButton("b_notNeedRevive", &buttons->transform(), {0, -4.1f}, {9, 2.0f}, "NO THANKS", "", 2);
        dialog = root;
        left = decideSeconds;
        Time::SetTimeScale(0);
    }
    void Update() override {
        if (!dialog) return;
        if (!accept) {  // tapped: the button removed itself
            // The offer lets go of the dialog before the video starts. If it kept it, the next
            // frame would again find the dialog open and the accept button gone, and would ask for
            // another video.
            Ref<GameObject> d = dialog;
            dialog = nullptr;
            // Holds its own reference to the dialog and nothing of this component, so it can run
            // later, when the video is over. Until it runs, the dialog stays up and time stands
            // still, and the hero is looked up afresh at that moment.
            auto revive = [d] {
                if (GameObject* hero = GameObject::Find(Stats::kHeroName))
                    if (auto* s = hero->GetComponent<Stats>()) s->Revive();
                if (d) Object::Destroy(d.get());
                Time::SetTimeScale(1);
            };
            // Without a video to show, the offer still keeps its word.
            if (!services::WatchRewardedVideo(revive)) revive();
            return;
        }
        // Needs the unscaled clock: the offer has set the time scale to 0, so the ordinary delta
        // would never bring the countdown to its end.
        left -= Time::unscaledDelta();
        // Rounded up, so 6.2 seconds left shows 7 and 0.3 still shows 1. The lower bound keeps a
        // late frame from showing a negative number.
        if (clock) clock->text = std::to_string(std::max(0, static_cast<int>(std::ceil(left))));
        if (left <= 0 && decline) {
            // Running out of time takes the same path as a tap on NO THANKS. This branch neither
            // removes the dialog nor restores the time scale; both are left to what HitButton does
            // with the button.
            if (MainConfig* config = MainConfig::Find()) config->HitButton(decline.get());
            dialog = nullptr;
        }
    }

private:
    Ref<GameObject> dialog, accept, decline;
    Ref<TextMesh> clock;
    float left = 0;
};

// Slides the level caption in from the right, holds it, and sends it off to the left.
class CaptionSlide final : public Component {
public:
    // Both the length of the slide in and of the slide out. The caption rests at local x -59.7, so
    // it is centred when its parent stands that far to the right of the middle.
    float distance = 59.7f;
    void Update() override {
        t += Time::delta();
        float x;
        if (t < 0.5f) {
            // Fast at first, then slowing: halfway, at 0.25 seconds, it has covered three quarters
            // of the way and is at about -44.8.
            float k = t / 0.5f;
            x = -distance * (1 - (1 - k) * (1 - k));
        } else if (t < 2.6f) {
            x = -distance;
        } else {
            // The opposite curve, slow at first: at 2.85 seconds k is 0.5 and only a quarter of
            // the second stretch is done, about -74.6. It ends at -119.4 after 3.1 seconds.
            float k = std::min((t - 2.6f) / 0.5f, 1.0f);
            x = -distance - distance * k * k;
        }
        transform().SetLocalPosition({x, transform().localPosition().y});
        // The parent holds the levelTextNum component and has no more use without its caption, so
        // the whole tree goes, a moment after the slide has ended.
        if (t > 3.2f) Object::Destroy(transform().parent() ? transform().parent()->gameObject() : gameObject());
    }

private:
    float t = 0;
};

// Puts its object away once the battle has ended: the end screen says it all.
class HideAtBattleEnd final : public Component {
public:
    void Update() override {
        if (MainConfig* config = MainConfig::Find(); config && config->gameEnd) gameObject()->SetActive(false);
    }
};

// Bobs 0.3 units up and down around `base`, once in about 1.26 seconds, until the hero holds a
// weapon. It looks the hero up again each frame, so it simply waits while there is no config or no
// hero.
class PickupHint final : public Component {
public:
    void Update() override {
        t += Time::delta();
        transform().SetLocalPosition(base + Vec2{0, 0.3f * std::sin(t * 5)});
        MainConfig* config = MainConfig::Find();
        GameObject* hero = config && !config->players.empty() ? config->players[0].get() : nullptr;
        Controll* c = hero ? hero->GetComponent<Controll>() : nullptr;
        // Any weapon in the hero's hands ends the hint, not just the one it points at.
        if (c && c->weapon) Object::Destroy(gameObject());
    }
    // Must be set by whoever creates the hint, because Update writes the position from it each
    // frame and overrides a position given to the object alone.
    Vec2 base;

private:
    float t = 0;
};

}  // namespace

// No callback is attached to a button: it is known by its name, tag and layer. Renaming one can
// cut it off from its action.
GameObject* WorldButton(const std::string& name, Transform* parent, Vec2 position, Vec2 size, const std::string& label,
                        const std::string& icon, int colorIndex, int baseOrder) {
    GameObject* b = GameObject::Create(name, parent);
    b->transform().SetLocalPosition(position);
    b->tag = "Button";
    b->SetLayer(layers::kButtons);
    // A trigger, so the button can be hit by a touch test without pushing fighters or weapons
    // about. It covers the face but not the strip of shadow below.
    b->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = size, .isTrigger = true});
    Transform* t = &b->transform();
    // Above whatever screen carries it: the order follows the screen's band.
    int order = baseOrder > 0 ? baseOrder : kScreenOrder + 20;
    // Climbs through all ancestors, since the revive buttons sit in a group inside their dialog. A
    // button under pauseMenu starts at 1120, one under reviveDialog at 1220, others at 1020. The
    // names must match those given where these screens are made; a positive baseOrder skips the
    // search.
    for (Transform* p = parent; p && baseOrder <= 0; p = p->parent()) {
        if (p->gameObject()->name == "pauseMenu") order = kPauseOrder + 20;
        if (p->gameObject()->name == "reviveDialog") order = kReviveOrder + 20;
    }
    Color face = kButtonFaces[std::clamp(colorIndex, 0, 3)];
    Shape("shadow", t, {0, -0.22f}, Sprite::RoundedBox(0.3f), Color(face.r * 0.55f, face.g * 0.55f, face.b * 0.55f), size, order);
    Shape("face", t, {0, 0}, Sprite::RoundedBox(0.3f), face, size, order + 1);
    Shape("shine", t, {0, size.y * 0.22f}, Sprite::RoundedBox(0.5f), Color(1, 1, 1, 0.2f), {size.x - 0.5f, size.y * 0.36f},
          order + 2);
    // Icon and label centred together; caps of the bold face run about 0.66 em wide.
    float em = std::min(0.95f, size.y * 0.36f);
    // On a button 2.4 high, "MENU" has em 0.864, an icon of 1.32 and a width of about 2.28. With
    // the gap that makes 3.95, so the icon is centred at about -1.32 and the label at 0.83.
    // Nothing shrinks a label that is too long for its button, so the caller must leave room.
    float iconSize = icon.empty() ? 0 : size.y * 0.55f;
    float gap = icon.empty() ? 0 : 0.35f;
    float w = static_cast<float>(label.size()) * em * 0.66f;
    float left = -(iconSize + gap + w) / 2;
    if (!icon.empty()) ButtonIcon(icon, t, {left + iconSize / 2, 0}, iconSize, order + 3);
    art::Label("label", t, {left + iconSize + gap + w / 2, -0.04f}, label, em, Color::White(), order + 4);
    return b;
}

// Called from several places, so each name is registered only if it is not there yet.
void RegisterBattleScreens() {
    if (!Prefabs::Has(kVictoryScreen)) Prefabs::Register(kVictoryScreen, [] { return BuildEndScreen(false); });
    if (!Prefabs::Has(kDefeatScreen)) Prefabs::Register(kDefeatScreen, [] { return BuildEndScreen(true); });
}

// The pools refer to the prefabs by name, so registration comes first. One copy of each screen is
// kept.
void KeepEndScreensReady() {
    RegisterBattleScreens();
    for (const char* screen : {kVictoryScreen, kDefeatScreen}) {
        Prefabs::Pool(screen, 1);
        Prefabs::FillPool(screen);
    }
}

GameObject* PlacePauseMenu() {
    GameObject* root = GameObject::Create("pauseMenu");
    // Parked far above the view: the menu exists from the start of the battle and has to be moved
    // in to be seen.
    root->transform().SetPosition({0, 999});
    Transform* t = &root->transform();
    // The medium rectangle shows at the bottom centre while the game is paused: 11.25 x 9.4 units
    // of the 18-unit-high view, whatever the window. The card keeps its title and buttons in the
    // band between it and the top banner, and its help at the sides, next to it.
    Dim(t, {0, 0}, 0.6f, kPauseOrder);
    // The lower edge is at 3.75 - 3.3 = 0.45, just above the rectangle, which starts at -9 and
    // reaches 0.4. A taller or lower card would run into it.
    Card(t, {0, 3.75f}, {21, 6.6f}, Color::Bytes(30, 36, 66), kPauseOrder + 1);
    GameObject* title = Title("title", t, {0, 6.0f}, "PAUSED", 1.3f, Color::Bytes(255, 226, 120), kPauseOrder + 5)->gameObject();
    title->AddComponent<HudElement>();
    WorldButton("b_play", t, {-4.9f, 3.6f}, {8.6f, 2.6f}, "RESUME", "play", 0);
    WorldButton("b_exit", t, {4.9f, 3.6f}, {8.6f, 2.6f}, "MENU", "home", 2);
    GameObject* help = GameObject::Create("controls", t);
    help->transform().SetLocalPosition({0, 1.55f});
    help->AddComponent<HudElement>();
    art::Label("move", &help->transform(), {0, 0}, "Move: joystick, WASD or pad", 0.42f, Color(1, 1, 1, 0.75f), kPauseOrder + 5);
    GameObject* help2 = GameObject::Create("controls2", t);
    help2->transform().SetLocalPosition({0, 0.95f});
    help2->AddComponent<HudElement>();
    art::Label("drop", &help2->transform(), {0, 0}, std::string(kDropKeysHelp) + "    " + kPauseKeysHelp, 0.36f,
               Color(1, 1, 1, 0.75f), kPauseOrder + 5);
    root->AddComponent<PauseKeys>();
    return root;
}

GameObject* PlaceReviveOffer() {
    GameObject* g = GameObject::Create("reviveHero");
    g->AddComponent<ReviveOffer>();
    return g;
}

GameObject* PlaceLevelCaption() {
    GameObject* g = GameObject::Create("levelText");
    auto* caption = g->AddComponent<levelTextNum>();
    GameObject* slide = GameObject::Create("slide", &g->transform());
    slide->transform().SetLocalPosition({0, 4.4f});
    slide->AddComponent<CaptionSlide>();
    Transform* s = &slide->transform();
    slide->AddComponent<HudElement>();
    Shape("band", s, {0, 0}, Sprite::Capsule(7), Color(0.05f, 0.05f, 0.12f, 0.55f), {17, 2.6f}, 1250);
    // The three labels lie on top of each other, slightly shifted, as shadow, edge and face, and
    // start without text. They need the same words, or the edge and shadow no longer fit the face.
    caption->texts2 = art::Label("glow", s, {0.12f, -0.12f}, "", 1.7f, Color(0, 0, 0, 0.6f), 1251)->gameObject();
    caption->texts1 = art::Label("edge", s, {-0.05f, 0.05f}, "", 1.7f, Color::Bytes(176, 80, 18), 1252)->gameObject();
    caption->texts = art::Label("main", s, {0, 0}, "", 1.7f, Color::Bytes(255, 226, 120), 1253)->gameObject();
    return g;
}

GameObject* PlaceOnlineUnlockNotice() {
    Camera* cam = Camera::main();
    GameObject* holder = GameObject::Create("onlineUnlockedSpot", cam ? &cam->gameObject()->transform() : nullptr);
    holder->transform().SetLocalPosition({0, 3.3f});
    GameObject* notice = GameObject::Create("t_onlineUnlocked", &holder->transform());
    // Hidden by distance, not switched off. At local (0, 0) it would appear at its holder's place,
    // 3.3 above the middle of the camera's view; this is the object returned, not the holder.
    notice->transform().SetLocalPosition({0, 999});
    Transform* t = &notice->transform();
    constexpr int kNoticeOrder = 1300;
    Shape("band", t, {0, 0}, Sprite::Capsule(6), Color::Bytes(40, 150, 70, 235), {15, 2.2f}, kNoticeOrder);
    Title("title", t, {0, 0.3f}, "MULTIPLAYER UNLOCKED!", 0.9f, Color::Bytes(255, 236, 140), kNoticeOrder + 2);
    art::Label("line", t, {0, -0.55f}, "Find it in the main menu", 0.45f, Color::White(), kNoticeOrder + 2);
    return notice;
}

GameObject* PlaceKillCounter() {
    Camera* cam = Camera::main();
    GameObject* group = GameObject::Create("killCounter", cam ? &cam->gameObject()->transform() : nullptr);
    group->transform().SetLocalPosition({0, 5.9f});  // under the top banner
    group->AddComponent<HideAtBattleEnd>();
    group->AddComponent<HudElement>();
    Transform* t = &group->transform();
    // The orders around 900 lie below the screens' 1000, so the darkening of the pause menu or an
    // end screen covers the counter.
    Shape("back", t, {0, 0}, Sprite::Capsule(3), Color(0.05f, 0.05f, 0.12f, 0.55f), {6, 1.9f}, 900);
    Shape("skull", t, {-1.6f, 0.08f}, Sprite::Circle(), Color::Bytes(230, 226, 220), {1.0f, 0.9f}, 901);
    Shape("jaw", t, {-1.6f, -0.35f}, Sprite::RoundedBox(0.3f), Color::Bytes(230, 226, 220), {0.55f, 0.3f}, 901);
    for (float x : {-1.8f, -1.4f})
        Shape("eye", t, {x, 0.06f}, Sprite::Circle(), Color::Bytes(40, 20, 26), {0.28f, 0.3f}, 902);
    art::Label("t_death", t, {0.6f, 0}, "0", 1.1f, Color::White(), 902);
    return group;
}

GameObject* PlacePickupHint(Vec2 position) {
    GameObject* g = GameObject::Create("pickupHint");
    auto* hint = g->AddComponent<PickupHint>();
    // Leaves the arrow's tip 1.95 above the given spot, and between 1.65 and 2.25 as the hint
    // bobs. The hint has no parent, so this world position also serves as the local one that
    // Update writes.
    hint->base = position + Vec2{0, 2.6f};
    g->transform().SetPosition(hint->base);
    Transform* t = &g->transform();
    Title("text", t, {0, 0.7f}, "GRAB IT!", 0.7f, Color::Bytes(255, 226, 120), 60);
    Shape("arrow", t, {0, -0.3f}, Poly({{-0.45f, 0.3f}, {0.45f, 0.3f}, {0, -0.35f}}), Color::Bytes(255, 226, 120), {0, 0}, 61);
    return g;
}

}  // namespace sk::arena
