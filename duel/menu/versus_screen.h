// The duel's versus screen: two preview fighters in this round's colours, each showing one of
// the weapons it may be given, before the duel starts.
#pragma once
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class SpriteRenderer;
}

namespace sk::duel {

class BattleGameManager;

// Switches the screen from its first part to its second on creation.
class ForOnlineMOde final : public Component {
public:
    Ref<GameObject> part1, part2;

private:
    void Awake() override;
};

// The screen's bars and home button start hidden; `homeBtn` leaves for the main menu.
class ScriptForBar final : public Component {
public:
    Ref<GameObject> bar1, bar2, homeBtnz;
    void homeBtn();
    const MessageTable* messages() const override { return &kMessages; }

private:
    static const MessageTable kMessages;
    void OnEnable() override;
};

// On a preview fighter ("Player Gauche" on the left, "PlayerEnemy" on the right): its body takes
// the round's colour and one weapon (and, on the right, one skin) is shown at random.
class WeaponSkinSelection final : public Component {
public:
    static constexpr int kWeaponCount = 30;
    Ref<BattleGameManager> SkinChoose;
    std::vector<Ref<GameObject>> skins, weapons;
    Ref<SpriteRenderer> stickMan;
    int shownWeapon = -1;     // the entry of `weapons` switched on, -1 for none

private:
    void Start() override;
    void Show(std::vector<Ref<GameObject>>& list, int index);
};

}  // namespace sk::duel
