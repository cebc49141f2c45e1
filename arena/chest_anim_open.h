// A chest opening on screen (a copy of a chest template): after 1.5 seconds it pays by its type
// (materials, runes, gems, a scroll or a weapon) and slides its chest graphic out of view. The
// menu's offers and calendar and the battle's chest dialogs set `chestType` and `chestAmount`.
#pragma once
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"

namespace sk::arena {

class ChestAnimOpen final : public Component {
public:
    static constexpr float kOpenDelay = 1.5f;   // seconds before it opens
    static constexpr float kSlideSpeed = 25;    // units per second the chest graphic falls away

    Ref<GameObject> ChestAnim;    // the chest graphic
    Ref<GameObject> GetResorces;  // the payout display, carrying a GetResources
    Ref<GameObject> GetWeapon;    // the won-weapon display
    float timer = 0;
    int chestType = 0;            // see the chest table in the .cpp; unknown types pay nothing
    int chestAmount = 0;          // 0 takes the type's default
    int step = 0;                 // 0 closed, 1 opened
    int wonTemplate = -1;         // the weapon template it issued, -1 when none

    void SetAmount(int am);       // sets chestAmount while it is still 0
    // Menu issuing: a random template by the chest table, issued as the menu's AddWeaponItem.
    void NewWeapon(int maxWeap);
    // Battle issuing of template `templateNumber`: shown, then AddWeaponItemHere.
    void NewWeaponBonus(int templateNumber);
    // Appends a template item to the stored inventory without equipping or touching a view.
    void AddWeaponItemHere(int numItem);

    // The amount a chest of `type` pays when given none (0 for a type not in the table).
    static int DefaultAmount(int type);

    const MessageTable* messages() const override;

private:
    void Start() override;
    void Update() override;
    void Open();
};

// A copy of the chest template `templateName`, named "<templateName>(Clone)", at the main
// camera's position with the template's rotation; with `onCamera` it rides on the camera. Its
// ChestAnimOpen (when it has one) gets `chestType`. Null with a logged line when there is no
// such template.
GameObject* SpawnChest(const std::string& templateName, int chestType, bool onCamera);

}  // namespace sk::arena
