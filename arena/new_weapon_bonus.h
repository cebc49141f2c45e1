// The battle's chest dialogs, on the scene object "Dialog" that MainConfig shows in place of the
// victory screen (which waits in `tempWin`): 1.5 seconds after victory a chest rides in on the
// camera. NewWeaponBonus's chest holds a weapon for the inventory, stored with the victory (Award)
// so that closing the chest early or quitting before it opens loses nothing;
// NewWeaponBonusScroll's holds an upgrade scroll for a video, and takes the victory's place only
// at its listed story levels.
#pragma once
#include <string>

#include "platform/scene/component.h"

namespace sk::arena {

class NewWeaponBonus final : public Component {
public:
    std::string ChestOpen = "ChestOpenInGame";        // chest template
    std::string endLevelPref = "victoryMainPrefab";   // the victory screen it holds back
    int chestType = -20;                              // a battle weapon row of the chest table
    float timer = 0;
    int wonTemplate = -1;                             // the weapon stored, -1 before Award

    // Draws the chest's weapon and stores it with "HaveNewWeap", once; the victory calls it in
    // its transaction, with the level the victory unlocks.
    void Award();

private:
    void Update() override;
};

class NewWeaponBonusScroll final : public Component {
public:
    // The story levels ("StoryLevel" at the battle's start) whose victory opens this dialog.
    static bool IsScrollLevel(const std::string& storyLevel);

    std::string ChestOpen = "ChestOpenScrollInGame";
    std::string endLevelPref = "victoryMainPrefab";
    float timer = 0;
    bool ActiveOnStart = true;    // placed active: it checks the level on start, then waits hidden

private:
    void Start() override;
    void Update() override;
};

}  // namespace sk::arena
