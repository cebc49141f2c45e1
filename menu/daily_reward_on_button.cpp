/*
 * Runs one shop offer in two modes chosen by priceGems: at zero or less it is limited by the day,
 * above zero it is paid from the gem balance. ButtonPress and a sideways move noticed in Update
 * both end in GetReward, which stores the day, spawns the chest and calls Refresh to bring the
 * button up to date.
 */
#include "menu/daily_reward_on_button.h"

#include "arena/chest_anim_open.h"
#include "menu/today.h"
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
    if (PlayerProfile::GetInt("gem") >= priceGems) {
        GetReward();
        SetGoldGem(0, -priceGems);
    }
}

void dailyRewardOnButton::GetReward() {
    PlayerProfile::SetOfferDay(prefsName, curDay);
    if (chestType != 0 && !ChestOpen.empty()) {
        if (GameObject* chest = arena::SpawnChest(ChestOpen, chestType, false))
            if (auto* anim = chest->GetComponent<arena::ChestAnimOpen>()) anim->chestAmount = chestAmount;
    }
    Refresh();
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
