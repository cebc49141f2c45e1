// The duel manager: made in the duel menu, it survives scene loads and carries the duel's
// configuration, the round counters, the fighters' colours and the unlocked skins. Other
// components find it as the object "BattleGameManager" (or through `instance`).
#pragma once
#include <array>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/color.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "duel/round_end.h"

namespace sk {
class AudioSource;
}

namespace sk::duel {

class BattleGameManager final : public Component {
public:
    static constexpr const char* kObjectName = "BattleGameManager";
    static constexpr int kRandomMap = 21;      // the "random" map index, never spawned
    static constexpr int kHealthBarMap = 22;   // played only with health bars
    static constexpr int kLastMap = 31;
    static constexpr int kSkinsUnlockedByScore = 8380417;  // bits 0 and 13..22

    static Ref<BattleGameManager> instance;
    static Color colrofPlayer, colrofEnemy;    // the two body colours, for the versus screen
    // Body colours both fighters draw from (alpha 1).
    static const std::array<Color, 15> palette;

    int nombreParty = 0;                       // rounds finished since the game started
    int GaucheVictory = 0, DroiteVictory = 0;  // rounds won by the left / right fighter
    bool Outline1 = true, Outline2 = true;     // the fighters keep their outline sprites
    float Volume = 1;
    Color skinColor = palette[12], skinColor2 = palette[10];
    int player1Skin = 12, player2Skin = 10;
    int weaponB = 0, weaponR = 0;              // forced weapon codes; 0 = random
    int practice = 0;                          // the practice weapon both hold (1..); 0 = the slots'
    int AccesorieB = 0, AccesorieR = 0;        // accessory numbers the fighters wear; 0 = none
    bool RandomSameWeapon = false;
    bool OnePlayer = true;                     // one human against the computer (on the right)
    bool Survival = false;
    bool TwoPlayerSurvival = false;
    bool LeftUser = true;                      // the single human uses the left joystick
    bool HealthBar = true;                     // on unless the menu turns it off
    int map = kRandomMap;
    int AiLevel = 5;                           // the computer opponent's level, 0..9
    int matchLength = 0;                       // rounds a side needs to take the match; 0: endless
    bool CharCustomize = false;
    int SkinNumber = 1;                        // bit k: skin with unlock number k is owned
    Ref<GameObject> PrivacyButton;
    AudioClipPtr clickSound, ButtonPress1, successSound, youwin, youlose;

    // Beyond the menu's values: the left fighter's level when the computer steers it too
    // (autoplay), and the game seconds each finished round lasted and how it ended.
    int AiLevelGauche = 5;
    std::vector<float> roundSeconds;
    std::vector<RoundEnd> roundEnds;
    std::array<int, 2> ultimatesFired{0, 0};   // ultimates the left / right fighter fired, all rounds
    // Per finished round: the map it was played on, its winner (1 left, -1 right, 0 nobody) and
    // the ultimates each side fired in it.
    int playedMap = -1;                        // the map index of the round under way
    std::vector<int> roundMaps, roundWinners;
    std::vector<std::array<int, 2>> roundUltimates;
    // What the weapons' effects did, all rounds (for the headless report).
    int portalCarries = 0;                     // fighters a portal carried to its partner
    int portalPasses = 0;                      // weapon pieces that went through a portal
    int axeThrows = 0, axeReturns = 0;         // electric axes thrown, and caught back in the hand
    // The survival run under way (or the last one ended): enemies knocked out, its score, and
    // its length in game seconds once it ended (-1 while it runs).
    int knockouts = 0;
    float survivalScore = 0, survivalSeconds = -1;

    // The manager of this run, made (with the menu's defaults) when no duel menu came first.
    static BattleGameManager* Ensure();

    void play1();         // one human against the computer
    void play2();         // two humans on one device
    // Two humans on one device, both holding the practice weapon `number` (practice.h).
    void playPractice(int number);
    // The survival course, for one human or for two on the same side.
    void playSurvival(bool twoPlayers);
    void randomColr();
    void AddSkinRandom();
    // Notes the length of a round that just ended (the round-end code keeps the counters).
    void CountUltimate(bool right) { ++ultimatesFired[right]; }
    // The winner's counter has already moved when a round is recorded.
    void RecordRound(float seconds, RoundEnd how) {
        roundSeconds.push_back(seconds);
        roundEnds.push_back(how);
        roundMaps.push_back(playedMap);
        roundWinners.push_back(GaucheVictory > recordedWins_[0] ? 1 : DroiteVictory > recordedWins_[1] ? -1 : 0);
        roundUltimates.push_back({ultimatesFired[0] - recordedUltimates_[0], ultimatesFired[1] - recordedUltimates_[1]});
        recordedWins_ = {GaucheVictory, DroiteVictory};
        recordedUltimates_ = ultimatesFired;
    }

    const MessageTable* messages() const override { return &kMessages; }

private:
    static const MessageTable kMessages;
    std::array<int, 2> recordedWins_{0, 0}, recordedUltimates_{0, 0};  // the counters at the last round's end
    void Awake() override;
    AudioSource* Source();
    void StartDuel(bool onePlayer, bool survival = false);
    // `accessory` when it exists and is unlocked, else `otherwise`; -1 asks for nothing.
    int WearableOr(int accessory, int otherwise) const;
};

}  // namespace sk::duel
