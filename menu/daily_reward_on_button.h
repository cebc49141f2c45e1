// A shop offer (one per offer button "b_shopItem"): a free one can be taken once a day, a priced
// one costs gems. Taking it opens a chest of its type and amount. The offer's profile key keeps
// the day it was last taken.
#pragma once
#include <string>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"

namespace sk::menu {

class dailyRewardOnButton final : public Component {
public:
    std::string prefsName;              // the offer's profile key
    std::string ChestOpen = "ChestOpen"; // chest template
    int chestType = 0, chestAmount = 0; // see the chest table; type 0 opens no chest
    int priceGems = 0;                  // 0 or less: free once a day
    Ref<GameObject> textPrice;          // the child "t_priceWeap"
    int curDay = 0;
    Vec2 startedPosLocal;               // where the offer sits, remembered on creation

    void ButtonPress();                 // "ButtonPress" from the menu's "b_shopItem"
    void GetReward();

    const MessageTable* messages() const override;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void Refresh();                     // gone when taken today; the price shown
    // Opens the offer's chest with its prize already stored and marks the offer taken today;
    // false, with nothing stored, when there is no chest to open.
    bool Give();
};

}  // namespace sk::menu
