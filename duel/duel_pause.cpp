/*
 * Stops the round by setting the time scale to 0 and gives the old scale back on leaving, with a
 * pause card and a controls card shown in between. PlaceDuelPause builds both cards hidden and
 * wires their buttons to DuelPause; Update turns keys and pad buttons into the same calls. paused_
 * tells whether this component holds the time, and timeScale_ what to give back. Pause declines
 * when the time already stands still, so ShowControls checks paused_ after calling it.
 */
#include "duel/duel_pause.h"

#include <string>

#include "duel/battle_game_manager.h"
#include "duel/duel_launch.h"
#include "duel/duel_scenes.h"
#include "duel/sound_player.h"
#include "duel/ui_widgets.h"
#include "platform/input/input.h"
#include "platform/render/sprite.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/canvas.h"
#include "platform/render/ui/canvas_scaler.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/render/ui/text.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::duel {
namespace {

constexpr int kCanvasOrder = 40;  // over the arena's own canvas
const Color kCardFace(0.1f, 0.12f, 0.22f, 0.96f);
const Color kTitle(1, 0.85f, 0.3f);

// A card over a dimmed screen that takes every press: nothing under it is pressed through.
GameObject* Card(const char* name, Transform* canvas, Vec2 size) {
    // Returns the inner card, not the root, so that the caller can fill it; Show climbs back to
    // the root through the parent. The root starts inactive and stays so until Show turns it on.
    GameObject* root = GameObject::Create(name, canvas);
    root->AddComponent<RectTransform>()->Stretch();
    GameObject* dim = GameObject::Create("dim", &root->transform());
    dim->AddComponent<RectTransform>()->Stretch();
    dim->AddComponent<Image>()->color = Color(0, 0, 0, 0.6f);
    GameObject* card = RectTransform::CreatePinned("card", &root->transform(), {0.5f, 0.5f}, {0, 0}, size);
    auto* face = card->AddComponent<Image>();
    face->sprite = Sprite::RoundedBox(0.08f);
    face->color = kCardFace;
    root->SetActive(false);
    return card;
}

// Start counts on either pad, while closing the controls card with A is left to pad 0.
bool PauseAsked() {
    return Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::P) ||
           Input::GetGamepadButtonDown(0, GamepadButton::Start) || Input::GetGamepadButtonDown(1, GamepadButton::Start);
}

}  // namespace

DuelPause* DuelPause::Find() {
    GameObject* g = GameObject::Find(kObjectName);
    return g ? g->GetComponent<DuelPause>() : nullptr;
}

// Show switches the card's parent, not the card, so only the state in the hierarchy tells whether
// it is on screen.
bool DuelPause::controlsShown() const { return controlsCard && controlsCard->activeInHierarchy(); }

void DuelPause::Show(GameObject* card, bool on) {
    // The card's root (the dimmed screen) is what shows and hides.
    if (card) card->transform().parent()->gameObject()->SetActive(on);
}

void DuelPause::Pause() {
    // A scale of 0 set by another screen must not be saved: Resume would then give back 0 and the
    // round would stay still.
    if (paused_ || Time::timeScale() == 0) return;
    timeScale_ = Time::timeScale();
    Time::SetTimeScale(0);
    paused_ = true;
    Show(pauseCard.get(), true);
}

void DuelPause::Resume() {
    Show(pauseCard.get(), false);
    Show(controlsCard.get(), false);
    // Restored only if this component stopped the time; otherwise a Resume would start the clock
    // under another screen that holds it.
    if (paused_) Time::SetTimeScale(timeScale_);
    paused_ = false;
}

void DuelPause::ShowControls() {
    // Read before Pause changes paused_: true when the card is opened from the pause card, false
    // over a running round. CloseControls picks its way back by it.
    controlsFromPause_ = paused_;
    if (!paused_) Pause();
    if (!paused_) return;  // another screen holds the time
    const ControlsMode mode = ModeOf(BattleGameManager::instance.get());
    if (Text* t = controlsTitle.get()) t->text = ControlsTitle(mode);
    if (Text* t = controlsText.get()) {
        t->text.clear();
        for (const std::string& line : ControlsLines(mode)) t->text += line + "\n";
    }
    Show(pauseCard.get(), false);
    Show(controlsCard.get(), true);
}

void DuelPause::CloseControls() {
    MarkControlsSeen(ModeOf(BattleGameManager::instance.get()));
    Show(controlsCard.get(), false);
    if (controlsFromPause_)
        Show(pauseCard.get(), true);
    else
        Resume();
}

void DuelPause::ToDuelMenu() {
    // The scale is global, so it is given back before the scene is left.
    Resume();
    Engine::Current().LoadScene(kMenuScene);
}

void DuelPause::ToMainMenu() {
    Resume();
    Engine::Current().LoadScene(SoundPlayer_::kMainMenuScene);
}

void DuelPause::Awake() {
    // Nothing is paused yet here, so controlsFromPause_ becomes false and closing the card resumes
    // the round.
    if (firstDuelCard && !ControlsSeen(ModeOf(BattleGameManager::instance.get()))) ShowControls();
}

void DuelPause::Update() {
    // Tested first, so one press of Esc closes the controls card without also resuming from the
    // pause card behind it.
    if (controlsShown()) {
        if (PauseAsked() || Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::Space) ||
            Input::GetGamepadButtonDown(0, GamepadButton::A))
            CloseControls();
    } else if (PauseAsked()) {
        if (paused_)
            Resume();
        else
            Pause();
    }
}

DuelPause* PlaceDuelPause() {
    GameObject* root = GameObject::Create(DuelPause::kObjectName);
    root->AddComponent<Canvas>()->SetSortingOrder(kCanvasOrder);
    root->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
    auto* pause = root->AddComponent<DuelPause>();
    pause->firstDuelCard = Launch().controlsCard;
    Transform* c = &root->transform();
    Ref<DuelPause> self = pause;
    // Turns a method into a button callback. The Ref is looked up at each press, so an empty one
    // makes the press do nothing.
    auto call = [self](void (DuelPause::*what)()) {
        return [self, what] {
            if (DuelPause* p = self.get()) (p->*what)();
        };
    };
    // Under HOME in the top-left corner, clear of the health bar.
    ui::LabelButton("pauseButton", c, {0, 1}, {90, -150}, {150, 70}, "II", call(&DuelPause::Pause));

    GameObject* card = Card("PauseCard", c, {760, 780});
    Transform* p = &card->transform();
    ui::Label("title", p, {0.5f, 1}, {0, -90}, {700, 110}, "PAUSED", 80, kTitle);
    const struct {
        const char* name;
        const char* caption;
        void (DuelPause::*what)();
    } rows[] = {{"b_resume", "RESUME", &DuelPause::Resume},
                {"b_controls", "CONTROLS", &DuelPause::ShowControls},
                {"b_duelMenu", "DUEL MENU", &DuelPause::ToDuelMenu},
                {"b_mainMenu", "MAIN MENU", &DuelPause::ToMainMenu}};
    // Offsets from the card's top edge: the four rows land at -230, -365, -500 and -635. Buttons
    // 110 high on a step of 135 leave gaps of 25.
    float y = -230;
    for (const auto& row : rows) {
        const Color face = row.what == &DuelPause::Resume ? Color(0.2f, 0.6f, 0.3f, 0.95f) : Color(0.24f, 0.27f, 0.4f, 0.95f);
        ui::LabelButton(row.name, p, {0.5f, 1}, {0, y}, {520, 110}, row.caption, call(row.what), face);
        y -= 135;
    }
    pause->pauseCard = card;

    GameObject* help = Card("ControlsCard", c, {1640, 900});
    Transform* h = &help->transform();
    // Title and lines start empty; ShowControls fills them for the current mode each time it opens
    // the card.
    pause->controlsTitle = ui::Label("title", h, {0.5f, 1}, {0, -75}, {1500, 90}, "", 60, kTitle);
    Text* lines = ui::Label("lines", h, {0.5f, 0.5f}, {0, 20}, {1500, 600}, "", 38, Color::White());
    lines->alignment = TextAnchor::MiddleLeft;
    lines->bold = false;
    pause->controlsText = lines;
    ui::LabelButton("b_gotIt", h, {0.5f, 0}, {0, 85}, {420, 105}, "GOT IT", call(&DuelPause::CloseControls),
                    Color(0.2f, 0.6f, 0.3f, 0.95f));
    pause->controlsCard = help;
    return pause;
}

}  // namespace sk::duel
