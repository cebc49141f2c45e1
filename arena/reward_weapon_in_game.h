// The weapon offered at the start of some story battles (on "rewardWeapon"): every third story
// battle it draws a strong template, freezes play and offers it for a video; the video's reward
// ("CreateWeapon") puts the weapon beside the hero, lying free.
#pragma once
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"

namespace sk::arena {

class rewardWeaponInGame final : public Component {
public:
    static constexpr const char* kObjectName = "rewardWeapon";

    Ref<GameObject> weapon_icon;   // the display the offered weapon is drawn on
    int weaponNum = 0;             // the offered template

    // The templates the offer draws from in story scene `level`: 15 to min(level + 16, 33).
    static int FirstTemplate() { return 15; }
    static int LastTemplate(int level);

    void CreateWeapon();
    // Acts on a tap of one of the offer's buttons ("b_receiveWeapon", "b_notNeedWeap").
    void HitButton(GameObject* button);
    bool shown() const { return shown_; }  // the offer is up and play waits for an answer

    const MessageTable* messages() const override;

private:
    void Start() override;
    void Update() override;
    bool shown_ = false;
};

}  // namespace sk::arena
