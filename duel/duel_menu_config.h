// The duel menu's configuration screen: what the player chooses before a duel (one player
// against the computer or two on one device, the computer's level, the map or a random one,
// health bars, each side's weapon) goes straight into the duel manager.
#pragma once
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class Text;
}

namespace sk::duel {

class BattleGameManager;

class DuelMenuConfig final : public Component {
public:
    static constexpr int kMaxAiLevel = 9;

    Ref<Text> modeText, levelText, mapText, barsText;
    Ref<Text> weaponTextB, weaponTextR;   // each side's weapon: "Random" or a forced one

    void ToggleMode();
    void ChangeLevel(int by);          // stays within 0..9
    void ChangeMap(int by);            // cycles through 0..31, where 21 is "Random"
    void ToggleHealthBars();
    void ChangeWeaponB(int by);        // cycles through random and the weapons in the game
    void ChangeWeaponR(int by);
    void Play();                       // play1 or play2 by the chosen mode

    // The caption of a map index.
    static std::string MapCaption(int map);
    // The weapon code after `code` (by +1 or -1) in the cycle random, then every weapon in the game.
    static int NextWeapon(int code, int by);

private:
    void Start() override { Refresh(); }
    void Refresh();
    BattleGameManager* Manager() const;
};

}  // namespace sk::duel
