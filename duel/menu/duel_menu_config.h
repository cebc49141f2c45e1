// The duel menu's configuration screen: what the player chooses before a duel (one player
// against the computer or two on one device, the computer's level, the map or a random one,
// health bars, each side's weapon and accessory) goes straight into the duel manager, which
// keeps it for the rest of the run. Every accessory can be looked at on the preview fighters;
// only unlocked ones are worn, so a locked one on show leaves the last unlocked choice in place.
#pragma once
#include <array>

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class Text;
}

namespace sk::duel {
namespace maps {
class MapPreview;
}

class BattleGameManager;
class SkinManager;

class DuelMenuConfig final : public Component {
public:
    static constexpr int kMaxAiLevel = 9;

    Ref<Text> modeText, levelText, mapText, barsText;
    Ref<Text> weaponTextB, weaponTextR;   // each side's weapon: "Random" or a forced one
    Ref<Text> accessoryTextB, accessoryTextR;  // the accessory on show, "(locked)" when it is
    Ref<SkinManager> skins;               // the previews' accessories and their lock icons
    Ref<Text> practiceText;               // the practice duel's weapon, under its button
    Ref<Text> matchText;                  // the match's length: first to 3, first to 5, endless
    Ref<maps::MapPreview> mapPreview;     // the chosen map's small picture

    void ToggleMode();
    void ChangeLevel(int by);          // stays within 0..9
    void ChangeMap(int by);            // cycles through 0..31, where 21 is "Random"
    void ToggleHealthBars();
    void ChangeMatch(int by);          // cycles through endless, first to 3, first to 5
    void ChangeWeaponB(int by);        // cycles through random and the weapons in the game
    void ChangeWeaponR(int by);
    void ChangeAccessoryB(int by);     // cycles through every accessory, locked ones too
    void ChangeAccessoryR(int by);
    int ShownAccessory(bool right) const { return shown_[right]; }
    void Play();                       // play1 or play2 by the chosen mode
    void ChangePractice(int by);       // cycles through the practice weapons
    void Practice();                   // two humans, both holding the practice weapon on show
    int ShownPractice() const { return practice_; }
    void PlaySurvival();               // the survival course, for the chosen number of humans

    // The caption of a map index: its name, "Random", and for 22 that it needs health bars.
    static std::string MapCaption(int map);
    // The weapon code after `code` (by +1 or -1) in the cycle random, then every weapon in the game.
    static int NextWeapon(int code, int by);
    // The accessory number after `num` (by +1 or -1), round the whole set.
    static int NextAccessory(int num, int by);

private:
    void Start() override;
    void OnDestroy() override;
    void Refresh();
    void ShowAccessory(bool right);
    BattleGameManager* Manager() const;
    std::array<int, 2> shown_{0, 0};      // accessory number on show on the left / right preview
    int practice_ = 1;                    // the practice weapon on show
};

}  // namespace sk::duel
