// An out-of-bounds zone of the duel arena: a fighter part that enters it loses the round for
// its fighter. The round then ends for every zone: the fighters' heads freeze, the winner's
// count grows, and the arena reloads 198 physics steps later. After many rounds a win of the
// left fighter may ask the player to rate the game, once.
#pragma once
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace sk

namespace sk::duel {

class BattleGameManager;

class endgame final : public Component {
public:
    static constexpr int kResetSteps = 200;
    static constexpr int kPromptAfterTrigger = 14;   // rounds before a trigger zone may ask for a rating
    static constexpr int kPromptAfterSolid = 6;      // and a solid one

    Ref<BattleGameManager> GameManag;
    Ref<GameObject> EndMessage;
    Ref<GameObject> RateButton;               // the rating prompt "Rate"
    Ref<Collider2D> Yes, No;                  // its two answers
    Ref<GameObject> RightJoy, LeftJoy;
    Ref<Rigidbody2D> rbjoueur1, rbjoueur2;    // the heads "Tete" and "Tete (3)"
    bool STOP = false;
    int timeToReset = 1;
    bool Bomb = false;                        // also reacts to intangible parts

    // The side a part entering the zone makes lose: +1 the left fighter wins, -1 the right
    // fighter wins, 0 the part counts for nobody. A solid zone does not look at intangible
    // parts, whatever `Bomb` says.
    int WinnerFor(const GameObject& part, bool solid = false) const;
    // Writes the end text for the loser's root and draws the next round's colours.
    void CheckWinner(GameObject* loserRoot);
    // Ends the round for `winner` (+1 left, -1 right, 0 nobody: the time ran out) with the end
    // text for `loserRoot` (none when nobody lost).
    void EndRound(int winner, GameObject* loserRoot);
    // The fighter `loserRoot` ("Perso" or "Perso 2") has left the map without any of its parts
    // touching a zone (no colliders, or on a layer no zone counts): the round ends as for a
    // part falling into this trigger zone.
    void Fallen(GameObject* loserRoot);
    // A tap during the countdown: the rating prompt's answers.
    void checkTouch(Vec2 screen);

    void OnTriggerEnter2D(Collider2D* other) override;
    void OnCollisionEnter2D(const Collision2D& c) override;

    const MessageTable* messages() const override { return &kMessages; }

private:
    static const MessageTable kMessages;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void Enter(GameObject* part, bool solid);
    void Lose(int winner, GameObject* loserRoot, bool solid);
    void AskForRating(bool hideJoysticks);
    void ShowPrompt(bool on);
};

}  // namespace sk::duel
