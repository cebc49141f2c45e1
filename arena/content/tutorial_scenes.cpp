#include "arena/content/tutorial_scenes.h"

#include <string>

#include "arena/autoplay.h"
#include "arena/content/arena_layouts.h"
#include "arena/content/scene_art.h"
#include "arena/desktop_controls.h"
#include "arena/hp_bar.h"
#include "arena/main_config.h"
#include "arena/tutorial1.h"
#include "arena/tutorial1new.h"
#include "arena/tutorial_helpers.h"
#include "arena/tutorial2.h"
#include "arena/weapon_collector.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip_synth.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/ui/canvas.h"
#include "platform/render/ui/canvas_scaler.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/render/ui/text.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"
#include "platform/scene/time.h"
#include "platform/services/device.h"
#include "profile/player_profile.h"
#include "shell/canvas_parts.h"
#include "shell/mix.h"
#include "shell/screen_helpers.h"
#include "shell/tween_scale_helper.h"

namespace sk::arena {
namespace {
constexpr Color kGold = Color::Bytes(255, 214, 90);
constexpr Color kPanel = Color(0.06f, 0.07f, 0.16f, 0.82f);
constexpr int kTutorialCanvasOrder = 50;  // over the battle's controls, under its screens
constexpr int kArrowOrder = 55;

bool Touch() { return Device::HasTouchScreen(); }

GameObject* Sound(const char* name, const AudioClipPtr& clip, AudioBus bus) {
    GameObject* g = GameObject::Create(name);
    auto* s = g->AddComponent<AudioSource>();
    s->clip = clip;
    s->playOnAwake = false;
    s->bus = bus;
    return g;
}

void Sounds() {
    Sound("s_dialog", synth::Sweep("tutorialDialog", {.fromFrequency = 520, .toFrequency = 880, .duration = 0.18f,
                                                      .volume = 0.35f, .wave = Waveform::Triangle}),
          AudioBus::Interface);
    Sound("s_click", shell::ClickSound(), AudioBus::Interface);
}

Transform* TutorialCanvas() {
    GameObject* canvas = GameObject::Create("TutorialCanvas");
    canvas->AddComponent<Canvas>()->SetSortingOrder(kTutorialCanvasOrder);
    canvas->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
    return &canvas->transform();
}

Image* Panel(GameObject* g, Color c, std::shared_ptr<Sprite> sprite) {
    auto* img = g->AddComponent<Image>();
    img->color = c;
    img->sprite = std::move(sprite);
    img->raycastTarget = false;  // the controls under a hint stay usable
    return img;
}

// A hint card at the bottom of the screen, between the joystick and the DROP button: a gold
// title over a line or two of text.
GameObject* Hint(const char* name, Transform* canvas, const std::string& title, const std::string& body) {
    GameObject* card = RectTransform::CreatePinned(name, canvas, {0.5f, 0}, {0, 36}, {940, 250});
    Panel(card, kPanel, Sprite::RoundedBox(0.18f));
    Transform* t = &card->transform();
    shell::Label(RectTransform::CreatePinned("title", t, {0.5f, 1}, {0, -18}, {880, 76}), title, 56, kGold, true);
    shell::Label(RectTransform::CreatePinned("text", t, {0.5f, 0}, {0, 20}, {880, 140}), body, 34, Color::White());
    return card;
}

GameObject* TapPrompt(const char* name, Transform* canvas) {
    GameObject* g = RectTransform::CreatePinned(name, canvas, {0.5f, 0}, {0, 300}, {1300, 90});  // just over the hint
    Text* t = shell::Label(g, Touch() ? "TAP TO CONTINUE" : "CLICK OR PRESS ENTER TO CONTINUE", 46, Color::White(), true);
    t->outline = 4;
    return g;
}

std::string MoveHelp() {
    return Touch() ? "Drag the joystick at the bottom left to walk. Follow the arrow!"
                   : "Walk with W A S D or a gamepad's left stick. Follow the arrow!";
}

// A row of chevrons at height `y` from `from` to `to` (world x), pointing the way, with "GO!"
// over its end unless `goal` is false.
GameObject* FloorArrow(const char* name, float from, float to, float y, bool goal = true) {
    GameObject* g = GameObject::Create(name);
    const float dir = to > from ? 1.0f : -1.0f;
    std::vector<Vec2> chevron{{-0.35f * dir, -0.5f}, {0.35f * dir, 0}, {-0.35f * dir, 0.5f}, {-0.05f * dir, 0}};
    int i = 0;
    for (float x = from; (to - x) * dir > 0; x += 1.6f * dir, ++i)
        art::Shape("chevron" + std::to_string(i), &g->transform(), {x, y}, Sprite::Polygon(chevron),
                   Color(kGold.r, kGold.g, kGold.b, 0.55f + 0.4f * (i % 2)), {0, 0}, kArrowOrder);
    if (goal) art::Label("goal", &g->transform(), {to, y + 1.4f}, "GO!", 0.8f, kGold, kArrowOrder);
    return g;
}

// While the lesson keeps the opponent away, its floating health bar (which lives apart from
// the body) stays away too; once the opponent comes, the bar is back and this goes.
class BarWaitsForOpponent final : public Component {
public:
    Ref<GameObject> opponent;  // fighter root
    void LateUpdate() override {
        GameObject* root = opponent.get();
        if (!root) return GameObject::Destroy(this);
        for (auto& o : Engine::Current().objects()) {
            auto* bar = o->GetComponent<hpBar>();
            GameObject* body = bar ? bar->parnt.get() : nullptr;
            if (body && body->transform().parent() == &root->transform()) o->SetActive(root->activeSelf());
        }
        if (root->activeSelf()) GameObject::Destroy(this);
    }
};

// The story caption and the fight countdown move on game time: while a hint stops the game they
// would stand still in the middle of it, so they are not shown until the game goes on.
class CaptionsWaitForPlay final : public Component {
public:
    std::vector<Ref<GameObject>> captions;
    void LateUpdate() override {
        const bool play = Time::timeScale() > 0;
        if (play == shown_) return;
        shown_ = play;
        for (auto& c : captions)
            if (GameObject* g = c.get()) g->SetActive(play);
    }

private:
    bool shown_ = true;
};

void CaptionsWaitOn(GameObject* lesson) {
    auto* wait = lesson->AddComponent<CaptionsWaitForPlay>();
    for (const char* name : {"levelText", "fightCountdown"})
        if (GameObject* g = GameObject::Find(name)) wait->captions.push_back(g);
}

GameObject* FighterRootOf(GameObject* body) {
    if (!body) return nullptr;
    Transform* p = body->transform().parent();
    return p ? p->gameObject() : body;
}
}  // namespace

namespace {
bool& TutorialsOn() {
    static bool on = true;
    return on;
}
// Whether this run has shown the long form of the first lesson: playing the battle again (after
// a defeat) gives the short form.
bool& FirstLessonShown() {
    static bool shown = false;
    return shown;
}

constexpr const char* kLessonRetry = "lessonRetry";

// A first lesson lost is no defeat: the view fades to black and the battle starts again.
GameObject* BuildLessonRetry() {
    GameObject* g = GameObject::Create(kLessonRetry);
    auto* sheet = g->AddComponent<SpriteRenderer>();
    sheet->sprite = Sprite::Box();
    sheet->color = Color(0, 0, 0, 0);
    sheet->sortingOrder = 5000;  // over the arena and its screens
    const Vec2 view = Camera::main() ? Camera::main()->viewSize() : Vec2{40, 20};
    g->transform().SetLocalScale(view * 1.2f);
    g->AddComponent<firstBattleOff>();
    return g;
}

// The short lesson: the opponent and the fight hint come together as the arrow is walked.
void PlaceShortFirstLesson(GameObject* heroBody, GameObject* opponentRoot, Vec2 arrowEnd) {
    auto* lesson = GameObject::Create("TUTORIAL1")->AddComponent<TUTORIAL1>();
    lesson->HeroBody = heroBody;
    lesson->botBody = opponentRoot;
    lesson->tut2 = GameObject::Find("tutorial2");
    lesson->tapToContin = GameObject::Find("tapToContin");
    lesson->arrowEnd = arrowEnd;
    lesson->gameObject()->AddComponent<BarWaitsForOpponent>()->opponent = opponentRoot;
    CaptionsWaitOn(lesson->gameObject());
}

// Lesson 2's way to the weapon lying in the arena, shown with its arrow: chevrons that go once
// the hero is nearly there, and a zone on the weapon that cheers as the hero reaches it.
void PlacePickupGuide(GameObject* arrow, GameObject* heroBody, GameObject* loose) {
    const Vec2 hero = heroBody->transform().position(), at = loose->transform().position();
    GameObject* path = FloorArrow("ARROW_take", hero.x - 1.5f, at.x + 1.5f, kFloorTop + 0.7f, false);
    path->transform().SetParent(&arrow->transform(), true);
    auto* near = path->AddComponent<tutorialOne>();
    near->items.push_back(heroBody);
    near->posX = at.x + 2.5f;

    GameObject* cheer = GameObject::Create("gotItNotice");
    cheer->transform().SetPosition(at + Vec2{0, 3.6f});
    art::Label("text", &cheer->transform(), {0, 0}, "GOT IT!", 1.0f, kGold, kArrowOrder + 1);
    cheer->transform().SetLocalScale({0.1f, 0.1f});
    auto* pop = cheer->AddComponent<shell::TweenScaleHelper>();
    pop->EaseType = Ease::OutBack;
    pop->time = 0.35f;
    cheer->AddComponent<shell::Deactive>();
    cheer->SetActive(false);

    GameObject* zone = GameObject::Create("pickupZone", &arrow->transform());
    zone->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {2.4f, 2.4f}, .isTrigger = true});
    auto* reach = zone->AddComponent<triggerAction>();
    reach->positionObject = loose;
    reach->nextObject = cheer;
    zone->transform().SetPosition(at);
}
}  // namespace

void SetTutorials(bool on) {
    TutorialsOn() = on;
    FirstLessonShown() = false;
}

bool TutorialWanted(int level) { return TutorialsOn() && !AutoplayOn() && PlayerProfile::StoryLevel() <= level; }

void PlaceFirstTutorial(GameObject* heroBody, GameObject* opponentBody) {
    if (!heroBody) return;
    Sounds();
    const Vec2 hero = heroBody->transform().position();
    const Vec2 end{hero.x + 7, kFloorTop};
    FloorArrow("ARROW_move", hero.x + 1.5f, end.x, kFloorTop + 5.6f);  // over the hint card and the weapon's hint

    Transform* canvas = TutorialCanvas();
    Hint("tutorial1", canvas, "MOVE", MoveHelp());
    Hint("tutorial2", canvas, "FIGHT!",
         Touch() ? "Here comes your opponent! Steer with the joystick to swing your weapon into it. Knock it out to win."
                 : "Here comes your opponent! Steer with W A S D to swing your weapon into it. Knock it out to win.");
    TapPrompt("tapToContin", canvas);
    if (MainConfig* config = MainConfig::Find()) {
        if (!Prefabs::Has(kLessonRetry)) Prefabs::Register(kLessonRetry, BuildLessonRetry);
        config->defeatMainPrefab = kLessonRetry;
    }
    if (FirstLessonShown()) return PlaceShortFirstLesson(heroBody, FighterRootOf(opponentBody), end);
    FirstLessonShown() = true;

    GameObject* sword = RectTransform::CreatePinned("weapSword", canvas, {0.5f, 0.5f}, {0, 60}, {1500, 200});
    Panel(RectTransform::CreatePinned("glow", &sword->transform(), {0.5f, 0.5f}, {0, 0}, {900, 420}),
          Color(1, 0.85f, 0.4f, 0.25f), Sprite::SoftCircle());
    shell::Label(sword, "YOUR WEAPON IS READY!", 72, kGold, true)->outline = 5;
    sword->AddComponent<AudioSource>()->clip = synth::Sweep("tutorialSword", {.fromFrequency = 900, .toFrequency = 1800,
                                                                              .duration = 0.35f, .volume = 0.3f});
    sword->GetComponent<AudioSource>()->playOnAwake = false;

    auto* lesson = GameObject::Create("TUTORIAL1new")->AddComponent<TUTORIAL1new>();
    lesson->HeroBody = heroBody;
    lesson->botBody = FighterRootOf(opponentBody);
    lesson->gameObject()->AddComponent<BarWaitsForOpponent>()->opponent = lesson->botBody;
    lesson->weapSword = sword;
    CaptionsWaitOn(lesson->gameObject());
    lesson->arrowEnd = end;
    if (opponentBody) lesson->botView = opponentBody->transform().position() + Vec2{-4, 4};
}

void PlaceSecondTutorial(GameObject* camera, GameObject* heroBody, GameObject* opponentBody) {
    if (!camera || !heroBody) return;
    Sounds();
    if (GameObject* root = FighterRootOf(opponentBody)) root->name = "BOT";
    Transform* canvas = TutorialCanvas();
    Hint("tutorial1", canvas, "DROP YOUR WEAPON",
         Touch() ? "Tap DROP at the bottom right to let go of your weapon." : std::string(kDropKeysHelp) + ".");
    Hint("tutorial3", canvas, "PICK UP A WEAPON", "Walk into the weapon the arrow shows to take it.");
    TapPrompt("tapContin1", canvas);
    TapPrompt("tapContin2", canvas);
    GameObject* hand = RectTransform::CreatePinned("tapReleaseHand", canvas, {1, 0}, {-90, 330}, {230, 150});
    Panel(RectTransform::CreatePinned("arrow", &hand->transform(), {0.5f, 0}, {0, 0}, {90, 80}), kGold,
          Sprite::Polygon({{-1, 1}, {1, 1}, {0, -0.6f}}));
    shell::Label(RectTransform::CreatePinned("text", &hand->transform(), {0.5f, 1}, {0, 0}, {230, 60}),
                 Touch() ? "TAP" : "DROP", 42, kGold, true)->outline = 3;

    // The lesson starts by dropping a weapon: the player's own lies at the hero's feet, so that
    // the hero holds it before the first hint.
    const Vec2 hero = heroBody->transform().position();
    if (GameObject* spawn = GameObject::Find("weaponRespawn")) spawn->transform().SetPosition({hero.x + 0.5f, kFloorTop + 1.2f});
    if (GameObject* hint = GameObject::Find("pickupHint")) GameObject::Destroy(hint);

    // The weapon lying in the arena that the arrow points at.
    GameObject* loose = nullptr;
    if (WeaponCollector* weapons = WeaponCollector::Find(); weapons && weapons->count() > 1)
        loose = weapons->SpawnCopy(1, {hero.x - 9, kFloorTop + 1});
    GameObject* arrow = GameObject::Create("weaponArrow");
    art::Shape("head", &arrow->transform(), {0, 0}, Sprite::Polygon({{-0.6f, 0.5f}, {0.6f, 0.5f}, {0, -0.5f}}), kGold,
               {0, 0}, kArrowOrder);
    art::Label("text", &arrow->transform(), {0, 1.1f}, "TAKE IT!", 0.7f, kGold, kArrowOrder);
    auto* follow = arrow->AddComponent<TutorialWeaponArrow>();
    follow->weapon = loose;
    if (loose) {
        arrow->transform().SetPosition(loose->transform().position() + follow->offset);
        PlacePickupGuide(arrow, heroBody, loose);
    }

    camera->AddComponent<TUTORIAL2>();
    CaptionsWaitOn(camera);
}

}  // namespace sk::arena
