// A chest opening on screen (a copy of a chest template). Its prize (materials, runes, gems, a
// scroll or a weapon, by its type) is drawn and stored by Award when it is bought or won, with
// the price; after 1.5 seconds the opening only shows it and slides the chest graphic out of
// view, so a screen closed early or a quit loses nothing. The menu's offers and calendar and the
// battle's chest dialogs set `chestType` and `chestAmount`.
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
    bool awarded = false;         // the prize is stored; the opening only shows it

    void SetAmount(int am);       // sets chestAmount while it is still 0
    // Draws the prize by the chest table and stores it, once. The buyer calls it inside the
    // transaction that takes the price; a chest never awarded is awarded as it opens.
    void Award();
    // The prize was stored elsewhere (the battle's weapon, with its victory): the opening shows
    // template `weaponTemplate` and pays nothing.
    void ShowAwardedWeapon(int weaponTemplate);
    // Menu issuing: a random template by the chest table, issued as the menu's AddWeaponItem.
    void NewWeapon(int maxWeap);
    // Battle issuing of template `templateNumber`: shown, then AddWeaponItemHere.
    void NewWeaponBonus(int templateNumber);
    // Appends a template item to the stored inventory without equipping or touching a view.
    void AddWeaponItemHere(int numItem);

    // The amount a chest of `type` pays when given none (0 for a type not in the table).
    static int DefaultAmount(int type);
    // The template a battle chest of `type` holds, drawn by the chest table; -1 for a type that
    // is no battle weapon row.
    static int DrawBattleWeapon(int type);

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
