/*
 * Runs a fighter's health bar from the fixed step: each step handles a pending revive, the labels,
 * the reload countdown, an empty bar and the drawing, in that order. An empty bar goes through Die
 * once, guarded by STOP, and from there to the end of a duel round or of a survival run. A duel
 * round starts the countdown to the next round, while a survival run opens the end panel and waits
 * for a tap or a revive. Bars share the end message, the BattleGameManager and the saved
 * "HighScore", so what one bar does there affects the other.
 */
#include "duel/barre.h"

#include <cmath>

#include "duel/battle_game_manager.h"
#include "duel/body/skinad.h"
#include "duel/match_result.h"
#include "duel/round_clock.h"
#include "duel/round_end.h"
#include "duel/duel_launch.h"
#include "duel/survival/survivor_map_generation.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "profile/player_profile.h"

namespace sk::duel {
namespace {

void SetAlpha(SpriteRenderer* s, float a) {
    if (s) s->color.a = a;
}
void SetAlpha(TextMesh* t, float a) {
    if (t) t->color.a = a;
}
// Inactive objects are searched too, and a missing object or text is passed over silently.
void SetText(const char* objectName, const std::string& line) {
    if (GameObject* g = GameObject::FindIncludingInactive(objectName))
        if (auto* t = g->GetComponent<TextMesh>()) t->text = line;
}
// Every object of that name, inactive ones too.
template <typename Fn>
void ForEachNamed(const char* name, Fn fn) {
    for (const auto& o : Engine::Current().objects())
        if (o && !o->destroyPending() && o->name == name) fn(*o);
}
// A panel button shows or hides; hidden, it takes no taps either.
void ShowSprite(GameObject& g, bool on) {
    g.SetActive(true);
    if (auto* s = g.GetComponent<SpriteRenderer>()) s->SetEnabled(on);
    for (Collider2D* c : g.GetComponents<Collider2D>()) c->SetEnabled(on);
}
void DeactivateCleared() {
    for (const auto& o : Engine::Current().objects())
        if (o && !o->destroyPending() && o->tag == "efface") o->SetActive(false);
}
// Touches only bodies whose object carries a skinad. ShowEndPanel freezes them and Revive frees
// them again.
void BodyPartsConstraints(uint32_t flags) {
    for (const auto& o : Engine::Current().objects())
        if (o && !o->destroyPending() && o->GetComponent<skinad>())
            if (auto* rb = o->GetComponent<Rigidbody2D>()) rb->SetConstraints(flags);
}
// Alpha is forced to 1, so a faded sprite still gives an opaque colour; a missing one gives white.
Color SpriteColor(const char* objectName) {
    GameObject* g = GameObject::Find(objectName);
    SpriteRenderer* s = g ? g->GetComponent<SpriteRenderer>() : nullptr;
    return s ? Color(s->color.r, s->color.g, s->color.b, 1) : Color::White();
}
GameObject* ParentOf(const char* objectName) {
    GameObject* g = GameObject::Find(objectName);
    Transform* p = g ? g->transform().parent() : nullptr;
    return p ? p->gameObject() : nullptr;
}

}  // namespace

const MessageTable barre::kMessages{{"finPartie", &barre::finPartie}};

// 2.5 becomes "2" and 3.5 becomes "4".
std::string barre::ScoreCaption(float record) {
    return std::to_string(static_cast<long>(std::nearbyint(record)));  // the default rounding: halves to even
}

void barre::Start() {
    OptionPlay = BattleGameManager::instance;
    if (!SurvivalModeOff)
        if (TextMesh* t = highScore.get()) t->text = "Best Score : " + ScoreCaption(PlayerProfile::GetFloat("HighScore"));
    TimeDisappeair = kLabelSteps;
    // Kept because Draw rewrites the whole scale every step and needs the original height.
    HeightBarre = transform().localScale().y;
    EndMessage = GameObject::FindIncludingInactive("EndMessage");
}

void barre::FixedUpdate() {
    // Comes first, so a revived bar is back at 1 before the test for an empty one.
    if (RewardDisplay) Revive();
    Labels();
    // Values of 1 and 0 mean no countdown. Die runs later in the step, so a death leaves 200 here;
    // the next step makes it 199 and the 198th makes it 2, which fires once. One more step brings
    // it to 1, where it rests.
    if (timeToReset > 1 && --timeToReset == 2) match::NextRound();
    if (Hp <= 0) {
        // Damage can take Hp below zero; clamping it keeps Draw from giving the sprite a negative
        // width.
        Hp = 0;
        if (!STOP) Die();
    }
    if (!SurvivalModeOff)
        if (TextMesh* t = score.get()) t->text = ScoreCaption(TimeRecord);
    Draw();
}

void barre::Update() {
    // While the run is over, a tap may hit the end panel's replay button.
    if (Hp > 0 || SurvivalModeOff) return;
    for (const Touch& t : Input::touches())
        if (t.phase == TouchPhase::Began) finPartie(t.position);
}

void barre::Revive() {
    RewardDisplay = false;
    SetAlpha(score.get(), 1);
    if (TextMesh* t = scoreText.get()) t->text.clear();
    if (TextMesh* t = bestScoreText.get()) t->text.clear();
    for (const char* name : {"Watch Video", "Replay Survival"}) ForEachNamed(name, [](GameObject& g) { ShowSprite(g, false); });
    BodyPartsConstraints(RigidbodyConstraints2D::None);
    DeactivateCleared();
    // A revived run goes on: its clock runs again.
    if (BattleGameManager* m = OptionPlay.get(); m && m->Survival) m->survivalSeconds = -1;
    // Refills every bar in the scene, not just this one, and clears STOP so that a later death is
    // handled again. Setting HpMemo along with Hp keeps Labels from taking the refill for a
    // change.
    for (const auto& o : Engine::Current().objects())
        if (o && !o->destroyPending())
            for (barre* b : o->GetComponents<barre>()) {
                b->Hp = b->HpMemo = 1;
                b->STOP = false;
            }
}

void barre::Labels() {
    if (Hp != HpMemo) {
        HpMemo = Hp;
        TimeDisappeair = kLabelSteps;
    }
    // Read before the decrement, so a change shows the labels for exactly 100 steps, the step of
    // the change included.
    const float alpha = TimeDisappeair > 0 ? 1.0f : 0.0f;
    if (TimeDisappeair > 0) --TimeDisappeair;
    SetAlpha(TexteVert.get(), alpha);
    SetAlpha(TexteRouge.get(), alpha);
}

void barre::Die() {
    BattleGameManager* m = OptionPlay.get();
    if (GameObject* head = GameObject::Find("Tete"))
        if (auto* rb = head->GetComponent<Rigidbody2D>()) rb->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    const bool twoPlayerSurvival = m && m->TwoPlayerSurvival;
    if (twoPlayerSurvival) {
        FreezeHeads();
        SetAlpha(score.get(), 0);
        // The run's best is the better of the two players' scores.
        if (barre* other = AutreJoueurVie.get())
            if (other->TimeRecord > PlayerProfile::GetFloat("HighScore"))
                PlayerProfile::SetFloat("HighScore", other->TimeRecord);
        if (m) m->AddSkinRandom();
        ShowEndPanel(AutreJoueurVie ? AutreJoueurVie->TimeRecord : TimeRecord);
    } else if (SurvivalModeOff) {
        EndDuelRound();
    }
    // Set even when EndDuelRound returned early, so an empty bar isn't tried again on the next
    // step.
    STOP = true;
    if (!SurvivalModeOff) EndSurvivalRun(TimeRecord);
}

void barre::EndDuelRound() {
    FreezeHeads();
    GameObject* message = EndMessage.get();
    SpriteRenderer* sprite = message ? message->GetComponent<SpriteRenderer>() : nullptr;
    // The round already ended, by the other bar or by a fall (a fall shows only the message's
    // text, not its box): a bar emptying while the round resets counts for nothing.
    if (EndMessageShown(message)) return;
    BattleGameManager* m = OptionPlay.get();
    StopAllZones();
    if (sprite) sprite->SetEnabled(true);
    // Starts the countdown in FixedUpdate; an early return above leaves it untouched, so a late
    // bar can't delay the reload.
    timeToReset = kResetSteps;
    // When the playerOne bar empties, GaucheVictory goes up, the message takes the colour of
    // "Tete" and the parent of "Tete (3)" goes to CheckWinner. The other branch mirrors this.
    if (playerOne) {
        if (sprite) sprite->color = SpriteColor("Tete");
        if (m) {
            ++m->GaucheVictory;
            m->AddSkinRandom();
        }
        CheckWinner(m, message, ParentOf("Tete (3)"));
    } else {
        if (sprite) sprite->color = SpriteColor("Tete (3)");
        if (m) ++m->DroiteVictory;
        CheckWinner(m, message, ParentOf("Tete"));
    }
    if (m) m->RecordRound(RoundClock::Seconds(), RoundEnd::Health);
    if (message && message->transform().childCount() > 0) message->transform().GetChild(0)->gameObject()->SetActive(true);
}

void barre::EndSurvivalRun(float shownScore) {
    timeToReset = 0;  // no reload: the player replays or revives
    // The computer playing the human side takes REPLAY itself, after the usual pause.
    if (Launch().autoplay) timeToReset = kResetSteps;
    SetAlpha(score.get(), 0);
    // Saved before ShowEndPanel reads it back, so a run of 15 against a stored 12 shows 15 on both
    // lines.
    if (TimeRecord > PlayerProfile::GetFloat("HighScore")) PlayerProfile::SetFloat("HighScore", TimeRecord);
    if (BattleGameManager* m = OptionPlay.get()) {
        m->AddSkinRandom();
        m->survivalScore = shownScore;
        m->survivalSeconds = RoundClock::Seconds();
        m->RecordRound(m->survivalSeconds, RoundEnd::Health);
    }
    ShowEndPanel(shownScore);
}

void barre::ShowEndPanel(float shownScore) {
    SetText("Text Score", "Score : " + ScoreCaption(shownScore));
    SetText("Best Text Score", "Best Score : " + ScoreCaption(PlayerProfile::GetFloat("HighScore")));
    ForEachNamed("Replay Survival", [](GameObject& g) { ShowSprite(g, true); });
    SurvivorMapGeneration* course = survivalSystem.get();
    ForEachNamed("Watch Video", [course](GameObject& g) {
        // Each time the button is shown it uses up one of NumberReset. Starting from 1, the first
        // panel offers it and the next one doesn't; without a course it isn't offered.
        if (course && course->NumberReset > 0) {
            ShowSprite(g, true);
            --course->NumberReset;
        }
    });
    DeactivateCleared();
    BodyPartsConstraints(RigidbodyConstraints2D::FreezeAll);
}

void barre::finPartie(Vec2 screen) {
    GameObject* hit = ObjectUnderScreenPoint(screen);
    if (hit && hit->name == "Replay Survival") {
        Engine& engine = Engine::Current();
        engine.LoadScene(engine.sceneName());
    }
}

void barre::Draw() {
    // Moves the centre as the width shrinks, so that a sprite one unit wide with a centred pivot
    // keeps its left edge at -0.5. At Hp 0.4 the centre is at -0.3 and the bar runs from -0.5 to
    // -0.1.
    transform().SetLocalPosition({Hp * 0.5f - 0.5f, transform().localPosition().y});
    transform().SetLocalScale({Hp, HeightBarre});
}

}  // namespace sk::duel
