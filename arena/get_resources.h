// The payout of the arena's fourteen currencies: rolls the amounts for a finished battle (or a
// daily reward or chest), adds them to the profile at once and writes each amount, and the
// total a rewarded video would bring, into its text on the end screen.
#pragma once
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace sk::arena {

class GetResources final : public Component {
public:
    static constexpr const char* kPlayModeObject = "GetResourcesPlayMode";

    bool ShowReward = false;   // keep the video button (else the plain OK button stays)

    // Amounts to pay.
    int goldGet = 0, gemGet = 0, fireGet = 0, starGet = 0, sunGet = 0, lightningGet = 0, waterGet = 0;
    int scrollGet = 0, woodGet = 0, rockGet = 0, ironGet = 0, powderGet = 0, lavaGet = 0, diamondGet = 0;

    // Text objects (TextMesh or interface Text), one per currency.
    Ref<GameObject> gold, gem, fire, star, sun, lightning, water, scroll, wood, rock, iron, powder, lava, diamond;
    Ref<GameObject> buttonOk, buttonReward;

    // Battle payouts.
    void StoryModeRes();
    void StoryModeResDefeat();
    void MultiplayerModeRes(int result);  // 1 victory, 2 defeat
    void SurvivalModeRes(int kills);
    void DailyReward();

    // Pays the current amounts (again).
    void SetResource();
    // Pays one currency and shows it; amounts below 1 change nothing.
    void SavePref(GameObject* text, int amount, const std::string& key);

    // Amount helpers.
    void RandomRunesSource(int n);
    void RandomCraftSource(int n);
    void RandomGoldSource(int n);
    void RandomGemSource(int n);
    void RandomGem100p(int n);
    void RandomRunes100p(int n);
    void RandomScrollChance();
    void ScrollGet(int ignored);

    const MessageTable* messages() const override;

private:
    void Start() override;
    void CraftEach(int lo, int hiExcluded);  // every crafting resource drawn from lo..hiExcluded-1
};

}  // namespace sk::arena
