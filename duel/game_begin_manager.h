// The arena's set-up at the start of every round: which joystick shows, the map (chosen or
// drawn), its sky gradient, clouds and sun, the fighters' outlines and the map limits; then the
// fighters stay frozen for `count` physics steps.
#pragma once
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class LineRenderer;
class Rigidbody2D;
class TextMesh;
}  // namespace sk

namespace sk::duel {

class BattleGameManager;

class GameBeginManager final : public Component {
public:
    static constexpr int kSurvivalCourse = -1;

    Ref<BattleGameManager> SkinChoose;
    Ref<Rigidbody2D> rbjoueur1, rbjoueur2;   // the fighters' main parts, frozen at the start
    int count = 60;                          // start-freeze steps
    int MapSelection = 21;                   // survival's own choice; the duel uses the manager's `map`
    int RandomMap = 0;                       // the index played; -1 is the survival course
    int minMap = 0;
    std::string SurvivalMap = "SurvivalMap"; // template names
    std::vector<std::string> Maps;           // Map1 .. Map31 by template number (filled from the index)
    Ref<GameObject> NuageSystem, Soleil;
    Ref<LineRenderer> SwordCharge;           // the sky gradient
    std::vector<Ref<GameObject>> LimiteDeLaMap;
    Ref<GameObject> JoystickToErase, JoystickDroiteToErase;
    Ref<GameObject> BarreGauche, BarreDroite;
    Ref<TextMesh> ScoreGauche, ScoreDroite;
    Ref<GameObject> Player1, Player2;
    Ref<GameObject> spawnedMap;              // the map this round plays on

    // The index a round plays: `selection` unless it is 21 (random), then a draw from
    // `lowest`..31 that is never 21 and, without health bars, never 22; in survival any
    // selection other than 21 is the survival course.
    static int ChooseMap(int selection, bool survival, bool healthBar, int lowest);

private:
    void Start() override;
    void FixedUpdate() override;
    void Outlines(GameObject* fighter, bool keep, bool black);
    void SpawnMap(int index);
    void Freeze(bool on);
};

}  // namespace sk::duel
