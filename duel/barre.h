// A duel fighter's health bar: `Hp` from 1 (full) to 0, drawn as a sprite scaled by it. When it
// empties the round ends for its fighter (the end message, the other side's victory, the
// reload 198 steps later); on the survival course it carries the run's score instead, keeps the
// best one as "HighScore" and opens the end panel: replay, or revive for a rewarded video.
#pragma once
#include <string>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class SpriteRenderer;
class TextMesh;
}  // namespace sk

namespace sk::duel {

class BattleGameManager;
class SurvivorMapGeneration;

class barre final : public Component {
public:
    static constexpr int kResetSteps = 200;       // the arena reloads on the 198th step after
    static constexpr int kLabelSteps = 100;

    float Hp = 1;
    float HpMemo = 1;
    float HeightBarre = 1;                        // the bar's y scale
    Ref<GameObject> EndMessage;
    bool STOP = false;                            // this bar's death was handled
    int timeToReset = 1;
    Ref<TextMesh> score, highScore;               // survival: the run's score and the best one
    float TimeRecord = 0;                         // survival score of the run
    bool SurvivalModeOff = true;                  // a duel bar
    Ref<barre> AutreJoueurVie;                    // the other human's bar in two-player survival
    bool playerOne = true;                        // the left fighter's bar
    int TimeDisappeair = kLabelSteps;
    Ref<SpriteRenderer> TexteVert, TexteRouge;    // labels shown a while after each change
    Ref<BattleGameManager> OptionPlay;
    bool RewardDisplay = false;                   // revive the survival run
    Ref<TextMesh> scoreText, bestScoreText;       // the end panel's lines
    Ref<SurvivorMapGeneration> survivalSystem;

    // The survival end panel's replay button: reloads the arena if `screen` is on it.
    void finPartie(Vec2 screen);
    // The score as shown: rounded to the nearest whole number, halves to even.
    static std::string ScoreCaption(float record);

    const MessageTable* messages() const override { return &kMessages; }

private:
    static const MessageTable kMessages;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void Revive();
    void Labels();
    void Die();
    void EndDuelRound();
    void EndSurvivalRun(float shownScore);
    void ShowEndPanel(float shownScore);
    void Draw();
};

}  // namespace sk::duel
