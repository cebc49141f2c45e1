/*
 * Decides whether a match is over and shows its result. At a round's end NextRound asks the
 * manager's victory counters for a winner: without one it reloads the current scene, with one it
 * finds or builds the card and shows it. The card's buttons then either restart the same scene
 * with both counters at zero or load the menu. Nothing here stores the result, which is worked out
 * from the counters each time.
 */
#include "duel/match_result.h"

#include <algorithm>

#include "duel/battle_game_manager.h"
#include "duel/duel_scenes.h"
#include "duel/ui_widgets.h"
#include "platform/render/sprite.h"
#include "platform/render/ui/canvas.h"
#include "platform/render/ui/canvas_scaler.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/render/ui/text.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace sk::duel {

namespace match {

std::string Caption(int length) {
    return length > 0 ? "Match: first to " + std::to_string(length) : std::string("Match: endless");
}

// A length that isn't in the list counts as the first entry, so 7 moved by 1 gives 3. The double
// modulo keeps the index in range for negative moves: from 0 by -1, (-1 % 3 + 3) % 3 is 2, which
// gives 5.
int Next(int length, int by) {
    const int n = static_cast<int>(kLengths.size());
    const auto at = std::find(kLengths.begin(), kLengths.end(), length);
    const int i = at == kLengths.end() ? 0 : static_cast<int>(at - kLengths.begin());
    return kLengths[static_cast<size_t>(((i + by) % n + n) % n)];
}

int Winner(const BattleGameManager* m) {
    // The length test must come first: with a length of 0, a score of 0 - 0 would already pass the
    // comparison below and count as a win for the left.
    if (!m || m->Survival || m->matchLength <= 0) return 0;
    if (m->GaucheVictory >= m->matchLength) return 1;
    if (m->DroiteVictory >= m->matchLength) return -1;
    return 0;
}

bool Decided(const BattleGameManager* m) { return Winner(m) != 0; }

std::string Title(bool onePlayer, bool leftWon) {
    if (onePlayer) return leftWon ? "You win the match!" : "You lose the match";
    return leftWon ? "Player 1 wins the match!" : "Player 2 wins the match!";
}

void NextRound() {
    // With no manager there is no winner, so the scene simply reloads.
    if (Decided(BattleGameManager::instance.get())) {
        MatchResult* card = MatchResult::Find();
        if (!card) card = PlaceMatchResult();
        card->Show();
        return;
    }
    Engine& engine = Engine::Current();
    engine.LoadScene(engine.sceneName());
}

}  // namespace match

MatchResult* MatchResult::Find() {
    // The name belongs to the canvas root, which stays active while the card beneath it is hidden,
    // so the lookup doesn't depend on the card showing.
    GameObject* g = GameObject::Find(kObjectName);
    return g ? g->GetComponent<MatchResult>() : nullptr;
}

void MatchResult::Show() {
    const BattleGameManager* m = BattleGameManager::instance.get();
    if (!m) return;
    // Expects a decided match: a winner of 0 would be titled as a win for the right side.
    if (Text* t = title.get()) t->text = match::Title(m->OnePlayer, match::Winner(m) > 0);
    if (Text* t = scoreLeft.get()) t->text = std::to_string(m->GaucheVictory);
    if (Text* t = scoreRight.get()) t->text = std::to_string(m->DroiteVictory);
    // Activated last, once the title and both scores are filled in.
    if (GameObject* c = card.get()) c->SetActive(true);
}

void MatchResult::Rematch() {
    // Cleared before the reload, since counters still at the match length would decide the match
    // again. The length itself is kept, so the rematch is played to the same number.
    if (BattleGameManager* m = BattleGameManager::instance.get()) m->GaucheVictory = m->DroiteVictory = 0;
    Engine& engine = Engine::Current();
    engine.LoadScene(engine.sceneName());
}

void MatchResult::DuelMenu() { Engine::Current().LoadScene(kMenuScene); }

MatchResult* PlaceMatchResult() {
    GameObject* root = GameObject::Create(MatchResult::kObjectName);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetSortingOrder(45);  // over the sticks, the arena's buttons and the pause button
    root->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
    auto* result = root->AddComponent<MatchResult>();

    // The component sits on the root and everything visible sits under this child, so the whole
    // card is switched on or off at once.
    GameObject* card = GameObject::Create("matchCard", &root->transform());
    card->AddComponent<RectTransform>()->Stretch();
    auto* shade = card->AddComponent<Image>();  // takes every press beside the buttons
    shade->color = Color(0, 0, 0, 0.6f);
    Transform* c = &card->transform();
    GameObject* panel = RectTransform::CreatePinned("matchPanel", c, {0.5f, 0.5f}, {0, 0}, {900, 560});
    auto* face = panel->AddComponent<Image>();
    face->sprite = Sprite::RoundedBox(0.3f);
    face->color = Color(0.1f, 0.12f, 0.22f, 0.95f);
    result->title = ui::Label("matchTitle", c, {0.5f, 0.5f}, {0, 190}, {860, 100}, "", 60, Color(1, 0.85f, 0.3f));
    // The sides' colours of the arena's score line.
    result->scoreLeft = ui::Label("matchScoreLeft", c, {0.5f, 0.5f}, {-130, 40}, {200, 160}, "0", 130, Color(0.3f, 0.8f, 1));
    ui::Label("matchScoreDash", c, {0.5f, 0.5f}, {0, 40}, {60, 160}, "-", 130);
    result->scoreRight = ui::Label("matchScoreRight", c, {0.5f, 0.5f}, {130, 40}, {200, 160}, "0", 130, Color(1, 0.45f, 0.4f));
    // The button keeps a plain pointer to the component, which lives on the root above it; moving
    // either to another object would break that shared lifetime.
    ui::LabelButton("REMATCH", c, {0.5f, 0.5f}, {-200, -170}, {360, 120}, "REMATCH", [result] { result->Rematch(); },
                    Color(0.2f, 0.65f, 0.3f, 0.95f));
    ui::LabelButton("DUEL MENU", c, {0.5f, 0.5f}, {200, -170}, {360, 120}, "DUEL MENU", [result] { result->DuelMenu(); },
                    Color(0.3f, 0.35f, 0.55f, 0.95f));
    result->card = card;
    // Hidden only after it is fully built; Show fills in the texts and turns it on.
    card->SetActive(false);
    return result;
}

}  // namespace sk::duel
