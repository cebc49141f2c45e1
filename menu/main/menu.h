// The main menu's referee, on the object "Menu": first start, the header, the screen board (all
// screens lie side by side on this object, which slides to show one), every tap on a menu
// button, the weapon inventory and the launch of a battle.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "arena/battle_services.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"

namespace sk {
class AudioSource;
class Sprite;
}  // namespace sk

namespace sk::menu {

class Menu final : public Component {
public:
    static constexpr const char* kObjectName = "Menu";
    static constexpr const char* kSceneName = "MainMenu";
    static constexpr int kBuildIndex = 1;
    static constexpr const char* kDuelSceneName = "Menu";
    // The Menu of the running scene, or null.
    static Menu* Find();

    // Set by the battle when the player leaves the training room; cleared by the menu's start.
    static inline bool& isTraining = arena::services::leftTrainingRoom;

    std::string sceneNameLoad;          // what "b_play" loads
    int storeModeNum = 0;               // 0 story, 1 survival, 2 training
    float instaRew = 0;                 // social reward, paid with the press, shown at 3; 0 idle, < 0 shown
    Ref<GameObject> bg_buttonMain;      // highlight behind the chosen main tab
    Ref<GameObject> weapSelect, pickItem;
    std::string itemPrefab;             // template of one inventory cell
    std::string upgradeWeaponPanel;     // template of the upgrade panel
    Ref<GameObject> tutrialPanel;
    std::vector<Ref<GameObject>> btnsMain;    // pressable only after the first visit
    std::vector<Ref<GameObject>> pressBtns, pressBtnshop;  // tabs of the inventory and the shop
    std::vector<std::shared_ptr<Sprite>> volSprite;        // volume on, volume off
    Ref<AudioSource> clickSound;

    // Inventory mirrors of "items", "lastItem", "weapon".
    std::string items, weapon, itemOne, selectedItem;
    int lastItem = 0;

    // "gold" += gold, "gem" += gem (negative spends, nothing is refused), then the header shows
    // both. With 0 and 0 it only refreshes the header, after another component paid.
    void SetGoldGem(int gold, int gem);

    void HitButton(GameObject* button);
    void GameType(GameObject* button);
    void ItemMenu(GameObject* button);
    void ShopMenu(GameObject* button);
    void MultiplayerSelectMode(GameObject* button);
    void StoryModeType(int step);
    // The forms bound to interface buttons; they act on the pressed interface button's name.
    void PlayBtnFun(GameObject* selected);
    void storeBtn(GameObject* selected);
    void spinbtnfun(GameObject* selected);
    void vol(GameObject* selected);
    void shopResouces();
    void ChallengeMode();

    void CreateWeaponItem(const std::string& hash);
    void AddWeaponItem(int numItem);
    void DeleteWeaponItem(const std::string& str);
    void UpdateItemsView();

    const MessageTable* messages() const override;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void Board(float x);
    void SelectItem(GameObject* cell);
    void LoadInventoryMirrors();
    void LoadBattle(const std::string& scene);
    void OpenResourcesShop();
    bool SpinRows(GameObject* button);  // false when the name is not one of the wheel's rows
    void Tapped();
};

}  // namespace sk::menu
