#include "menu/daily_reward_on_button.h"

#include "arena/chest_anim_open.h"
#include "menu/refusal_notice.h"
#include "menu/today.h"
#include "platform/storage/store_transaction.h"
#include "platform/render/text_mesh.h"
#include "profile/currency.h"
#include "profile/player_profile.h"

namespace sk::menu {

const MessageTable* dailyRewardOnButton::messages() const {
    static const MessageTable table{
        {"ButtonPress", &dailyRewardOnButton::ButtonPress},
        {"GetReward", &dailyRewardOnButton::GetReward},
    };
    return &table;
}

void dailyRewardOnButton::Awake() { startedPosLocal = transform().localPosition(); }

void dailyRewardOnButton::Start() { Refresh(); }

void dailyRewardOnButton::Refresh() {
    // GetReward stores curDay before it calls here, so a free offer that has just been taken
    // matches today and removes itself, as does one found already taken at Start.
    if (priceGems <= 0) {
        curDay = TodayDayOfMonth();
        if (PlayerProfile::OfferDay(prefsName) == curDay) Object::Destroy(gameObject());
        return;
    }
    if (Transform* t = transform().Find("t_priceWeap")) textPrice = t->gameObject();
    if (auto* text = textPrice ? textPrice->GetComponent<TextMesh>() : nullptr) text->text = std::to_string(priceGems);
}

void dailyRewardOnButton::ButtonPress() {
    if (priceGems <= 0) {
        if (GameObject* ads = GameObject::Find("ADS")) ads->SendMessage("ShowRewarded", prefsName);
        GetReward();
        return;
    }
    // The balance as it is now, whatever the button showed when the page opened.
    if (PlayerProfile::GetInt("gem") < priceGems) {
        ShowRefusal(NotEnough("gems"));
        return;
    }
    StoreTransaction purchase(PlayerProfile::Store());  // the gems, the day and the prize together
    if (Give()) SetGoldGem(0, -priceGems);
}

void dailyRewardOnButton::GetReward() { Give(); }

bool dailyRewardOnButton::Give() {
    // A free offer pays once a day, however often it is pressed before it goes.
    if (priceGems <= 0 && PlayerProfile::OfferDay(prefsName) == curDay) return false;
    arena::ChestAnimOpen* chest = nullptr;
    if (chestType != 0 && !ChestOpen.empty()) {
        GameObject* copy = arena::SpawnChest(ChestOpen, chestType, false);
        chest = copy ? copy->GetComponent<arena::ChestAnimOpen>() : nullptr;
        if (!chest) {
            if (copy) Object::Destroy(copy);
            return false;  // no chest to open: nothing is taken for it
        }
    } else if (priceGems > 0) {
        return false;  // gems are never taken for an offer that gives nothing
    }
    StoreTransaction taken(PlayerProfile::Store());  // the offer's day with its prize
    if (chest) {
        chest->chestAmount = chestAmount;
        chest->Award();
    }
    PlayerProfile::SetOfferDay(prefsName, curDay);
    Refresh();
    return true;
}

void dailyRewardOnButton::Update() {
    // Something in the scene slid the offer sideways: that takes it. Measured from where the
    // offer was made, so an offer laid out off its holder's centre does not pay every frame.
    if (transform().localPosition().x != startedPosLocal.x) {
        // Put back before the reward is given, so the next frame sees no offset and one slide
        // gives one reward.
        transform().SetLocalPosition(startedPosLocal);
        GetReward();
    }
}

}  // namespace sk::menu
