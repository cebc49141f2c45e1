// The referee of an arena battle, on the object "_MainConfig": the mode, the fighter list, the
// start of the fight, deaths and victory, the defeat and victory bookkeeping in the profile, the
// end screens, every tap on the battle's in-world buttons, pause, and the next scene.
#pragma once
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"

namespace sk::arena {

class GetResources;

class MainConfig final : public Component {
public:
    static constexpr const char* kObjectName = "_MainConfig";
    // The MainConfig of the running battle (on "_MainConfig"), or null outside a battle.
    static MainConfig* Find();

    bool StoryMode = false;             // story level
    bool multiplayerMode = false;       // a match against bots
    bool survival = false;              // endless survival; the training room sets no mode
    std::vector<Ref<GameObject>> players;  // "_BodyMain" of every fighter; [0] is the player's
    bool startFight = false;            // raised by the start-of-fight countdown, consumed next frame
    int deathNum = 0;                   // opponents dead in this battle (raised by Stats)
    int deathForWin = 0;                // deaths needed; 0 means every opponent
    // Template name of the victory screen, or "Dialog": then the chest dialog of that name holds it.
    std::string victoryMainPrefab = "victoryMainPrefab";
    std::string defeatMainPrefab = "defeatMainPrefab";  // template name of the defeat screen
    bool gameEnd = false;               // victory or defeat has run
    Ref<GameObject> joy;                // "Joystick"
    Ref<GameObject> releaseButton;      // "releaseButton"
    Ref<GameObject> Canvas;             // "Canvas": the on-screen controls
    Ref<GameObject> t_death;            // "t_death": kill count text (survival only)
    Ref<GameObject> tempWin;            // victory screen held back behind the chest dialog
    Ref<GameObject> victoryPanel;       // victory screen shown directly
    float timerNextLevel = 0;           // seconds of the next-level countdown; 0 is idle
    float battleSeconds = 0;            // game seconds since the battle scene began

    void StartFight();
    void Victory();
    void Defeat();
    void PauseStart();
    // Acts on a tapped world button by its name (the table of the battle's buttons).
    void HitButton(GameObject* button);

    // The reward component of an end screen ("victoryMainPrefab"/"defeatMainPrefab"), or null.
    static GetResources* RewardOf(GameObject* screen);

    const MessageTable* messages() const override;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    Routine StartRoutineTimeScale();
    GameObject* SpawnScreen(const std::string& templateName, const std::string& name);
    void LoadNextStoryLevel();
};

}  // namespace sk::arena
